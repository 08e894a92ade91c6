#pragma once
// The vowel search's key and which of its groups a word joins, for the search over a list and
// the search straight over word files alike.

#include <algorithm>
#include <string>
#include <string_view>

// How many letters in the same places make a word similar in the vowel search, for a key of
// `keyLength` letters.
int SimilarThreshold(int keyLength);

class TVowelKey {
public:
    explicit TVowelKey(std::string_view searchText);

    struct TMatch {
        bool Exact;   // the same vowels
        bool Prefix;  // agreement up to the end of the shorter of the two
        bool Similar; // enough vowels in the same places
    };

    // The groups of a word of vowel string `vowels`. Asked for every word of two million, so it
    // stays in the header to be inlined.
    TMatch Match(std::string_view vowels) const {
        const std::string_view key = FLetters;
        const size_t m = std::min(vowels.size(), key.size());
        size_t agreement = 0;
        for (size_t p = 0; p < m; ++p)
            agreement += vowels[p] == key[p];
        // An empty string agrees with all.
        return {vowels == key, agreement == m, static_cast<int>(agreement) >= FThreshold};
    }

    // Whether every word is both similar and agrees up to the end of the shorter: an empty key
    // agrees with all.
    bool SimilarIsPrefix() const { return FLetters.empty(); }

private:
    const std::string FLetters;
    const int FThreshold;
};
