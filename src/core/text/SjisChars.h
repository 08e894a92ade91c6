#pragma once
// Where the characters of a CP932 byte string start and end. The codec needs no more of the
// character routines than this, so it stays apart from them.

#include <cstddef>
#include <string_view>

// The first byte of a two-byte character: 0x81–0x9F and 0xE0–0xFC.
constexpr bool IsSjisLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length in bytes (1 or 2) of the character starting at `pos`. A lead byte with nothing after
// it (a cut string) counts as a character of its own.
inline size_t SjisCharLength(std::string_view s, size_t pos) {
    return IsSjisLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

// The first `maxChars` characters of `s`, or all of it when it has no more. A view that can show
// no more than that many characters decodes and draws this much of a text of any length.
inline std::string_view SjisPrefix(std::string_view s, size_t maxChars) {
    size_t end = 0;
    for (size_t chars = 0; chars < maxChars && end < s.size(); ++chars)
        end += SjisCharLength(s, end);
    return s.substr(0, end);
}
