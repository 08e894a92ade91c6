/*
 * Searches only the words a filter keeps, by copying them into a list of their own and running the
 * ordinary search on it. That search numbers its lines by the copy, so a table of original places,
 * filled in step with the copy, turns each number back before the lines are returned.
 */
#include "core/search/TWordFilter.h"

#include "core/search/KanaToVowels.h"

#include <algorithm>

bool TWordFilter::Keeps(std::string_view reading, std::string_view hinsi,
                        const TWordTraits& traits) const {
    if (NoProperNouns && traits.Class == TWordClass::ProperNoun)
        return false;
    if (!Hinsis.empty() && std::find(Hinsis.begin(), Hinsis.end(), hinsi) == Hinsis.end())
        return false;
    // Tested last, so a reading is transcribed only for a word that passed the cheaper tests.
    return !Morae || static_cast<int>(KanaToVowels(reading).size()) == *Morae;
}

namespace {

// The same lines with each word line naming `places[i]` where it named word i.
TFindLines Renumbered(const TFindLines& lines, const std::vector<int>& places) {
    TFindLines renumbered;
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::string line = lines.Line(row);
        // The text after the first colon is kept and the number replaced: with places {4, 9}, a
        // line for word 1 becomes one for word 9. A line without a colon is kept whole, as npos +
        // 1 is 0.
        if (const std::optional<int> index = lines.Index(row))
            renumbered.AddWord(places[static_cast<size_t>(*index)],
                               std::string_view(line).substr(line.find(':') + 1));
        else
            renumbered.Add(line);
    }
    return renumbered;
}

} // namespace

TFindResult RunFilteredSearch(TFindMode mode, const TTangoList& list,
                              std::span<const TWordTraits> traits, const TSearchQuery& query,
                              const TWordFilter& filter) {
    const TWordTraits common;
    const TTangoList::TColumn names = list.Names();
    const TTangoList::TColumn kanas = list.Kanas();
    const TTangoList::TColumn hinsis = list.Hinsis();
    TTangoList kept;
    std::vector<TWordTraits> keptTraits;
    std::vector<int> places;
    for (size_t i = 0; i < static_cast<size_t>(list.Count()); ++i) {
        const TWordTraits& wordTraits = traits.empty() ? common : traits[i];
        if (!filter.Keeps(kanas[i], hinsis[i], wordTraits))
            continue;
        kept.Add(names[i], kanas[i], hinsis[i]);
        keptTraits.push_back(wordTraits);
        // Must grow together with `kept`: if words 0 and 2 pass, word 1 of `kept` has place 2.
        places.push_back(static_cast<int>(i));
    }
    // The searches of an empty list leave the lines as they were or empty them, as over a list
    // that holds no word at all.
    TFindResult found = RunSearch(mode, TSearchedList(kept, keptTraits), query);
    if (!found)
        return found;
    return Renumbered(*found, places);
}
