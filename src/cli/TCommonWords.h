#pragma once
// How common a dictionary's words are, as told by a word list that marks its common words:
// EDICT's "(P)". A word (a written form with its reading) that the list marks is common, one it
// holds unmarked known, one it does not hold at all rare. A name written in kana alone is also
// found by its reading under any written form (せかい is as common as 世界).

#include "core/words/TWordTraits.h"

#include <string>
#include <string_view>
#include <unordered_map>

class TCommonWords {
public:
    // A word of the list: name and reading (half-width katakana) in CP932.
    void Note(std::string_view name, std::string_view reading, bool common);

    // True until a word is noted: nothing then tells common words from rare ones.
    bool Empty() const { return FWords.empty(); }
    TCommonness Of(std::string_view name, std::string_view reading) const;

private:
    std::unordered_map<std::string, bool> FWords;    // name, LF, reading: marked common
    std::unordered_map<std::string, bool> FReadings; // a reading under any name: marked common
};
