#pragma once
// The words lopkin-import gathers from all its sources, in order. For a notebook a name seen
// before is left out, so the first source wins, as the List tab's organise pass would leave the
// list; within one dictionary the entry it prefers may replace the first one's reading (Reread).
// For a reference dictionary every reading of a name is a word of its own: a name and reading
// seen before is left out, and so is a word whose reading has no vowel sound (、 ☆ ＦＡＱ),
// which would otherwise end every rhyme.

#include "core/words/TTangoList.h"
#include "core/words/TWordIndexTable.h"
#include "core/words/TWordTraits.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What one source gave, for the summary.
struct TImportCounts {
    size_t Words = 0;    // added to the word file
    size_t Repeated = 0; // names (a dictionary's: names and readings) seen before, left out
    size_t NoSjis = 0;   // a name or reading without a Shift-JIS form, left out
    size_t Unread = 0;   // text words MeCab has no reading for, left out
    size_t Damaged = 0;  // damaged lines, each reported where it was found
    size_t NoVowel = 0;  // a dictionary's words whose reading has no vowel sound, left out
};

class TWordCollector {
public:
    // `labels` are the part-of-speech labels (CP932) kept from dictionaries and texts;
    // `dictionary` makes a reference dictionary rather than a notebook.
    TWordCollector(std::vector<std::string_view> labels, bool dictionary);

    bool MakesDictionary() const { return FDictionary; }
    bool KeepsLabel(std::string_view label) const;
    bool Seen(std::string_view name) const { return IndexOf(name).has_value(); }
    // Where the first word of `name` is in Words(); nullopt when the name was not seen.
    std::optional<int> IndexOf(std::string_view name) const;
    // The first word of `name` from `first` on, or nullopt.
    std::optional<int> IndexOf(std::string_view name, int first) const;
    // The word of `name` and `reading`, or nullopt.
    std::optional<int> IndexOf(std::string_view name, std::string_view reading) const;

    // Adds the word (CP932) unless it is left out (see above); true when it was added.
    bool Add(std::string_view name, std::string_view reading, std::string_view label,
             TImportCounts& counts, TWordClass wordClass = TWordClass::Other);

    // Gives word `index` another reading and label (and, in a dictionary, class). In a
    // dictionary the new reading must be no other word's of the same name.
    void Reread(int index, std::string_view reading, std::string_view label,
                TWordClass wordClass = TWordClass::Other);

    const TTangoList& Words() const { return FWords; }
    // A dictionary's words' classes, one per word; empty for a notebook.
    std::span<const TWordClass> Classes() const { return FClasses; }

private:
    static uint64_t HashOf(std::string_view name);
    std::string_view NameOf(int index) const { return FWords.Names()[static_cast<size_t>(index)]; }

    std::vector<std::string_view> FLabels;
    bool FDictionary;
    TTangoList FWords;
    TWordIndexTable FFirstOfName;
    // A dictionary's later words of a name: the next word of the same name, or -1.
    std::vector<int> FNextOfName;
    std::vector<TWordClass> FClasses;
};
