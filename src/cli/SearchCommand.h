#pragma once
// What lopkin-search does once its command line is understood.

#include "cli/TSearchArguments.h"
#include "core/dictionaries/TDictionary.h"
#include "core/files/TFileBytes.h"
#include "core/search/TFindLines.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

// The word files, mapped, in their order. Throws TUsageError for a file that cannot be read.
std::vector<TFileBytes> MapWordFiles(const std::vector<std::filesystem::path>& files);

// Searches `files`, the mapped arguments.Files, or lists their words of a part of speech, and
// prints the lines the result list holds afterwards (CP932), with the long columns when asked
// for, as PrintLines does: nothing when the search leaves the list untouched. Throws
// TUsageError for a TEXT character without a CP932 form, before anything is printed. Kanji in
// TEXT that cannot be read are searched as typed, and `notes` says why in one line. False when
// writing failed.
bool RunSearchCommand(const TSearchArguments& arguments, std::vector<TFileBytes> files,
                      std::ostream& notes, bool visibleControls, std::FILE* out);

// The reference dictionary `dictionaryFile`, opened as the window opens it (its words' traits,
// when it has them, order the rhymes and tell its proper nouns). Throws TUsageError for a file
// that cannot be read; `notes` says in one line why a companion file beside it is not used.
std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dictionaryFile,
                                            std::ostream& notes);

// The header line of `dictionary` and the lines of the search over it. Throws as
// RunSearchCommand does; `textNotes` says what RunSearchCommand's notes say of TEXT.
bool RunDictionarySearch(const TSearchArguments& arguments, const TDictionary& dictionary,
                         std::ostream& textNotes, bool visibleControls, std::FILE* out);

// Each line followed by LF, in UTF-8 or, with `sjis`, as CP932 bytes. With `visibleControls`
// (output to a terminal) control characters are written as escapes; otherwise the bytes go out
// as they are. False when writing failed.
bool PrintLines(const TFindLines& lines, bool sjis, bool visibleControls,
                std::FILE* out);
