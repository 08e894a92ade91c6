#pragma once
// The vowel strings of many readings, each transcribed once and kept in one buffer: a search
// over a quarter of a million words should not make a quarter of a million small strings.

#include "words/TTangoList.h"

#include <string>
#include <string_view>
#include <vector>

class TVowelStrings {
public:
    explicit TVowelStrings(const TTangoList::TColumn& readings);

    std::string_view operator[](size_t index) const {
        const size_t begin = index == 0 ? 0 : FEnds[index - 1];
        return std::string_view(FLetters).substr(begin, FEnds[index] - begin);
    }
    size_t Count() const { return FEnds.size(); }

private:
    std::string FLetters;
    std::vector<size_t> FEnds; // where the letters of each reading end in FLetters
};
