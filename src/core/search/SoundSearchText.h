#pragma once
// What a search looks for: the text as typed, or with its kanji read for a mode that compares
// sounds (TSearchMode::ReadsKanji).

#include "core/search/SearchModes.h"

#include <optional>
#include <string>
#include <string_view>

// The search text of `mode` with its kanji read ("?猫" → "?ﾈｺ"), when that mode reads kanji and
// the kanji could be read; otherwise nullopt, and the text is searched as typed.
std::optional<std::string> SoundSearchReading(TFindMode mode, std::string_view searchText);
