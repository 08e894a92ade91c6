/*
 * Scans the entries for the lowest cost, first among those with the parsed reading, then among
 * all.
 */
#include "core/readings/PreferredEntry.h"

namespace {

size_t Cheapest(std::span<const TDictionaryEntry> entries, std::optional<std::string_view> reading) {
    // The size means none found; strict < keeps the earlier of equals: costs 5, 3, 3 give 1.
    size_t best = entries.size();
    for (size_t i = 0; i < entries.size(); ++i)
        if ((!reading || entries[i].Reading == *reading) &&
            (best == entries.size() || entries[i].Cost < entries[best].Cost))
            best = i;
    return best;
}

} // namespace

size_t PreferredEntry(std::span<const TDictionaryEntry> entries,
                      std::optional<std::string_view> parsedReading) {
    if (parsedReading)
        if (const size_t parsed = Cheapest(entries, parsedReading); parsed < entries.size())
            return parsed;
    // Without a reading every entry qualifies, so only an empty span yields its size.
    return Cheapest(entries, std::nullopt);
}
