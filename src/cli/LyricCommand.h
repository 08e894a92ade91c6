#pragma once
// What lopkin-lyric does once its command line is understood.

#include "cli/TLyricArguments.h"

#include <cstdio>
#include <ostream>

// Reads the lyric, marks it and writes it to `out` as asked; a note goes to `messages` when
// MeCab cannot be loaded (only kana are read then). The exit status: 0, or 1 when the output
// cannot be written. Throws TUsageError for a FILE that cannot be read or is no text.
int RunLyricCommand(const TLyricArguments& arguments, std::ostream& messages, std::FILE* out);
