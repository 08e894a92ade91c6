#include "core/lyric/LyricLineReading.h"

#include "core/readings/GuessReading.h"
#include "core/readings/TMecabModel.h"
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
    mrWord,   // a word of its own: it starts a phrase
    mrNoun,   // a noun: nouns in a row are one word (午前二時)
    mrPrefix, // 真 of 真夜中: starts a phrase, and the word after it belongs to it
    mrSuffix, // さん, たち, がる: part of the word before it
    mrTail,   // particles, auxiliaries and the verbs that only follow (て, ない, いる): sung
              // after the word, and left out where a rhyme without them matches longer
};

TMorphemeRole RoleOf(const TMorpheme& m) {
    const std::string_view pos = FeatureColumn(m.Feature, fcPos);
    const std::string_view detail = FeatureColumn(m.Feature, fcPosDetail);
    if (pos == "助詞" || pos == "助動詞")
        return mrTail;
    if (pos == "接頭詞")
        return mrPrefix;
    if (detail == "接尾")
        return mrSuffix;
    if (detail == "非自立")
        return mrTail;
    return pos == "名詞" ? mrNoun : mrWord;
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
        const bool inWord = FTail.empty() && (role != mrTail || FWord.empty());
        if (inWord) {
            FWord += reading;
            FWordEnd = end;
        } else {
            FTail += reading;
        }
        FEnd = end;
        FLastRole = role;
    }

    // Something without a sound (a symbol, Latin letters) stands between phrases.
    void Close() {
        if (FOpen && !FWord.empty()) {
            TLyricPhrase phrase;
            phrase.Start = FStart;
            phrase.Length = FEnd - FStart;
            phrase.WordLength = FWordEnd - FStart;
            phrase.WordReading = FWord;
            RhymeSoundsOf(FWord, phrase.WordSounds);
            RhymeSoundsOf(FWord + FTail, phrase.Sounds);
            phrase.TailMorae = phrase.Sounds.Morae - phrase.WordSounds.Morae;
            if (!phrase.Sounds.Sounds.empty())
                FPhrases.push_back(std::move(phrase));
        }
        FOpen = false;
        FWord.clear();
        FTail.clear();
    }

private:
    bool Continues(TMorphemeRole role) const {
        if (!FOpen)
            return false;
        switch (role) {
        case mrTail:
            return true;
        case mrSuffix:
            return FTail.empty();
        case mrNoun:
            return FTail.empty() && (FLastRole == mrNoun || FLastRole == mrPrefix ||
                                     FLastRole == mrSuffix);
        case mrWord:
            return FTail.empty() && FLastRole == mrPrefix;
        case mrPrefix:
            return false;
        }
        return false;
    }

    void StartPhrase(int start) {
        Close();
        FOpen = true;
        FStart = start;
    }

    std::vector<TLyricPhrase>& FPhrases;
    bool FOpen = false;
    int FStart = 0, FWordEnd = 0, FEnd = 0;
    std::string FWord, FTail; // readings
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
    thread_local std::vector<TMorpheme> morphemes;
    if (const TMecabModel* model = TMecabModel::Shared())
        model->Parse(text, morphemes);
    else
        SplitAtBlanks(text, morphemes);
    TPhraseBuilder builder(phrases);
    size_t copied = 0; // bytes of the text carried into the reading
    int copiedChars = 0;
    for (const TMorpheme& m : morphemes) {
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
    }
    line.Reading += text.substr(copied);
    builder.Close();
    return phrases;
}
