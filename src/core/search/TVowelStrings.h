#pragma once
// The vowel strings of many readings, each transcribed once and kept in one buffer: a search
// over two million words should not make two million small strings, nor transcribe every
// reading again when the list has not changed since the last search.

#include "core/words/TTangoList.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TVowelStrings {
public:
    // Throws std::length_error when the readings hold more than 4 GiB.
    explicit TVowelStrings(const TTangoList::TColumn& readings);

    // The vowel strings of the readings of `list` as it is now, made once for each state of a
    // list and kept until another list or another state is asked for.
    static const TVowelStrings& Of(const TTangoList& list);

    std::string_view operator[](size_t index) const {
        const uint32_t begin = index == 0 ? 0 : FEnds[index - 1];
        return {FLetters.get() + begin, FEnds[index] - begin};
    }
    size_t Count() const { return FEnds.size(); }

private:
    // Memory fresh from the system costs a page fault and a page of zeros for every 4 KiB
    // touched, so the letters go into room never written before they are, and each end takes
    // four bytes.
    std::unique_ptr<char[]> FLetters;
    std::vector<uint32_t> FEnds; // where the letters of each reading end in FLetters
};
