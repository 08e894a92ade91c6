#pragma once
// What lopkin-search does once its command line is understood.

#include "cli/TSearchArguments.h"
#include "core/search/TFindLines.h"

#include <cstdio>
#include <ostream>

// Searches every file, or lists its words of a part of speech, and prints the lines the result
// list holds afterwards (CP932), with the long columns when asked for, as PrintLines does:
// nothing when the search leaves the list untouched. Throws TUsageError for a file that cannot
// be read or a TEXT character without a CP932 form, before anything is printed. Kanji in TEXT
// that cannot be read are searched as typed, and `notes` says why in one line. False when
// writing failed.
bool RunSearchCommand(const TSearchArguments& arguments, std::ostream& notes,
                      bool visibleControls, std::FILE* out);

// The header line of the reference dictionary `dictionaryFile` and the lines of the search over
// it, opened as the window opens it (its words' traits, when it has them, order the rhymes and
// tell its proper nouns). Throws as RunSearchCommand does; `notes` says in one line why a
// companion file beside it is not used, `textNotes` what RunSearchCommand's notes say of TEXT.
bool RunDictionarySearch(const TSearchArguments& arguments,
                         const std::filesystem::path& dictionaryFile, std::ostream& notes,
                         std::ostream& textNotes, bool visibleControls, std::FILE* out);

// Each line followed by LF, in UTF-8 or, with `sjis`, as CP932 bytes. With `visibleControls`
// (output to a terminal) control characters are written as escapes; otherwise the bytes go out
// as they are. False when writing failed.
bool PrintLines(const TFindLines& lines, bool sjis, bool visibleControls,
                std::FILE* out);
