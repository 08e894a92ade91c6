#include "cli/TDictionaryReadings.h"

#include "core/readings/GuessReading.h"
#include "core/readings/PreferredEntry.h"

#include <algorithm>
#include <optional>

void TDictionaryReadings::Added(int index, int cost) {
    const auto slot = static_cast<size_t>(index - FFirst);
    if (FAddedCosts.size() <= slot)
        FAddedCosts.resize(slot + 1);
    FAddedCosts[slot] = cost;
}

void TDictionaryReadings::Offer(int index, std::string reading, std::string_view label, int cost) {
    if (index >= FFirst)
        FOffers.push_back({index, std::move(reading), label, cost});
}

void TDictionaryReadings::Settle(TWordCollector& words) {
    std::stable_sort(FOffers.begin(), FOffers.end(),
                     [](const TOffer& a, const TOffer& b) { return a.Index < b.Index; });
    std::vector<TDictionaryEntry> entries;
    for (auto group = FOffers.begin(); group != FOffers.end();) {
        const int index = group->Index;
        const auto end = std::find_if(group, FOffers.end(),
                                      [index](const TOffer& o) { return o.Index != index; });
        const auto i = static_cast<size_t>(index);
        const std::string firstReading(words.Words().Kanas()[i]);
        entries.assign(1, {firstReading, FAddedCosts[static_cast<size_t>(index - FFirst)]});
        bool readingsDiffer = false;
        for (auto offer = group; offer != end; ++offer) {
            entries.push_back({offer->Reading, offer->Cost});
            readingsDiffer = readingsDiffer || offer->Reading != firstReading;
        }
        const std::optional<std::string> parsed =
            readingsDiffer ? WordReading(words.Words().Names()[i]) : std::nullopt;
        if (const size_t chosen = PreferredEntry(entries, parsed); chosen > 0) {
            const TOffer& offer = group[static_cast<std::ptrdiff_t>(chosen - 1)];
            words.Reread(index, offer.Reading, offer.Label);
        }
        group = end;
    }
    FOffers.clear();
}
