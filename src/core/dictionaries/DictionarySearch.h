#pragma once
// Find over the notebook and the reference dictionaries beside it: the notebook's lines as they
// always were, then for each dictionary one header line naming it ("==== 辞書: name ====") and
// its own lines, in the same groups and order and with its own word indexes. The window and
// lopkin-search show the same lines.

#include "core/dictionaries/TDictionary.h"
#include "core/search/SearchModes.h"
#include "core/search/TFindResult.h"
#include "core/search/TSearchedList.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The header line of a dictionary's results (CP932). It begins with "====", so no result line
// and no line of the notebook's searches is ever taken for it; a character of the file name
// that has no Shift-JIS form is shown as "?".
std::string DictionaryHeader(const std::filesystem::path& path);

// Where a dictionary's lines begin: the row of its header, and which of the dictionaries
// searched it is.
struct TDictionarySection {
    size_t HeaderRow;
    size_t Dictionary;
};

struct TSearchBeside {
    TFindResult Lines;
    std::vector<TDictionarySection> Sections; // in row order
    bool Stopped = false; // `goOn` said no: no lines at all
};

// Asked before each dictionary is searched, with how many of how many are done; false stops the
// search. Two hundred dictionaries take minutes to search: the window shows how far it got and
// lets the user give up.
using TGoOnAsked = std::function<bool(size_t searched, size_t dictionaries)>;

// The search of `mode` over the notebook's words, then over each dictionary. With no dictionary
// the lines are exactly the notebook's. The lines are left as they were (nullopt) only when no
// search gave any: an empty notebook in a search that leaves the list then, with no dictionary
// open. A dictionary whose own search leaves the list (an empty file) shows its header alone.
// When `goOn` stops the search, nothing is found (and Stopped is set), so the list stays as it
// was rather than show the dictionaries up to where it stopped as if they were all.
TSearchBeside SearchBeside(TFindMode mode, const TSearchedList& notebook,
                           const std::vector<const TDictionary*>& dictionaries,
                           const TSearchQuery& searchText, const TGoOnAsked& goOn = {});
