#include "core/search/SoundSearchText.h"

#include "core/readings/GuessReading.h"
#include "core/search/SearchModes.h"

std::optional<std::string> SoundSearchReading(int findComboIndex, std::string_view searchText) {
    const TSearchMode* mode = SearchModeAt(findComboIndex);
    if (!mode || !mode->ReadsKanji)
        return std::nullopt;
    return ReadKanjiIn(searchText);
}
