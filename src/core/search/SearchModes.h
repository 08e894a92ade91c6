#pragma once
// The search tab's kinds of search, one row each: the window's drop-down, lopkin-search's
// --mode and its help, the rule for reading kanji and the tests all read this table, so a new
// search is one row and its search function (docs/architecture.md, "Adding a search mode").
//
// A row's search hands its lines on: SearchBeside runs it over each reference dictionary with
// the lines so far given to TSearchedList::After, and the search must begin its own lines from
// words.StartLines() and add after them, never from fresh lines. A search that starts afresh
// drops the notebook's lines and every header before the dictionary's own. Only a search of an
// empty list may return nullopt, leaving the lines where they are.

#include "core/search/TFindResult.h"
#include "core/search/TSearchQuery.h"
#include "core/search/TSearchedList.h"
#include "core/words/TTangoList.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The items of the mode selector, in its order.
enum TFindMode { fmVowels, fmGeneral, fmEndVowels, fmVowelCount, fmWildcard, fmRhyme };

using TListSearch = TFindResult (*)(const TSearchedList& words, const TSearchQuery& searchText);
using TFileSearch = TFindResult (*)(const std::vector<std::string_view>& files,
                                    const TSearchQuery& searchText);

struct TSearchMode {
    TFindMode Mode;
    std::string_view Caption;     // the drop-down's item (UTF-8)
    std::string_view CommandName; // lopkin-search's --mode
    // The sound searches compare vowels, and kanji have none until they are read: 猫 would
    // otherwise search for a word without vowels, and so would romaji (sekai), which such a
    // search reads as kana too. A search for names keeps the text as typed.
    bool ReadsKanji;
    TListSearch Search;
    // The same lines straight from word files' bytes, for a run that searches once; null when
    // the search needs the list.
    TFileSearch SearchInFiles;
};

// Every mode, row i being the selector's item i.
std::span<const TSearchMode> SearchModes();

// The mode of the selector's item `item`, or nullopt for any other index: with no item
// selected (-1), Find runs no search and leaves the list as it was.
std::optional<TFindMode> FindModeAt(int item);

// The row of `mode`.
const TSearchMode& SearchModeAt(TFindMode mode);

// Find: the search of `mode`.
TFindResult RunSearch(TFindMode mode, const TSearchedList& words, const TSearchQuery& searchText);
