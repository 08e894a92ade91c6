#pragma once
// Vowel transcription: a reading becomes one letter per mora, from a i u e o, t (small tsu),
// n (syllabic n) and "?". Every sound search and the haiku's mora count rest on it.

#include <array>
#include <string>
#include <string_view>

extern const std::array<std::string_view, 7> VowelLetters;

// Seven rows of twelve bytes; the row a byte first stands in is the index of its letter.
// Blanks fill the empty cells.
extern const std::string_view KanaVowelTable;

// Small kana replace the letter before them instead of adding one.
extern const std::string_view SmallKana;

// Kana in any form count: full-width katakana and hiragana are read as their half-width
// spelling, so ネコ, ねこ and ﾈｺ all give "eo". Other two-byte characters give nothing.
std::string KanaToVowels(std::string_view reading);

// KanaToVowels for many readings at once: appends the vowel string of `reading` to `vowels`
// without touching what is already there, so a search can keep every word's letters in one
// buffer instead of one string per word.
void AppendVowels(std::string_view reading, std::string& vowels);

// AppendVowels into memory of the caller's: writes the letters at `out`, which has room for
// at least as many letters as `reading` has bytes (never more are written), and returns their
// end.
char* WriteVowels(std::string_view reading, char* out);
