#include "core/search/SoundSearchText.h"

#include "core/readings/GuessReading.h"
#include "core/search/Searches.h"

std::optional<std::string> SoundSearchReading(int findComboIndex, std::string_view searchText) {
    switch (findComboIndex) {
    case fmVowels:
    case fmEndVowels:
    case fmVowelCount:
    case fmWildcard:
        return ReadKanjiIn(searchText);
    default:
        return std::nullopt;
    }
}
