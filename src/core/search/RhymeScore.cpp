#include "core/search/RhymeScore.h"

#include "core/search/KanaToVowels.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

// KanaVowelTable's columns are the consonant rows of the syllabary: column 0 the bare vowels,
// the two last the small kana that change the vowel of the kana before them.
constexpr size_t TableColumns = 12;
constexpr size_t SmallVowelColumn = 10; // ｧｨｩｪｫ
constexpr size_t SmallYColumn = 11;     // ｬｭｮ
constexpr size_t VowelRows = 5;
constexpr uint8_t VoicedBit = 0x10;     // ﾞ
constexpr uint8_t HalfVoicedBit = 0x20; // ﾟ
constexpr uint8_t PalatalBit = 0x40;    // ｬｭｮ after a kana

enum TKanaRole : uint8_t { krNothing, krMora, krSmall, krVoicing, krLong, krMoraOnly };

// What a half-width byte does to the sounds.
struct TKanaStep {
    TKanaRole Role = krNothing;
    char Vowel = 0;        // krMora, krSmall; krMoraOnly: the coda letter
    uint8_t Consonant = 0; // krMora, krSmall: the column; krVoicing: the bit it sets
};

std::array<TKanaStep, 256> MakeSteps() {
    std::array<TKanaStep, 256> steps{};
    for (size_t p = 0; p < VowelRows * TableColumns; ++p) {
        const auto byte = static_cast<unsigned char>(KanaVowelTable[p]);
        if (byte == ' ')
            continue;
        const size_t column = p % TableColumns;
        const bool small = column == SmallVowelColumn || column == SmallYColumn;
        steps[byte] = {small ? krSmall : krMora, VowelLetters[p / TableColumns][0],
                       static_cast<uint8_t>(column == SmallYColumn ? PalatalBit : column)};
    }
    steps[0xDE] = {krVoicing, 0, VoicedBit};
    steps[0xDF] = {krVoicing, 0, HalfVoicedBit};
    steps[0xB0] = {krLong, 0, 0};     // ｰ
    steps[0xAF] = {krMoraOnly, 't', 0}; // ｯ, the coda it gives the sound before
    steps[0xDD] = {krMoraOnly, 'n', 0}; // ﾝ
    return steps;
}

// Made before anything runs, from tables that are constants: read for every reading of two
// million, the table is a plain load, not a call that checks it was made.
const std::array<TKanaStep, 256> KanaSteps = MakeSteps();

// えい and おう are sung as long え and お, so a bare い after え and う after お lengthen the
// sound as the same vowel again does.
bool Lengthens(char before, char vowel) {
    return vowel == before || (before == 'e' && vowel == 'i') || (before == 'o' && vowel == 'u');
}

class TTranscriber {
public:
    explicit TTranscriber(TRhymeSounds& sounds) : FSounds(sounds) { FSounds.Sounds.clear(); }

    // Inlined: it runs for every byte of two million readings.
    __attribute__((always_inline)) void Take(unsigned char byte) {
        const TKanaStep& step = FSteps[byte];
        switch (step.Role) {
        case krNothing:
            return;
        case krMora:
            // Only a bare vowel lengthens: せき is two sounds though its vowels are e and i. And
            // it lengthens a sound no other vowel kana holds yet: せいいっぱい is せい and いっ.
            if (step.Consonant == 0 && FLastVowel != 0 && Lengthens(FLastVowel, step.Vowel) &&
                FSounds.Sounds.back().Held == 0) {
                FSounds.Sounds.back().Held = step.Vowel;
                FLastStarted = false;
            } else {
                FSounds.Sounds.push_back({step.Vowel, step.Consonant, 0, 0});
                FLastStarted = true;
            }
            FLastVowel = step.Vowel;
            return;
        case krSmall:
            // ｷｬ and ﾌｧ are one mora: the small kana changes the sound the kana before began.
            if (FLastStarted) {
                TRhymeSound& last = FSounds.Sounds.back();
                last.Vowel = step.Vowel;
                last.Consonant |= step.Consonant;
            } else {
                FSounds.Sounds.push_back({step.Vowel, step.Consonant, 0, 0});
                FLastStarted = true;
            }
            FLastVowel = step.Vowel;
            return;
        case krVoicing:
            if (FLastStarted)
                FSounds.Sounds.back().Consonant |= step.Consonant;
            return;
        case krLong:
            FLastStarted = false;
            return;
        case krMoraOnly:
            // ﾝ and ｯ stand between two vowels: せんえん is two sounds, not one long one.
            if (!FSounds.Sounds.empty() && FSounds.Sounds.back().Coda == 0)
                FSounds.Sounds.back().Coda = step.Vowel;
            FLastVowel = 0;
            FLastStarted = false;
            return;
        }
    }

private:
    const std::array<TKanaStep, 256>& FSteps = KanaSteps;
    TRhymeSounds& FSounds;
    // The vowel of the mora before, 0 when that was ﾝ or ｯ or none: a vowel after it lengthens
    // the last sound, which therefore exists.
    char FLastVowel = 0;
    bool FLastStarted = false; // the mora before began the last sound
};

} // namespace

