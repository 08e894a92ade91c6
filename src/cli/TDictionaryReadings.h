#pragma once
// The readings one dictionary prefers for the names it lists more than once. A dictionary is a
// set of CSV files given one after another (Debian's ipadic/*.csv): a name's entries are spread
// over several of them (僕 is a noun in Noun.csv and a pronoun in Noun.demonst.csv), and their
// costs are on one scale. Entries come in while the files are read; the first one adds the word
// where it stands, and Settle gives it the preferred entry's reading and label once the whole
// dictionary has been read.
//
// A reference dictionary keeps every reading of a name as a word of its own (AddEntry): each
// word keeps the label and class of its reading's cheapest entry, and Settle gives the name's
// first word the preferred reading, so that a dictionary's first word of a name is the one a
// notebook would keep.

#include "cli/TWordCollector.h"

#include <string>
#include <string_view>
#include <vector>

class TDictionaryReadings {
public:
    // Words added to `words` from now on come from this dictionary.
    explicit TDictionaryReadings(const TWordCollector& words) : FFirst(words.Words().Count()) {}

    // Word `index` was added by an entry of this dictionary costing `cost`.
    void Added(int index, int cost);
    // An entry of a reference dictionary: a word of its own unless its name and reading are an
    // earlier word's; a cheaper entry of this dictionary's word gives it its label and class.
    void AddEntry(TWordCollector& words, TImportCounts& counts, std::string_view name,
                  std::string_view reading, std::string_view label, int cost, TWordClass wordClass);
    // Another entry for the name of word `index`: ignored when an earlier source gave the word.
    void Offer(int index, std::string reading, std::string_view label, int cost);
    // Gives every word with several entries the one the dictionary prefers: the one MeCab reads
    // the name as, or the cheapest (PreferredEntry). MeCab reads only names whose entries differ
    // in reading: it costs time, and entries that agree leave nothing to choose but the cost.
    void Settle(TWordCollector& words);

private:
    void SettleEveryReading(TWordCollector& words);

    struct TOffer {
        int Index;
        std::string Reading;
        std::string_view Label; // one of the program's labels, which outlive the run
        int Cost;
    };

    int FFirst;
    std::vector<int> FAddedCosts; // by index from FFirst
    std::vector<TOffer> FOffers;
};
