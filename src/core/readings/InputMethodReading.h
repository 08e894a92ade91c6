#pragma once
// Which reading an input-method commit in the name field gets. The input method hands the field
// preedit updates and then a commit. The reading of a commit is the commit itself when it is all
// kana; after a kana-to-kanji conversion it is the last all-kana preedit since the previous
// commit (the text as typed, before converting), or the guessed reading of the commit when what
// was typed is only its start (a picked prediction). Texts come as the input method gives them,
// in UTF-8.

#include <string>
#include <string_view>

// Whether the text is kana alone, in any of their widths and scripts: such a preedit is the
// user's typing, not yet converted.
bool IsAllKana(std::string_view utf8);

// The reading of `commit`, given the last all-kana preedit since the previous commit (empty:
// none), in half-width katakana CP932 as every stored reading; empty when it is not known.
std::string InputMethodReading(std::string_view commit, std::string_view kanaPreedit);