void RhymeSoundsOf(std::string_view reading, TRhymeSounds& sounds) {
    TTranscriber transcriber(sounds);
    for (size_t i = 0; i < reading.size(); ++i) {
        const auto byte = static_cast<unsigned char>(reading[i]);
        if (IsSjisLeadByte(byte) && i + 1 < reading.size()) [[unlikely]] {
            for (char half : HalfWidthKanaOf(byte, static_cast<unsigned char>(reading[++i])))
                transcriber.Take(static_cast<unsigned char>(half));
        } else {
            transcriber.Take(byte);
        }
    }
}

TRhymeSounds RhymeSoundsOf(std::string_view reading) {
    TRhymeSounds sounds;
    RhymeSoundsOf(reading, sounds);
    return sounds;
}

std::optional<char> LastRhymeVowelOf(std::string_view reading) {
    bool twoByte = false; // a plain loop the compiler makes wide: most readings have none
    for (const char byte : reading)
        twoByte |= IsSjisLeadByte(static_cast<unsigned char>(byte));
    if (twoByte)
        return std::nullopt;
    const std::array<TKanaStep, 256>& steps = KanaSteps;
    size_t at = reading.size();
    // The kana with a vowel before `at`, moving `at` to it; whether ﾝ or ｯ lay between goes to
    // `apart`. Voicing marks, ｰ and other bytes change no vowel (TTranscriber::Take).
    const auto kanaBefore = [&](bool& apart) -> const TKanaStep* {
        while (at > 0) {
            const TKanaStep& step = steps[static_cast<unsigned char>(reading[--at])];
            if (step.Role == krMora || step.Role == krSmall)
                return &step;
            apart |= step.Role == krMoraOnly;
        }
        return nullptr;
    };
    bool apart = false; // ﾝ and ｯ after the last kana with a vowel end no sound
    const TKanaStep* kana = kanaBefore(apart);
    if (kana == nullptr)
        return 0;
    // The last sound has the vowel of the kana that began it or, for a small kana, changed it.
    // A bare vowel that lengthens the vowel of the kana before begins none, but only one holds a
    // sound: in a run of them every second begins a sound again. So count the run back to the
    // kana that began it.
    const TKanaStep* const last = kana;
    const TKanaStep* beforeLast = nullptr;
    int lengthening = 0;
    for (;;) {
        if (kana->Role == krSmall || kana->Consonant != 0)
            break;
        apart = false;
        const TKanaStep* before = kanaBefore(apart);
        if (before == nullptr || apart || !Lengthens(before->Vowel, kana->Vowel))
            break;
        if (lengthening++ == 0)
            beforeLast = before;
        kana = before;
    }
    return lengthening % 2 == 0 ? last->Vowel : beforeLast->Vowel;
}

namespace {

// Where a comparison from the end stands in one side's sounds: `Left` sounds not yet passed,
// and whether the held half of the last of them has been compared already, which makes that
// sound two and leaves its own vowel to come.
struct TSide {
    std::span<const TRhymeSound> Sounds;
    size_t Left;
    bool HalfDone = false;
    int Unfolded = 0; // sounds counted as the two vowels they are written with

