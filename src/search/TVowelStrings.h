#pragma once
// The vowel strings of many readings, each transcribed once and kept in one buffer: a search
// over two million words should not make two million small strings, nor transcribe every
// reading again when the list has not changed since the last search.

#include "words/TTangoList.h"

#include <string>
#include <string_view>
#include <vector>

class TVowelStrings {
public:
    explicit TVowelStrings(const TTangoList::TColumn& readings);

    // The vowel strings of the readings of `list` as it is now, made once for each state of a
    // list and kept until another list or another state is asked for.
    static const TVowelStrings& Of(const TTangoList& list);

    std::string_view operator[](size_t index) const {
        const size_t begin = index == 0 ? 0 : FEnds[index - 1];
        return std::string_view(FLetters).substr(begin, FEnds[index] - begin);
    }
    size_t Count() const { return FEnds.size(); }

private:
    std::string FLetters;
    std::vector<size_t> FEnds; // where the letters of each reading end in FLetters
};
