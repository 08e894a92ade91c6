#pragma once
// Any other text (UTF-8 or Shift-JIS): MeCab reads it, and its nouns, verbs and adjectives
// become words in their base form (食べた → 食べる) with the base form's reading.

#include "cli/ImportSource.h"

// False, with nothing read, when MeCab or its dictionary cannot be loaded.
bool ImportText(TImportSource& source);
