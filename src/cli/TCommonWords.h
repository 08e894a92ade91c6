#pragma once
// How common a dictionary's words are, as told by a word list that marks its common words:
// EDICT's "(P)". A word (a written form with its reading) that the list marks is common, one it
// holds unmarked known, one it does not hold at all rare. A name written in kana alone is also
// found by its reading under any written form (せかい is as common as 世界).

#include "core/words/TWordIndexTable.h"
#include "core/words/TWordTraits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCommonWords {
public:
    // A word of the list: name and reading (half-width katakana) in CP932.
    void Note(std::string_view name, std::string_view reading, bool common);

    // True until a word is noted: nothing then tells common words from rare ones.
    bool Empty() const { return FWords.Empty(); }
    TCommonness Of(std::string_view name, std::string_view reading) const;

private:
    // Texts, each marked common or not: a table of indexes into texts kept back to back, rather
    // than a map that makes a node and a string for each of a few hundred thousand.
    class TMarkedTexts {
    public:
        void Mark(std::string_view text, bool common);
        // Whether the text is marked common; nullopt when it is not there.
        std::optional<bool> Find(std::string_view text) const;
        bool Empty() const { return FEntries.empty(); }

    private:
        struct TEntry {
            size_t Start;
            uint32_t Size;
            bool Common;
        };
        std::string_view TextOf(int index) const;

        std::string FBytes;
        std::vector<TEntry> FEntries;
        TWordIndexTable FTable;
    };

    // Name and reading as one text of the word table: the name, a line feed (no name holds
    // one), the reading. Made in a buffer kept between calls.
    std::string_view KeyOf(std::string_view name, std::string_view reading) const;

    TMarkedTexts FWords;    // name and reading
    TMarkedTexts FReadings; // a reading under any name
    mutable std::string FKey;
};
