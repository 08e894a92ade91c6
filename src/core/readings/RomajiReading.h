#pragma once
// Romaji read as kana, for a sound search typed without an input method: `sekai` has no vowel
// sound as letters, ｾｶｲ does. Both common spellings are read (Hepburn shi, chi, tsu, fu, ji and
// kunrei si, ti, tu, hu, zi), as written: long vowels are the vowels typed (`tokyo` ﾄｷｮ,
// `toukyou` ﾄｳｷｮｳ, `ra-men` ﾗｰﾒﾝ), since that is how the user wants them heard.

#include <optional>
#include <string>
#include <string_view>

// Whether `text` is made of ASCII letters alone, with hyphens and apostrophes, and holds at
// least one letter: the texts a sound search reads as romaji.
bool IsLatinLettersOnly(std::string_view text);

// The reading of romaji `text` in half-width katakana CP932, the form of every stored reading
// ("kitte" → ｷｯﾃ, "kon'ya" → ｺﾝﾔ). Letters of either case; a hyphen is the long-vowel mark ｰ;
// an apostrophe only parts syllables (n'a is ﾝｱ, na is ﾅ). nullopt when the text is not
// IsLatinLettersOnly, or when some of its letters spell no kana ("xyz", "ca").
std::optional<std::string> RomajiReading(std::string_view text);
