#include "core/search/TVowelKey.h"

#include "core/search/KanaToVowels.h"
#include "core/search/ListSearches.h"

TVowelKey::TVowelKey(std::string_view searchText)
    : FLetters(KanaToVowels(searchText)),
      FThreshold(SimilarThreshold(static_cast<int>(FLetters.size()))) {}
