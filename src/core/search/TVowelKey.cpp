/*
 * Turns the search text into vowel letters and fixes, by their count, how many must agree for
 * similarity.
 */
#include "core/search/TVowelKey.h"

#include "core/search/KanaToVowels.h"

TVowelKey::TVowelKey(std::string_view searchText)
    : FLetters(KanaToVowels(searchText)),
      FThreshold(SimilarThreshold(static_cast<int>(FLetters.size()))) {}

int SimilarThreshold(int keyLength) {
    if (keyLength <= 2)
        return keyLength;
    if (keyLength == 3)
        return 2;
    // Rounds down: 7 letters need 3.
    return keyLength / 2;
}
