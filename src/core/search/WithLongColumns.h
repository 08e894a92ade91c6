#pragma once
// The long form of a result list, for a reader who wants to see why each word was found.

#include "core/search/TFindLines.h"
#include "core/words/TTangoList.h"

// Each word's line followed by a tab, its reading, a tab, its vowels, a tab and its label, so a
// script can see why a word was found. Headers and none lines stay as they are.
TFindLines WithLongColumns(const TTangoList& list, const TFindLines& lines);
