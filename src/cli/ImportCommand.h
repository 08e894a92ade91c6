#pragma once
// What lopkin-import does once its command line is understood.

#include "cli/TImportArguments.h"

#include <ostream>

// Reads every source in order and writes one word file; the summary and every damaged line go
// to `messages`. The exit status: 0, or 1 when the word file cannot be written or a text cannot
// be read for want of MeCab (nothing is written then). Throws TUsageError for a SOURCE that
// cannot be read, before anything is done.
int RunImportCommand(const TImportArguments& arguments, std::ostream& messages);
