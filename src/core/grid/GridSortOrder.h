#pragma once
// The key a grid row is sorted by when a header is pressed, and how keys compare: bytes as
// unsigned values, the first difference deciding, a key before every longer key it begins.
// The order of the rows themselves is TGridSorter's.

#include "core/text/SjisChars.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The key of a cell text: single-byte a–z raised to A–Z. Both bytes of a two-byte character are
// left alone, so テ (0x83 0x65) keeps its own key instead of sharing ウ's (0x83 0x45).
std::string SortKey(std::string_view text);

// Makes `key`, the first `count` bytes of `text` copied, the first `count` bytes of
// SortKey(text). A character cut off at `count` is read whole, so its second byte is never
// taken for a letter.
inline void RaiseKeyLetters(std::string_view text, unsigned char* key, size_t count) {
    for (size_t i = 0; i < count; i += SjisCharLength(text, i))
        if (key[i] >= 'a' && key[i] <= 'z')
            key[i] = static_cast<unsigned char>(key[i] - 0x20);
}

// SortKey(text) from byte `from` on (the text is longer than that): the text's own bytes when
// the text is its own key, else those of a key made and kept in `made`.
std::string_view SortKeyRest(std::string_view text, size_t from, std::deque<std::string>& made);
