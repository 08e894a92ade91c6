#pragma once
// How much text a result list will hold, so its lines are reserved at once: lists run to
// millions of lines.

#include "core/search/TFindLines.h"
#include "core/words/TTangoList.h"

#include <cstddef>
#include <vector>

// Room for a few header and none lines besides the words' texts.
constexpr size_t HeaderBytes = 256;

// The bytes of the names of the words `indexes`.
size_t NameBytes(const TTangoList& list, const std::vector<int>& indexes);
// The bytes of the names of words found over word files.
size_t NameBytes(const TFoundWords& words);
