#include "core/search/SoundSearchText.h"

#include "core/readings/GuessReading.h"

std::optional<std::string> SoundSearchReading(TFindMode mode, std::string_view searchText) {
    if (!SearchModeAt(mode).ReadsKanji)
        return std::nullopt;
    return ReadKanjiIn(searchText);
}