    const TRhymeSound& Next() const { return Sounds[Left - 1]; }
    // Whether the next sound may be taken as its two written vowels: the last sound of the
    // reading only when that keeps the vowel it ends in.
    bool MayUnfold() const {
        const TRhymeSound& next = Next();
        return !HalfDone && next.Held != 0 && (Left < Sounds.size() || next.Held == next.Vowel);
    }
};

// One step back on a side: the vowel compared there, and whether it starts a sound (then its
// consonant counts) and ends one (then the ﾝ or ｯ after it counts).
struct TStep {
    char Vowel;
    bool Starts;
    bool Ends;
    TSide After;
};

TStep Folded(const TSide& side) {
    const TRhymeSound& next = side.Next();
    TSide after = side;
    --after.Left;
    after.HalfDone = false;
    return {next.Vowel, true, !side.HalfDone, after};
}

TStep HeldHalf(const TSide& side) {
    TSide after = side;
    after.HalfDone = true;
    ++after.Unfolded;
    return {side.Next().Held, false, true, after};
}

// Scores that compare like RhymeRank's keys of the score: more vowels, then a smaller gap,
// then more codas in place, then more consonants.
bool Better(const TRhymeScore& a, const TRhymeScore& b) {
    if (a.Vowels != b.Vowels)
        return a.Vowels > b.Vowels;
    if (a.SoundGap != b.SoundGap)
        return a.SoundGap < b.SoundGap;
    if (a.Codas != b.Codas)
        return a.Codas > b.Codas;
    return a.Consonants > b.Consonants;
}

int SoundGap(const TSide& text, const TSide& word) {
    return std::abs(static_cast<int>(word.Sounds.size()) + word.Unfolded -
                    static_cast<int>(text.Sounds.size()) - text.Unfolded);
}

// Counts into `so` the steps `a` of `text` and `b` of `word`, whose vowels agree.
void Agree(const TStep& a, const TStep& b, const TSide& text, const TSide& word, TRhymeScore& so) {
    const TRhymeSound& textSound = text.Next();
    const TRhymeSound& wordSound = word.Next();
    ++so.Vowels;
    so.Consonants += a.Starts && b.Starts && textSound.Consonant == wordSound.Consonant;
    so.Codas += a.Ends && b.Ends && textSound.Coda != 0 && textSound.Coda == wordSound.Coda;
}

// Compares on from `text` and `word` with `so` far agreed, trying each way of reading a sound
// written with two vowel kana, and keeps the best score in `best`. Few readings have such a
// sound, and a way that disagrees ends at once.
void CompareOn(TSide text, TSide word, TRhymeScore so, TRhymeScore& best) {
    for (;;) {
        so.SoundGap = SoundGap(text, word);
        if (Better(so, best))
            best = so;
        if (text.Left == 0 || word.Left == 0)
            return;
        if (text.MayUnfold() || word.MayUnfold())
            break;
        // One way on: no call for it.
        const TStep a = Folded(text);
        const TStep b = Folded(word);
        if (a.Vowel != b.Vowel)
            return;
        Agree(a, b, text, word, so);
        text = a.After;
        word = b.After;
    }
    TStep textSteps[2] = {Folded(text), {}};
    TStep wordSteps[2] = {Folded(word), {}};
    int textWays = 1, wordWays = 1;
    if (text.MayUnfold())
        textSteps[textWays++] = HeldHalf(text);
    if (word.MayUnfold())
        wordSteps[wordWays++] = HeldHalf(word);
    for (int t = 0; t < textWays; ++t) {
        for (int w = 0; w < wordWays; ++w) {
            const TStep& a = textSteps[t];
            const TStep& b = wordSteps[w];
            if (a.Vowel != b.Vowel)
                continue;
            TRhymeScore on = so;
            Agree(a, b, text, word, on);
            CompareOn(a.After, b.After, on, best);
        }
    }
}

// The score but for OtherEnd.
TRhymeScore CompareFromTheEnd(std::span<const TRhymeSound> t, std::span<const TRhymeSound> w) {
    TRhymeScore score;
    const size_t shorter = std::min(t.size(), w.size());
    // Most sounds are written with one kana and leave one way to compare them: a plain walk,
    // until a sound that may be read two ways leaves the rest to CompareOn.
    for (size_t k = 1; k <= shorter; ++k) {
        const TRhymeSound& a = t[t.size() - k];
        const TRhymeSound& b = w[w.size() - k];
        const TSide text{t, t.size() - k + 1};
        const TSide word{w, w.size() - k + 1};
        if (text.MayUnfold() || word.MayUnfold()) {
            TRhymeScore best = score; // stopping here, the least it can come to
            best.SoundGap = SoundGap(text, word);
            CompareOn(text, word, score, best);
            return best;
        }
        if (a.Vowel != b.Vowel)
            break;
        ++score.Vowels;
        score.Consonants += a.Consonant == b.Consonant;
        score.Codas += a.Coda != 0 && a.Coda == b.Coda;
    }
    score.SoundGap = std::abs(static_cast<int>(w.size()) - static_cast<int>(t.size()));
    return score;
}

} // namespace

