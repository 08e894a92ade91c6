#pragma once
// The vowel search's three groups filled straight from word files' bytes: the words of the
// same vowels, those that agree up to the end of the shorter, and the similar ones.

#include "core/search/TFindLines.h"
#include "core/search/TVowelKey.h"

#include <string_view>

class TVowelGroups {
public:
    explicit TVowelGroups(std::string_view searchText) : FKey(searchText) {}

    // `nameOf()` gives the word's name; it is asked only for a word that joins a group. Called
    // for every word of two million, so it stays in the header to be inlined.
    template <typename NameOf>
    void Add(int index, std::string_view vowels, NameOf&& nameOf) {
        const TVowelKey::TMatch match = FKey.Match(vowels);
        if (!match.Exact && !match.Prefix && !match.Similar)
            return;
        const TFoundWord word(index, nameOf());
        if (match.Exact)
            FExact.push_back(word);
        if (match.Prefix)
            FPrefix.push_back(word);
        if (match.Similar && !FKey.SimilarIsPrefix())
            FSimilar.push_back(word);
    }

    // The words of `later`, numbered on from `firstIndex`, after these.
    void Append(TVowelGroups&& later, int firstIndex);

    // The lines, pointing into the bytes the names lie in.
    TFindLines LinesPointingIntoNames() &&;

private:
    const TVowelKey FKey;
    // No similar words are kept when they are the prefix group: that group is listed twice.
    TFoundWords FExact, FPrefix, FSimilar;
};
