#include "core/search/RhymeScore.h"

#include "core/search/KanaToVowels.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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
    char Vowel = 0;        // krMora, krSmall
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
    steps[0xAF] = {krMoraOnly, 0, 0}; // ｯ
    steps[0xDD] = {krMoraOnly, 0, 0}; // ﾝ
    return steps;
}

const std::array<TKanaStep, 256>& Steps() {
    static const std::array<TKanaStep, 256> steps = MakeSteps();
    return steps;
}

// えい and おう are sung as long え and お, so a bare い after え and う after お lengthen the
// sound as the same vowel again does.
bool Lengthens(char before, char vowel) {
    return vowel == before || (before == 'e' && vowel == 'i') || (before == 'o' && vowel == 'u');
}

class TTranscriber {
public:
    explicit TTranscriber(TRhymeSounds& sounds) : FSounds(sounds) {
        FSounds.Sounds.clear();
        FSounds.Morae = 0;
    }

    // Inlined: it runs for every byte of two million readings.
    __attribute__((always_inline)) void Take(unsigned char byte) {
        const TKanaStep& step = FSteps[byte];
        switch (step.Role) {
        case krNothing:
            return;
        case krMora:
            ++FSounds.Morae;
            // Only a bare vowel lengthens: せき is two sounds though its vowels are e and i.
            if (step.Consonant == 0 && FLastVowel != 0 && Lengthens(FLastVowel, step.Vowel)) {
                FLastStarted = false;
            } else {
                FSounds.Sounds.push_back({step.Vowel, step.Consonant});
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
                ++FSounds.Morae;
                FSounds.Sounds.push_back({step.Vowel, step.Consonant});
                FLastStarted = true;
            }
            FLastVowel = step.Vowel;
            return;
        case krVoicing:
            if (FLastStarted)
                FSounds.Sounds.back().Consonant |= step.Consonant;
            return;
        case krLong:
            ++FSounds.Morae;
            FLastStarted = false;
            return;
        case krMoraOnly:
            // ﾝ and ｯ stand between two vowels: せんえん is two sounds, not one long one.
            ++FSounds.Morae;
            FLastVowel = 0;
            FLastStarted = false;
            return;
        }
    }

private:
    const std::array<TKanaStep, 256>& FSteps = Steps();
    TRhymeSounds& FSounds;
    char FLastVowel = 0;       // the vowel of the mora before, 0 when that was ﾝ or ｯ or none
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
    const std::array<TKanaStep, 256>& steps = Steps();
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
    // The last sound has the vowel of the kana that began it or, for a small kana, changed it;
    // a bare vowel that lengthens the vowel of the kana before began none, so look further back.
    for (;;) {
        if (kana->Role == krSmall || kana->Consonant != 0)
            return kana->Vowel;
        apart = false;
        const TKanaStep* before = kanaBefore(apart);
        if (before == nullptr || apart || !Lengthens(before->Vowel, kana->Vowel))
            return kana->Vowel;
        kana = before;
    }
}

TRhymeScore RhymeScore(const TRhymeSounds& text, std::span<const TRhymeSound> w, int wordMorae) {
    const std::vector<TRhymeSound>& t = text.Sounds;
    TRhymeScore score;
    const size_t shorter = std::min(t.size(), w.size());
    for (size_t k = 1; k <= shorter; ++k) {
        const TRhymeSound& a = t[t.size() - k];
        const TRhymeSound& b = w[w.size() - k];
        if (a.Vowel != b.Vowel)
            break;
        ++score.Vowels;
        score.Consonants += a.Consonant == b.Consonant;
    }
    // A text without sounds has no full match for a word to go beyond.
    score.Longer = !t.empty() && static_cast<size_t>(score.Vowels) == t.size() && w.size() > t.size();
    score.MoraGap = std::abs(wordMorae - text.Morae);
    return score;
}

TRhymeScore RhymeScore(const TRhymeSounds& text, const TRhymeSounds& word) {
    return RhymeScore(text, word.Sounds, word.Morae);
}

TRhymeScore RhymeScore(std::string_view textReading, std::string_view wordReading) {
    return RhymeScore(RhymeSoundsOf(textReading), RhymeSoundsOf(wordReading));
}

uint32_t RhymeRank(const TRhymeScore& score) {
    // Eight bits for each count: no reading has 255 sounds or morae more than another.
    const auto capped = [](int n) { return static_cast<uint32_t>(std::clamp(n, 0, 0xFF)); };
    return (0xFFu - capped(score.Vowels)) << 24 | uint32_t{score.Longer} << 16 |
           capped(score.MoraGap) << 8 | (0xFFu - capped(score.Consonants));
}
