#pragma once
// What a search looks for: the text as typed, or read for a mode that compares sounds
// (TSearchMode::ReadsKanji): its kanji read, or romaji read as kana.

#include "core/search/SearchModes.h"

#include <optional>
#include <string>
#include <string_view>

// The search text of `mode` as the search hears it, when that mode reads kanji: a text of Latin
// letters alone is romaji ("sekai" → "ｾｶｲ"); any other has its kanji read ("?猫" → "?ﾈｺ").
// nullopt when the mode keeps the text as typed, when the text has nothing to read (kana alone),
// or when it could not be read: the text is then searched as typed.
std::optional<std::string> SoundSearchReading(TFindMode mode, std::string_view searchText);
