#pragma once
// What the command-line tools ask of a FILE or SOURCE before they open it.

#include <filesystem>
#include <string_view>

// Throws TUsageError ("cannot read "FILE"…", saying when it is missing or a folder) unless
// `file` is a regular file. Only its status is
// looked at: a named pipe or a device would hold the program in open(), or change as it is read.
void CheckRegularFile(const std::filesystem::path& file);

// Throws TUsageError ("FILE" is not a text…) when `bytes`, the start of the file, do not look
// like a text (LooksLikeText): a binary file given by mistake is refused before any work.
void CheckLooksLikeText(const std::filesystem::path& file, std::string_view bytes);
