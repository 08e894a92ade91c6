#pragma once
// The general search finds bytes, but a one-byte text must never be found inside a two-byte
// character: each hit is checked for starting a character of its field.

#include "core/text/SjisChars.h"

#include <cstddef>
#include <string_view>

// Whether places in a field start a character, asked in order for the places in each field: the
// field's characters are walked once, however many places are asked about. Asked once per hit
// in the scans' innermost loop, so it stays inline.
class TCharStartWalk {
public:
    bool StartsChar(std::string_view field, size_t offset) {
        if (field.data() != FField) {
            FField = field.data();
            FBoundary = 0;
        }
        while (FBoundary < offset)
            FBoundary += SjisCharLength(field, FBoundary);
        return FBoundary == offset;
    }

private:
    const char* FField = nullptr; // the field whose characters have been walked
    size_t FBoundary = 0;         // a character start in it at or before every place so far
};
