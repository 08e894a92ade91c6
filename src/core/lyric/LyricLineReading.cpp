#include "core/lyric/LyricLineReading.h"

#include "core/readings/GuessReading.h"
#include "core/readings/TMecabModel.h"
#include "core/readings/TextPieces.h"
#include "core/search/KanaToVowels.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/text/Utf8Chars.h"

#include <algorithm>

namespace {

constexpr char32_t IdeographicSpace = 0x3000;

bool IsBlankChar(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == IdeographicSpace;
}

bool IsBlankLine(std::string_view text) {
    for (size_t at = 0; at < text.size(); at += CharacterSize(static_cast<unsigned char>(text[at])))
        if (!IsBlankChar(CodePointAt(text, at)))
            return false;
    return true;
}

// What a morpheme is to the phrase it stands in.
enum TMorphemeRole {
    mrWord,     // a word of its own: it starts a phrase
    mrNoun,     // a noun: nouns in a row are one word (午前二時)
    mrPrefix,   // 真 of 真夜中: starts a phrase, and the word after it belongs to it
    mrSuffix,   // さん, たち, がる: part of the word before it
    mrEnding,   // auxiliaries, particles within a sentence and the words that only follow
                // (ない, た, て, いる of ている): sung after the word, heard as the line's end
    mrParticle, // the particles that end a sentence (よ, ね, さ, か): sung after the word, and
                // left out where a rhyme without them matches longer
};

TMorphemeRole RoleOf(const TMorpheme& m) {
    const std::string_view pos = FeatureColumn(m.Feature, fcPos);
    const std::string_view detail = FeatureColumn(m.Feature, fcPosDetail);
    // Only the particles that end a sentence are left out: て, で and から bind the line's last
    // word to what it says, and are heard as its end.
    if (pos == "助詞")
        return detail.find("終助詞") != std::string_view::npos ? mrParticle : mrEnding;
    if (pos == "助動詞" || detail == "非自立")
        return mrEnding;
    if (pos == "接頭詞")
        return mrPrefix;
    if (detail == "接尾")
        return mrSuffix;
    return pos == "名詞" ? mrNoun : mrWord;
}

bool FollowsWord(TMorphemeRole role) {
    return role == mrEnding || role == mrParticle;
}

// Gathers the morphemes of a line into phrases.
class TPhraseBuilder {
public:
    explicit TPhraseBuilder(std::vector<TLyricPhrase>& phrases) : FPhrases(phrases) {}

    // A morpheme with a sound, from character `start` to `end`; `apart` when blanks stand
    // between it and the one before.
    void Add(TMorphemeRole role, int start, int end, bool apart, std::string_view reading) {
        if (apart || !Continues(role))
            StartPhrase(start);
        FSung += reading;
        FEnd = end;
        if (FWordEnd == FStart || (!FAfterWord && !FollowsWord(role))) {
            FWordReading += reading;
            FWordEnd = end;
        } else {
            FAfterWord = true;
        }
        if (role != mrParticle || FBareEnd == FStart) {
            FBareReading = FSung;
            FBareEnd = end;
        }
        FLastRole = role;
    }

    // Something without a sound (a symbol, Latin letters) stands between phrases.
    void Close() {
        if (FOpen) {
            TLyricPhrase phrase;
            phrase.Start = FStart;
            phrase.Length = FEnd - FStart;
            phrase.WordLength = FWordEnd - FStart;
            phrase.BareLength = FBareEnd - FStart;
            phrase.WordReading = FWordReading;
            RhymeSoundsOf(FSung, phrase.Sounds);
            RhymeSoundsOf(FBareReading, phrase.BareSounds);
            RhymeSoundsOf(FWordReading, phrase.WordSounds);
            // A mora is a letter of the vowel string, as in the line's own count.
            phrase.ParticleMorae = static_cast<int>(KanaToVowels(FSung).size() -
                                                    KanaToVowels(FBareReading).size());
            if (!phrase.Sounds.Sounds.empty())
                FPhrases.push_back(std::move(phrase));
        }
        FOpen = false;
        FAfterWord = false;
        FSung.clear();
        FBareReading.clear();
        FWordReading.clear();
    }

private:
    bool Continues(TMorphemeRole role) const {
        if (!FOpen)
            return false;
        switch (role) {
        case mrEnding:
        case mrParticle:
            return true;
        case mrSuffix:
            return !FAfterWord;
        case mrNoun:
            return !FAfterWord &&
                   (FLastRole == mrNoun || FLastRole == mrPrefix || FLastRole == mrSuffix);
        case mrWord:
            return !FAfterWord && FLastRole == mrPrefix;
        case mrPrefix:
            return false;
        }
        return false;
    }

