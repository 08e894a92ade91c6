#pragma once
// Which words a search may list, beyond what it looks for: no proper nouns, a number of morae,
// some parts of speech. A filtered search is the search over the words kept, each line naming
// its word by its place among all of them, so every group and none line reads as the search
// over a list of those words alone would write it.

#include "core/search/SearchModes.h"
#include "core/search/TFindLines.h"
#include "core/search/TFindResult.h"
#include "core/search/TSearchQuery.h"
#include "core/words/TTangoList.h"
#include "core/words/TWordTraits.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TWordFilter {
    bool NoProperNouns = false;
    std::optional<int> Morae;         // the word's mora count (the length of its vowels)
    std::vector<std::string> Hinsis;  // labels (CP932) of which one must be the word's; any when empty

    // Whether the filter keeps every word.
    bool KeepsAll() const { return !NoProperNouns && !Morae && Hinsis.empty(); }
    bool Keeps(std::string_view reading, std::string_view hinsi, const TWordTraits& traits) const;
};

// The search of `mode` over the words of `list` that `filter` keeps. `traits` is empty or has
// one entry per word of `list` (none: every word common and of no special kind).
TFindResult RunFilteredSearch(TFindMode mode, const TTangoList& list,
                              std::span<const TWordTraits> traits, const TSearchQuery& query,
                              const TWordFilter& filter);
