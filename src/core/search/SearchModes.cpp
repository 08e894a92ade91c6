/*
 * Holds one constant table tying each selector item to its search functions; lookups use the
 * mode's value as the row index, and RunSearch calls through the row found.
 */
#include "core/search/SearchModes.h"

#include "core/search/FileSearches.h"
#include "core/search/ListSearches.h"

#include <array>
#include <cstddef>

namespace {

constexpr auto Modes = std::to_array<TSearchMode>({
    {fmVowels, "母音検索", "vowel", true, SearchVowels, SearchVowelsInFiles},
    {fmGeneral, "一般検索", "general", false, SearchGeneral, SearchGeneralInFiles},
    {fmEndVowels, "後方母音検索", "end", true, SearchEndVowels, SearchEndVowelsInFiles},
    {fmVowelCount, "文字数検索", "count", true, SearchVowelCount, nullptr},
    {fmWildcard, "？検索", "wildcard", true, SearchWildcard, nullptr},
    {fmRhyme, "韻の強さ順", "rhyme", true, SearchRhymeStrength, SearchRhymeStrengthInFiles},
});

// The selector's index is the mode: a row out of place would run another item's search.
constexpr bool EveryRowInItsPlace() {
    for (size_t i = 0; i < Modes.size(); ++i)
        if (Modes[i].Mode != static_cast<TFindMode>(i))
            return false;
    return true;
}
static_assert(EveryRowInItsPlace());

} // namespace

std::span<const TSearchMode> SearchModes() {
    // The table has static storage, so the span stays valid for the whole run.
    return Modes;
}

std::optional<TFindMode> FindModeAt(int item) {
    // With six rows, items 0 to 5 pass; -1 and 6 give nullopt.
    if (item < 0 || static_cast<size_t>(item) >= Modes.size())
        return std::nullopt;
    return Modes[static_cast<size_t>(item)].Mode;
}

const TSearchMode& SearchModeAt(TFindMode mode) {
    // Unchecked: `mode` must be a listed enumerator, as FindModeAt returns, or the read leaves the
    // table.
    return Modes[static_cast<size_t>(mode)];
}

TFindResult RunSearch(TFindMode mode, const TSearchedList& words, const TSearchQuery& searchText) {
    // Every row sets Search, unlike SearchInFiles, so no null test is needed.
    return SearchModeAt(mode).Search(words, searchText);
}
