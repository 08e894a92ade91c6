#pragma once
// What lopkin-search does once its command line is understood.

#include "cli/TSearchArguments.h"
#include "core/search/TFindLines.h"

#include <cstdio>
#include <ostream>

// Loads every file and runs the search or listing: the lines the result list holds afterwards
// (CP932), with the long columns when asked for. None when the search leaves the list untouched.
// Throws TUsageError for a file that cannot be read or a TEXT character without a CP932 form,
// before anything is printed. Kanji in TEXT that cannot be read are searched as typed, and
// `notes` says why in one line.
TFindLines RunSearchCommand(const TSearchArguments& arguments, std::ostream& notes);

// Each line followed by LF, in UTF-8 or, with `sjis`, as CP932 bytes. With `visibleControls`
// (output to a terminal) control characters are written as escapes; otherwise the bytes go out
// as they are. False when writing failed.
bool PrintLines(const TFindLines& lines, bool sjis, bool visibleControls,
                std::FILE* out);
