#pragma once
// Character-level routines over CP932 byte strings.

#include <string>
#include <string_view>

#include "core/text/Cp932Codec.h"
#include "core/text/SjisChars.h"

// The half-width spelling of the two-byte character `lead trail`, when it is a full-width kana,
// the long-vowel mark, a voicing mark or the full-width blank; empty otherwise.
// (ガ → ｶﾞ, ぱ → ﾊﾟ, ヴ → ｳﾞ, ゐ → ｲ, ヶ → ｹ, the full-width blank → a blank.)
std::string_view HalfWidthKanaOf(unsigned char lead, unsigned char trail);

// Brings every kana of `s` to half-width katakana; everything else is kept as it is.
std::string ToHalfWidthKana(std::string_view s);

// A search text as ToHalfWidthKana brings it, with each full-width question mark as "?" too: an
// input method in hiragana mode types ？ where the wildcard search means "?". Readings never
// go through this; a ？ in one stays a character of its own.
std::string ToHalfWidthSearchText(std::string_view s);

// Kana as an input method gives them (UTF-8), in CP932 for the two conversions here: ゔ, ゕ and
// ゖ, which CP932 lacks, come as the katakana ヴ, ヵ and ヶ of the same sound, so they reach
// ｳﾞ, ｶ and ｹ. Any other character without a CP932 form is reported as Utf8ToCp932 reports it.
TCp932Encoding KanaToCp932(std::string_view utf8);

// Brings every kana of `s` to full-width katakana: hiragana become katakana, half-width kana
// (with their voicing marks) become full-width ones. Everything else is kept as it is.
std::string ToFullWidthKatakana(std::string_view s);

// The part of `field` before its first CR, LF or NUL (all of it when it has none): what a
// single-line field keeps of a text put into it. No byte of a two-byte character is one of the
// three, so the cut never splits a character.
std::string_view FirstLineOf(std::string_view field);

// Equality that ignores letter case the way the Japanese Windows locale does: ASCII letters
// and the full-width Latin, Greek and Cyrillic letters fold; every other byte must match.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// The text with its letters folded as SameTextIgnoringCase folds them: two texts are the same
// ignoring case exactly when their folded forms are equal byte for byte.
std::string FoldCase(std::string_view s);
