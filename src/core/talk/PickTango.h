#pragma once
// Choosing words for the rabbit: a registered word of a part of speech, or a made-up one.

#include "core/base/TRandom.h"
#include "core/words/TTangoList.h"

#include <functional>
#include <string>
#include <string_view>

// The alphabet of made-up words: 70 full-width katakana, then 8 that never start a word
// (ェ stands twice in the tail, so it comes up twice as often as the others there).
extern const std::string RandomKanaBody;
extern const std::string RandomKanaTail;

// n full-width katakana (2 × n bytes) drawn from RandomKanaBody and RandomKanaTail, never
// starting with a tail character; empty for n ≤ 0.
std::string MakeRandomKana(int n, TRandom& random);

// The name of a random word labelled exactly `Hinsi` (byte for byte), or a made-up word of 1 to
// 4 katakana when no word carries that label. One verb slot in ten asks for a noun and adds
// "する". `letEventsRun` is called before each look at the list, so that the window stays alive;
// the list may change then, but never between the look and the draw.
std::string PickTango(const TTangoList& List, std::string_view Hinsi, TRandom& random,
                      const std::function<void()>& letEventsRun);
