#pragma once
// The rabbit's sentences ("話す") and one-word remarks ("一言"), as CP932 lines for the log.
// Each is written after an empty line; these functions only make the line.

#include "core/base/TRandom.h"
#include "core/words/TTangoList.h"

#include <functional>
#include <string>

// One sentence from one of eight templates, its slots filled by PickTango from left to right.
std::string MakeSentence(const TTangoList& List, TRandom& random,
                         const std::function<void()>& letEventsRun);

// A remark on a random word ("…"って素敵！), eight times in nine; otherwise a question about a
// made-up word ("…" って知ってる？), asked with a label no word is given.
std::string MakeOneWordRemark(const TTangoList& List, TRandom& random,
                              const std::function<void()>& letEventsRun);
