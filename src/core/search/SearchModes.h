#pragma once
// The search tab's kinds of search, one row each: the window's drop-down, lopkin-search's
// --mode and the rule for reading kanji all read this table, so a new search is one row and its
// search function.

#include "core/search/TFindResult.h"
#include "core/search/TSearchedList.h"
#include "core/words/TTangoList.h"

#include <span>
#include <string_view>
#include <vector>

// The items of the mode selector, in its order.
enum TFindMode { fmVowels, fmGeneral, fmEndVowels, fmVowelCount, fmWildcard, fmRhyme };

using TListSearch = TFindResult (*)(const TSearchedList& words, std::string_view searchText);
using TFileSearch = TFindResult (*)(const std::vector<std::string_view>& files,
                                    std::string_view searchText);

struct TSearchMode {
    TFindMode Mode;
    std::string_view Caption;     // the drop-down's item (UTF-8)
    std::string_view CommandName; // lopkin-search's --mode
    // The sound searches compare vowels, and kanji have none until they are read: 猫 would
    // otherwise search for a word without vowels. A search for names keeps the text as typed.
    bool ReadsKanji;
    TListSearch Search;
    // The same lines straight from word files' bytes, for a run that searches once; null when
    // the search needs the list.
    TFileSearch SearchInFiles;
};

// Every mode, row i being the selector's item i.
std::span<const TSearchMode> SearchModes();

// The row of the selector's item `findComboIndex`, or null for any other index (no item
// selected).
const TSearchMode* SearchModeAt(int findComboIndex);

// Find: the search of the selector's item `findComboIndex`. Any other index runs no search and
// leaves the list as it was.
TFindResult RunSearch(int findComboIndex, const TSearchedList& words, std::string_view searchText);
