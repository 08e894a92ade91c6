#pragma once
// What lopkin-search does once its command line is understood.

#include "cli/TSearchArguments.h"

#include <string>

// Loads every file, runs the search or listing, and gives what to print: the result list's
// lines, each ending in LF, in UTF-8 (or CP932 with --sjis). Nothing when the search leaves the
// list untouched. Throws TUsageError for a file that cannot be read or a TEXT character without
// a CP932 form, before anything is printed.
std::string RunSearchCommand(const TSearchArguments& arguments);
