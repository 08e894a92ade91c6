#pragma once
// The rabbit's haiku: three phrases of five, seven and five morae, each a registered word topped
// up with a fixed ending, or a made-up word when none fits.

#include "core/base/TRandom.h"
#include "core/words/TTangoList.h"

#include <array>
#include <string>

// Four rows of two: the endings of row d (index 2d and 2d + 1) add d morae.
extern const std::array<std::string, 8> HaikuEndings;

// Draws are bounded so that a list where few words fit cannot freeze the window for long.
constexpr int HaikuDrawLimit = 10000;

// One phrase of n morae (counted as the letters of the reading's vowel string), or a made-up
// word of n characters after HaikuDrawLimit draws that did not fit.
std::string MakeHaikuPhrase(const TTangoList& List, int n, TRandom& random);

// The whole haiku line: phrases of 5, 7 and 5 morae joined by full-width blanks.
std::string MakeHaiku(const TTangoList& List, TRandom& random);