    void StartPhrase(int start) {
        Close();
        FOpen = true;
        FStart = FWordEnd = FBareEnd = FEnd = start;
    }

    std::vector<TLyricPhrase>& FPhrases;
    bool FOpen = false;
    bool FAfterWord = false; // an ending or particle came: what follows is sung after the word
    int FStart = 0, FWordEnd = 0, FBareEnd = 0, FEnd = 0;
    std::string FSung, FBareReading, FWordReading;
    TMorphemeRole FLastRole = mrWord;
};

// Without MeCab a line is read in pieces between blanks, each by its kana alone.
void SplitAtBlanks(std::string_view text, std::vector<TMorpheme>& morphemes) {
    morphemes.clear();
    size_t start = 0;
    for (size_t at = 0; at <= text.size();) {
        const bool end = at == text.size() || IsBlankChar(CodePointAt(text, at));
        if (end && at > start)
            morphemes.push_back({text.substr(start, at - start), {}, false});
        if (at == text.size())
            break;
        at += CharacterSize(static_cast<unsigned char>(text[at]));
        if (end)
            start = at;
    }
}

} // namespace

std::vector<TLyricPhrase> ReadLyricLine(TLyricLine& line) {
    const std::string_view text = line.Text;
    line.Reading.clear();
    line.Vowels.clear();
    line.Blank = IsBlankLine(text);
    std::vector<TLyricPhrase> phrases;
    if (line.Blank) {
        line.Reading = line.Text;
        return phrases;
    }
    TPhraseBuilder builder(phrases);
    size_t copied = 0; // bytes of the text carried into the reading
    int copiedChars = 0;
    const auto take = [&](const TMorpheme& m) {
        const size_t start = static_cast<size_t>(m.Surface.data() - text.data());
        // MeCab skips blanks; the reading keeps them.
        const std::string_view between = text.substr(copied, start - copied);
        line.Reading += between;
        const int startChar = copiedChars + static_cast<int>(CharacterCount(between));
        const int endChar = startChar + static_cast<int>(CharacterCount(m.Surface));
        const TCp932Encoding surface = KanaToCp932(m.Surface);
        const std::optional<std::string> reading =
            surface.Ok() ? MorphemeReading(m, surface.Bytes) : std::nullopt;
        if (reading && !reading->empty()) {
            AppendCp932ToUtf8(*reading, line.Reading);
            AppendVowels(*reading, line.Vowels);
            builder.Add(RoleOf(m), startChar, endChar, start != copied, *reading);
        } else {
            line.Reading += m.Surface;
            builder.Close();
        }
        copied = start + m.Surface.size();
        copiedChars = endChar;
    };
    thread_local std::vector<TMorpheme> morphemes;
    const TMecabModel* model = TMecabModel::Shared();
    // A line pasted from prose can be long: MeCab takes it in pieces, as it takes a text.
    for (size_t pos = 0; pos < text.size();) {
        const size_t end = pos + TextPieceEnd(text.substr(pos));
        if (model)
            model->Parse(text.substr(pos, end - pos), morphemes);
        else
            SplitAtBlanks(text.substr(pos, end - pos), morphemes);
        for (const TMorpheme& m : morphemes)
            take(m);
        pos = end;
    }
    line.Reading += text.substr(copied);
    builder.Close();
    return phrases;
}
