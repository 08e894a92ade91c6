/*
 * Decides which reading a name keeps when dictionary entries give several, each with a cost. Only
 * words from index FFirst on are touched, and FAddedCosts holds their costs, slot 0 being word
 * FFirst. Entries come in first, through Added and Offer or through AddEntry; Settle then makes
 * the choice. In a plain list it weighs the offers against the word's own reading; in a
 * dictionary, where each reading is a word, it moves the preferred one to the name's first place.
 */
#include "cli/TDictionaryReadings.h"

#include "core/readings/GuessReading.h"
#include "core/readings/PreferredEntry.h"

#include <algorithm>
#include <optional>

void TDictionaryReadings::Added(int index, int cost) {
    // The index must not be below FFirst. With FFirst 100, word 102 takes slot 2, and the costs
    // grow to three.
    const auto slot = static_cast<size_t>(index - FFirst);
    if (FAddedCosts.size() <= slot)
        FAddedCosts.resize(slot + 1);
    FAddedCosts[slot] = cost;
}

void TDictionaryReadings::Offer(int index, std::string reading, std::string_view label, int cost) {
    if (index >= FFirst)
        FOffers.push_back({index, std::move(reading), label, cost});
}

void TDictionaryReadings::AddEntry(TWordCollector& words, TImportCounts& counts,
                                   std::string_view name, std::string_view reading,
                                   std::string_view label, int cost, TWordClass wordClass) {
    const std::optional<int> seen = words.IndexOf(name, reading);
    // A word that was there before FFirst counts as repeated but keeps its reading, label and
    // class.
    if (!seen || *seen < FFirst) {
        // The count before Add is the index the new word gets; a refused word records no cost, and
        // the next one takes that index.
        const int index = words.Words().Count();
        if (seen)
            ++counts.Repeated;
        else if (words.Add(name, reading, label, counts, wordClass))
            Added(index, cost);
        return;
    }
    ++counts.Repeated;
    const auto i = static_cast<size_t>(*seen);
    const TWordClass was = words.Classes()[i];
    // A use of the word in its own right makes it an ordinary word, whatever its other entries
    // say: 中 ﾅｶ is a non-independent noun in one entry and a plain noun in another.
    const TWordClass ordinary = was == TWordClass::Other || wordClass == TWordClass::Other
                                    ? TWordClass::Other
                                    : was;
    int& wordCost = FAddedCosts[i - static_cast<size_t>(FFirst)];
    // The cheapest entry gives the label: after costs 5000 and 4000 the second entry's stays. On
    // equal costs the earlier one is kept.
    if (cost < wordCost) {
        wordCost = cost;
        words.Reread(*seen, reading, label, ordinary);
    } else if (ordinary != was) {
        // Only the class changes here; the label is copied out of the list before Reread works on
        // it.
        words.Reread(*seen, reading, std::string(words.Words().Hinsis()[i]), ordinary);
    }
}

void TDictionaryReadings::SettleEveryReading(TWordCollector& words) {
    const TTangoList& list = words.Words();
    const int count = list.Count();
    std::vector<bool> done(static_cast<size_t>(count - FFirst));
    std::vector<int> group;
    std::vector<TDictionaryEntry> entries;
    for (int first = FFirst; first < count; ++first) {
        if (done[static_cast<size_t>(first - FFirst)])
            continue;
        const std::string_view name = list.Names()[static_cast<size_t>(first)];
        group.clear();
        // Gathers the words of this name in list order and marks them done, so that a later one
        // does not start a group again.
        for (std::optional<int> word = first; word; word = words.IndexOf(name, *word + 1)) {
            group.push_back(*word);
            done[static_cast<size_t>(*word - FFirst)] = true;
        }
        if (group.size() < 2)
            continue;
        entries.clear();
        for (const int word : group)
            entries.push_back({list.Kanas()[static_cast<size_t>(word)],
                               FAddedCosts[static_cast<size_t>(word - FFirst)]});
        // Entries stand in the order of `group`, so the result is also a position there; 0 means
        // the preferred reading already comes first.
        const size_t chosen = PreferredEntry(entries, WordReading(name));
        if (chosen == 0)
            continue;
        // The preferred reading changes places with the first word's.
        const int other = group[chosen];
        // Copied before the first Reread, which overwrites what the second one needs. If words 10,
        // 11 and 12 share a name and the third is chosen, 10 and 12 trade contents and 11 stays.
        const std::string firstReading(list.Kanas()[static_cast<size_t>(first)]);
        const std::string firstLabel(list.Hinsis()[static_cast<size_t>(first)]);
        const TWordClass firstClass = words.Classes()[static_cast<size_t>(first)];
        const std::string otherReading(list.Kanas()[static_cast<size_t>(other)]);
        const std::string otherLabel(list.Hinsis()[static_cast<size_t>(other)]);
        words.Reread(first, otherReading, otherLabel, words.Classes()[static_cast<size_t>(other)]);
        words.Reread(other, firstReading, firstLabel, firstClass);
        // The costs follow their readings, so each slot still describes its word.
        std::swap(FAddedCosts[static_cast<size_t>(first - FFirst)],
                  FAddedCosts[static_cast<size_t>(other - FFirst)]);
    }
}

void TDictionaryReadings::Settle(TWordCollector& words) {
    if (words.MakesDictionary()) {
        SettleEveryReading(words);
        return;
    }
    // Brings the offers for one word together, as the loop below needs, and keeps them in the
    // order they came.
    std::stable_sort(FOffers.begin(), FOffers.end(),
                     [](const TOffer& a, const TOffer& b) { return a.Index < b.Index; });
    std::vector<TDictionaryEntry> entries;
    for (auto group = FOffers.begin(); group != FOffers.end();) {
        const int index = group->Index;
        const auto end = std::find_if(group, FOffers.end(),
                                      [index](const TOffer& o) { return o.Index != index; });
        const auto i = static_cast<size_t>(index);
        const std::string firstReading(words.Words().Kanas()[i]);
        // Entry 0 is the word's present reading, so its cost must have been recorded by now; the
        // offers follow from entry 1.
        entries.assign(1, {firstReading, FAddedCosts[static_cast<size_t>(index - FFirst)]});
        bool readingsDiffer = false;
        for (auto offer = group; offer != end; ++offer) {
            entries.push_back({offer->Reading, offer->Cost});
            readingsDiffer = readingsDiffer || offer->Reading != firstReading;
        }
        // When the readings are all alike, a parsed one could not tell them apart, so the name is
        // not parsed.
        const std::optional<std::string> parsed =
            readingsDiffer ? WordReading(words.Words().Names()[i]) : std::nullopt;
        if (const size_t chosen = PreferredEntry(entries, parsed); chosen > 0) {
            // Entry 2, for example, is the second offer, group[1].
            const TOffer& offer = group[static_cast<std::ptrdiff_t>(chosen - 1)];
            words.Reread(index, offer.Reading, offer.Label);
        }
        group = end;
    }
    FOffers.clear();
}
