/*
 * Picks how a search text is read for its mode: left as typed, as romaji, or by its kanji.
 */
#include "core/search/SoundSearchText.h"

#include "core/readings/GuessReading.h"
#include "core/readings/RomajiReading.h"

std::optional<std::string> SoundSearchReading(TFindMode mode, std::string_view searchText) {
    if (!SearchModeAt(mode).ReadsKanji)
        return std::nullopt;
    if (IsLatinLettersOnly(searchText))
        return RomajiReading(searchText);
    return ReadKanjiIn(searchText);
}
