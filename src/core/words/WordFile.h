#pragma once
// The word file: three lines a word (name, reading, part-of-speech label), each ended by CR LF,
// in CP932. Reading keeps whatever a file holds (any line breaks, a last word cut short);
// writing gives exactly that layout or nothing.

#include "core/words/TTangoList.h"

#include <filesystem>
#include <string>

// The words of the file at `path` in place of the list's. A missing file (or folder) leaves the
// list as it was; an unreadable one throws TFileOpenError.
void LoadWordFile(TTangoList& words, const std::filesystem::path& path);
// The words of the file at `path` after the list's, with the same rules.
void AppendWordFile(TTangoList& words, const std::filesystem::path& path);
// The words of a word file already read after the list's; `path` names it in the error of a
// damaged file.
void AppendWordFileText(TTangoList& words, std::string fileText, const std::filesystem::path& path);

// The bytes of the list as a word file. A field holding CR, LF or NUL would split or cut its
// line, so the list is refused with TUnstorableWordError naming the first such field.
std::string WordFileText(const TTangoList& words);
// Throws what WordFileText throws before anything is written, and TFileCreateError; an existing
// file is replaced only once the new one is written.
void SaveWordFile(const TTangoList& words, const std::filesystem::path& path);
