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
};

// The search of `mode` over the notebook's words, then over each dictionary. With no dictionary
// the lines are exactly the notebook's. The lines are left as they were (nullopt) only when no
// search gave any: an empty notebook in a search that leaves the list then, with no dictionary
// open. A dictionary whose own search leaves the list (an empty file) shows its header alone.
TSearchBeside SearchBeside(TFindMode mode, const TSearchedList& notebook,
                           const std::vector<const TDictionary*>& dictionaries,
                           const TSearchQuery& searchText);
