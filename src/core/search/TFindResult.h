#pragma once
// What a search makes of the search tab's result list.

#include "core/search/TFindLines.h"

#include <optional>

// The result list's new lines. nullopt: the list is left as it was (most searches do that on an
// empty word list). No lines: the list is emptied.
using TFindResult = std::optional<TFindLines>;
