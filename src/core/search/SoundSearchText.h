#pragma once
// What a search looks for. The sound searches compare vowels, and kanji have none until they are
// read: 猫 would otherwise search for a word without vowels. The general search looks for names
// and keeps the text as typed.

#include <optional>
#include <string>
#include <string_view>

// The search text of the selector's item `findComboIndex` with its kanji read ("?猫" → "?ﾈｺ"),
// when that mode compares sounds and the kanji could be read; otherwise nullopt, and the text is
// searched as typed.
std::optional<std::string> SoundSearchReading(int findComboIndex, std::string_view searchText);
