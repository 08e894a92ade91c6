#pragma once
// Characters of UTF-8 text, for the few places that look at the text the window or the input
// method hands over (valid UTF-8) one character at a time.

#include <cstddef>
#include <string_view>

// Whether a character starts at `at`; the end of the text counts as a start.
inline bool IsCharacterStart(std::string_view text, size_t at) {
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// How many characters (code points) the text holds.
inline size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// How many bytes the character whose first byte is `lead` takes.
inline size_t CharacterSize(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The code point that starts at `at`; a character cut off by the end of the text gives its
// first byte.
inline char32_t CodePointAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const size_t length = CharacterSize(lead);
    if (at + length > text.size())
        return lead;
    switch (length) {
    case 1: return lead;
    case 2: return (lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    case 3: return (lead & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    default: return (lead & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 | (byte(3) & 0x3Fu);
    }
}
