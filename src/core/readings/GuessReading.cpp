#include "core/readings/GuessReading.h"

#include "core/readings/TMecabModel.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <vector>

namespace {

// ｦ to ﾟ: the half-width kana with their small forms, the long-vowel mark and the voicing marks.
// The half-width punctuation before them (｡｢｣､･) has no sound.
constexpr bool IsHalfWidthKanaByte(unsigned char b) {
    return b >= 0xA6 && b <= 0xDF;
}

// The half-width kana of `cp932`, in order; every other character is dropped.
void AppendKanaOf(std::string_view cp932, std::string& reading) {
    const std::string half = ToHalfWidthKana(cp932);
    for (size_t pos = 0; pos < half.size();) {
        const size_t length = SjisCharLength(half, pos);
        if (length == 1 && IsHalfWidthKanaByte(static_cast<unsigned char>(half[pos])))
            reading += half[pos];
        pos += length;
    }
}

// How a word of the text turns into the result: a word with kanji always becomes its reading;
// the rest is either reduced to its kana (a reading) or kept as written (a search text).
enum TRestOfText { rtKanaOnly, rtAsWritten };

std::optional<std::string> ReadMorphemes(std::string_view cp932, TRestOfText rest) {
    const TMecabModel* model = TMecabModel::Shared();
    if (!model)
        return std::nullopt;
    const std::string utf8 = Cp932ToUtf8(cp932);
    thread_local std::vector<TMorpheme> morphemes;
    model->Parse(utf8, morphemes);
    std::string result;
    // The parser skips blanks between words; a search text keeps them, so the pieces of the text
    // between words are carried over too.
    size_t copied = 0;
    auto carryAsWritten = [&](size_t end) {
        if (rest == rtAsWritten && end > copied)
            result += Utf8ToCp932(std::string_view(utf8).substr(copied, end - copied)).Bytes;
        copied = end;
    };
    for (const TMorpheme& m : morphemes) {
        const size_t start = static_cast<size_t>(m.Surface.data() - utf8.data());
        carryAsWritten(start);
        const TCp932Encoding surface = Utf8ToCp932(m.Surface);
        if (!surface.Ok())
            return std::nullopt;
        if (rest == rtKanaOnly || HoldsKanji(surface.Bytes)) {
            const std::optional<std::string> reading = MorphemeReading(m, surface.Bytes);
            if (!reading)
                return std::nullopt;
            result += *reading;
            copied = start + m.Surface.size();
        }
    }
    carryAsWritten(utf8.size());
    if (result.empty())
        return std::nullopt;
    return result;
}

} // namespace

bool IsKanjiChar(unsigned char lead, unsigned char trail) {
    const unsigned code = (lead << 8) | trail;
    if (code >= 0x8158 && code <= 0x815A) // 々 〆 〇
        return true;
    if (code >= 0x889F && code <= 0x9FFC) // the two levels of JIS kanji
        return true;
    if (code >= 0xE040 && code <= 0xEAA4)
        return true;
    // NEC's and IBM's added kanji; the IBM rows begin with roman numerals and symbols.
    if (code >= 0xED40 && code <= 0xEEEC)
        return true;
    return code >= 0xFA5C && code <= 0xFC4B;
}

bool HoldsKanji(std::string_view cp932) {
    for (size_t pos = 0; pos < cp932.size();) {
        const size_t length = SjisCharLength(cp932, pos);
        if (length == 2 && IsKanjiChar(static_cast<unsigned char>(cp932[pos]),
                                       static_cast<unsigned char>(cp932[pos + 1])))
            return true;
        pos += length;
    }
    return false;
}

std::optional<std::string> MorphemeReading(const TMorpheme& morpheme, std::string_view surfaceCp932) {
    if (HoldsKanji(surfaceCp932)) {
        if (!morpheme.Known)
            return std::nullopt;
        return DictionaryReading(FeatureColumn(morpheme.Feature, fcReading));
    }
    std::string kana;
    AppendKanaOf(surfaceCp932, kana);
    return kana;
}

std::optional<std::string> GuessReading(std::string_view cp932) {
    return ReadMorphemes(cp932, rtKanaOnly);
}

std::optional<std::string> ReadKanjiIn(std::string_view cp932) {
    if (!HoldsKanji(cp932))
        return std::nullopt;
    return ReadMorphemes(cp932, rtAsWritten);
}

std::optional<std::string> WordReading(std::string_view cp932) {
    const TMecabModel* model = TMecabModel::Shared();
    if (!model)
        return std::nullopt;
    thread_local std::vector<TMorpheme> morphemes;
    model->Parse(Cp932ToUtf8(cp932), morphemes);
    if (morphemes.size() != 1 || !morphemes.front().Known)
        return std::nullopt;
    return DictionaryReading(FeatureColumn(morphemes.front().Feature, fcReading));
}

std::string CommitReading(std::string_view committedCp932, std::string_view capturedKana) {
    // Nothing captured means nothing typed to compare with: the commit did not come from
    // typing, and the input method's own answer (none) stands.
    if (capturedKana.empty() || !HoldsKanji(committedCp932))
        return std::string(capturedKana);
    const std::optional<std::string> guess = GuessReading(committedCp932);
    if (guess && guess->size() > capturedKana.size() && guess->starts_with(capturedKana))
        return *guess;
    return std::string(capturedKana);
}

std::optional<std::string> DictionaryReading(std::string_view readingUtf8) {
    const TCp932Encoding reading = Utf8ToCp932(readingUtf8);
    if (!reading.Ok() || reading.Bytes.empty())
        return std::nullopt;
    std::string half = ToHalfWidthKana(reading.Bytes);
    if (!std::all_of(half.begin(), half.end(),
                     [](char c) { return IsHalfWidthKanaByte(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return half;
}
