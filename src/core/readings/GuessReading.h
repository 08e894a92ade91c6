#pragma once
// Readings for written forms that came without one: a pasted name, a name typed without an
// input method, kanji in a sound search. MeCab reads them; a reading the user typed always wins,
// so callers use a guess only where there is nothing better.

#include "core/readings/TMecabModel.h"

#include <optional>
#include <string>
#include <string_view>

// True for a kanji of CP932 (the iteration mark 々 and 〆 〇 included): the characters only a
// dictionary can read.
bool IsKanjiChar(unsigned char lead, unsigned char trail);
bool HoldsKanji(std::string_view cp932);

// The reading of one word MeCab found in a text, `surfaceCp932` being its written form, in
// half-width katakana CP932: a word with kanji as the dictionary reads it (nullopt for one it
// does not hold), any other its kana as written, "" for one without kana (Latin letters, digits,
// symbols).
std::optional<std::string> MorphemeReading(const TMorpheme& morpheme, std::string_view surfaceCp932);

// The reading of a whole text (CP932) in half-width katakana CP932, the form of every stored
// reading. Kana are kept as written, in their half-width spelling; kanji and words mixing kanji
// and kana are read by MeCab; ASCII, digits and symbols add nothing. No guess (nullopt) when a
// kanji is left unread, when nothing in the text has a reading, or when MeCab is not there.
std::optional<std::string> GuessReading(std::string_view cp932);

// The text with each word that holds kanji replaced by its reading, everything else kept byte
// for byte ("?猫" → "?ﾈｺ"), for the sound searches. No guess (nullopt) when the text holds no
// kanji, when one is left unread, or when MeCab is not there.
std::optional<std::string> ReadKanjiIn(std::string_view cp932);

// The reading MeCab gives the text (CP932) parsed alone, when it reads it as one word it knows;
// nullopt when the text splits into several, or MeCab is not there.
std::optional<std::string> WordReading(std::string_view cp932);

// The reading of an input-method commit, given the kana captured while it was composed (the
// text as typed, half-width CP932). Those kana are the user's own and stay, except where they
// are a proper prefix of the guessed reading of a commit that holds kanji: the user picked a
// prediction longer than what was typed (とうきょう → 東京駅), and the guess reads all of it.
std::string CommitReading(std::string_view committedCp932, std::string_view capturedKana);

// The reading column of a dictionary entry in half-width katakana CP932; nullopt when it is
// missing or not all kana.
std::optional<std::string> DictionaryReading(std::string_view readingUtf8);
