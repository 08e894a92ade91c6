#include "core/readings/InputMethodReading.h"

#include "core/readings/GuessReading.h"
#include "core/text/SjisText.h"
#include "core/text/Utf8Chars.h"

namespace {

bool IsKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096)     // hiragana
           || c == 0x309B || c == 0x309C    // voicing marks
           || (c >= 0x30A1 && c <= 0x30FA)  // katakana
           || c == 0x30FC                   // long-vowel mark
           || (c >= 0xFF66 && c <= 0xFF9F); // half-width katakana
}

// The reading in the form the program has always received it in: half-width katakana, CP932,
// converted as the sound searches convert their text (ゔ is ｳﾞ).
std::string HalfWidthReading(std::string_view kana) {
    const TCp932Encoding encoded = KanaToCp932(kana);
    return encoded.Ok() ? ToHalfWidthKana(encoded.Bytes) : std::string();
}

}  // namespace

bool IsAllKana(std::string_view utf8) {
    if (utf8.empty())
        return false;
    for (size_t at = 0; at < utf8.size(); at += CharacterSize(static_cast<unsigned char>(utf8[at])))
        if (!IsKana(CodePointAt(utf8, at)))
            return false;
    return true;
}

std::string InputMethodReading(std::string_view commit, std::string_view kanaPreedit) {
    // A picked prediction can be longer than what was typed; the guess reads it whole.
    return IsAllKana(commit) ? HalfWidthReading(commit)
                             : CommitReading(KanaToCp932(commit).Bytes, HalfWidthReading(kanaPreedit));
}
