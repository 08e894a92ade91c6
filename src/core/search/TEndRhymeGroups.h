#pragma once
// The end-rhyme search's two groups, filled from a list or straight from word files' bytes:
// each word's vowels and the key's are compared aligned at their ends, over the shorter one's
// length, and the word joins its group.

#include "core/search/TFindLines.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How many letters of the ending must agree for the end-rhyme search's fuzzy group.
int EndRhymeThreshold(int keyLength);

class TEndRhymeGroups {
public:
    explicit TEndRhymeGroups(std::string_view searchText);

    // `nameOf()` gives the word's name; it is asked only for a word that joins a group. Called
    // for every word of two million, so it stays in the header to be inlined.
    template <typename NameOf>
    void Add(int index, std::string_view vowels, NameOf&& nameOf) {
        const size_t m = std::min(vowels.size(), FKey.size());
        const char* wordTail = vowels.data() + (vowels.size() - m);
        const char* keyTail = FKey.data() + (FKey.size() - m);
        // The tails are equal when they agree in every place: one count, no call per word.
        size_t agreement = 0;
        for (size_t p = 0; p < m; ++p)
            agreement += wordTail[p] == keyTail[p];
        if (agreement == m)
            FExact.push_back({index, nameOf()});
        else if (static_cast<int>(agreement) >= FThreshold)
            FFuzzy.push_back({index, nameOf()});
    }

    // The words of `later`, numbered on from `firstIndex`, after these: each block of `later` is
    // given back as it is taken, so the joined groups take no more memory than the two did.
    void Append(TEndRhymeGroups&& later, int firstIndex);

    // The two groups, after `lines`.
    TFindLines Lines(TFindLines lines = {}) const;
    // The same lines without copying the names: they point into the bytes the names lie in.
    TFindLines LinesPointingIntoNames() &&;

private:
    const std::string FKey;
    const int FThreshold;
    TFoundWords FExact, FFuzzy;
};
