#include "core/readings/InputMethodReading.h"

#include "core/readings/GuessReading.h"
#include "core/text/SjisText.h"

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
    // Every kana takes three bytes in UTF-8, so a text of anything else fails on its first
    // character that is not three bytes long, before the steps lose their footing.
    if (utf8.empty() || utf8.size() % 3 != 0)
        return false;
    for (size_t i = 0; i < utf8.size(); i += 3) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto second = static_cast<unsigned char>(utf8[i + 1]);
        const auto third = static_cast<unsigned char>(utf8[i + 2]);
        if ((lead & 0xF0) != 0xE0 || (second & 0xC0) != 0x80 || (third & 0xC0) != 0x80)
            return false;
        const char32_t c = (char32_t(lead & 0x0F) << 12) | (char32_t(second & 0x3F) << 6) |
                           char32_t(third & 0x3F);
        if (!IsKana(c))
            return false;
    }
    return true;
}

std::string InputMethodReading(std::string_view commit, std::string_view kanaPreedit) {
    // A picked prediction can be longer than what was typed; the guess reads it whole.
    return IsAllKana(commit) ? HalfWidthReading(commit)
                             : CommitReading(KanaToCp932(commit).Bytes, HalfWidthReading(kanaPreedit));
}
