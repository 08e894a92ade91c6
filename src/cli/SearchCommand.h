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
#include <string>
#include <vector>

// The word files, mapped, in their order. Throws TUsageError for a file that cannot be read.
std::vector<TFileBytes> MapWordFiles(const std::vector<std::filesystem::path>& files);

// TEXT as the searches take it: in CP932 as typed, and what the sound searches compare (its
// kanji or romaji read). Read once, for the files and every dictionary alike.
struct TCommandText {
    std::string Typed;
    std::string Compared;
};
// Throws TUsageError for a TEXT character without a CP932 form. Kanji or romaji in TEXT that
// cannot be read are searched as typed, and `notes` says why in one line. Empty for a listing
// by part of speech, which has no TEXT.
TCommandText ReadCommandText(const TSearchArguments& arguments, std::ostream& notes);

// Searches `files`, the mapped arguments.Files, for `text`, or lists their words of a part of
// speech, and prints the lines the result list holds afterwards (CP932), with the long columns
// when asked for, as PrintLines does: nothing when the search leaves the list untouched. False
// when writing failed.
bool RunSearchCommand(const TSearchArguments& arguments, const TCommandText& text,
                      std::vector<TFileBytes> files, bool visibleControls, std::FILE* out);

// The reference dictionary `dictionaryFile`, opened as the window opens it (its words' traits,
// when it has them, order the rhymes and tell its proper nouns). Throws TUsageError for a file
// that cannot be read; `notes` says in one line why a companion file beside it is not used.
std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dictionaryFile,
                                            std::ostream& notes);

// The header line of `dictionary` and the lines of the search over it for `text`. False when
// writing failed.
bool RunDictionarySearch(const TSearchArguments& arguments, const TCommandText& text,
                         const TDictionary& dictionary, bool visibleControls, std::FILE* out);

// Each line followed by LF, in UTF-8 or, with `sjis`, as CP932 bytes. With `visibleControls`
// (output to a terminal) control characters are written as escapes; otherwise the bytes go out
// as they are. False when writing failed.
bool PrintLines(const TFindLines& lines, bool sjis, bool visibleControls,
                std::FILE* out);
