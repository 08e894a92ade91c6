#pragma once
// Whole files read and written at once: the word files and the conversation log.

#include <filesystem>
#include <string>
#include <string_view>

// A file in the sense of the File menu: something that exists and is not a folder.
bool IsExistingFile(const std::filesystem::path& path);

// Throws TFileOpenError when the file exists but cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Makes `bytes` the whole contents of the file at `path` the way TFileSaver does: a failed or
// killed save never destroys the old file. Throws TFileCreateError.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);