TRhymeScore RhymeScore(const TRhymeSounds& text, std::span<const TRhymeSound> w) {
    const std::vector<TRhymeSound>& t = text.Sounds;
    TRhymeScore score = CompareFromTheEnd(t, w);
    score.OtherEnd = !t.empty() && !w.empty() && t.back().Coda != w.back().Coda;
    return score;
}

TRhymeScore RhymeScore(const TRhymeSounds& text, const TRhymeSounds& word) {
    return RhymeScore(text, word.Sounds);
}

TRhymeScore RhymeScore(std::string_view textReading, std::string_view wordReading) {
    return RhymeScore(RhymeSoundsOf(textReading), RhymeSoundsOf(wordReading));
}

bool SetAside(const TWordTraits& traits) {
    return traits.Class == TWordClass::Suffix ||
           (traits.Class == TWordClass::ProperNoun && traits.Commonness != TCommonness::Common);
}

namespace {

// The facts a rhyme is placed by.
struct TRhymeFacts {
    const TRhymeScore& Score;
    const TWordTraits& Traits;
    bool Homophone;
};

// One key of the order: the bits it takes in the rank and its value there, lower first.
struct TRhymeOrderKey {
    int Bits;
    uint32_t (*Value)(const TRhymeFacts&);
};

// Counts past what their bits hold sort as that most: no reading has that many sounds.
template <int Bits>
constexpr uint32_t Capped(int n) {
    return static_cast<uint32_t>(std::clamp(n, 0, (1 << Bits) - 1));
}
template <int Bits>
constexpr uint32_t MoreFirst(int n) {
    return ((1u << Bits) - 1) - Capped<Bits>(n);
}

// The rhyme order, the most telling key first. The homophones (other spellings of the text,
// and words that sound exactly like it) are a group of their own before every other; then one
// group for each count of agreeing vowel sounds. Within a group a lyricist picks a word of the
// kind that stands alone and is known before a closer fit from a name nobody has heard of.
constexpr TRhymeOrderKey RhymeOrder[] = {
    {1, [](const TRhymeFacts& f) -> uint32_t { return !f.Homophone; }},
    {8, [](const TRhymeFacts& f) { return MoreFirst<8>(f.Score.Vowels); }},
    {1, [](const TRhymeFacts& f) -> uint32_t { return SetAside(f.Traits); }},
    {2, [](const TRhymeFacts& f) { return static_cast<uint32_t>(f.Traits.Commonness); }},
    {1, [](const TRhymeFacts& f) -> uint32_t { return f.Score.OtherEnd; }},
    {6, [](const TRhymeFacts& f) { return Capped<6>(f.Score.SoundGap); }},
    {5, [](const TRhymeFacts& f) { return MoreFirst<5>(f.Score.Codas); }},
    {8, [](const TRhymeFacts& f) { return MoreFirst<8>(f.Score.Consonants); }},
};

constexpr int RankBits() {
    int bits = 0;
    for (const TRhymeOrderKey& key : RhymeOrder)
        bits += key.Bits;
    return bits;
}
static_assert(RankBits() <= 32);
static_assert(static_cast<uint32_t>(TCommonness::Rare) < 4);

// The keys packed in the table's order, each call resolved while compiling: a rank is made for
// every word that rhymes, hundreds of thousands a search.
template <size_t... Key>
uint32_t Packed(const TRhymeFacts& facts, std::index_sequence<Key...>) {
    uint32_t rank = 0;
    ((rank = rank << RhymeOrder[Key].Bits | RhymeOrder[Key].Value(facts)), ...);
    return rank;
}

} // namespace

uint32_t RhymeRank(const TRhymeScore& score, const TWordTraits& traits, bool homophone) {
    return Packed({score, traits, homophone}, std::make_index_sequence<std::size(RhymeOrder)>());
}
