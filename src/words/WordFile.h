#pragma once
// Whole-file reading and writing shared by the word file and the conversation log.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A file in the sense of the File menu: something that exists and is not a folder.
bool IsExistingFile(const std::filesystem::path& path);

// Throws TFileOpenError when the file exists but cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Makes `bytes` the whole contents of the file at `path` the way TFileSaver does: a failed or
// killed save never destroys the old file. Throws TFileCreateError.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// Splits text into lines as the word file defines them: the text ends at the first NUL; CR LF,
// a lone CR and a lone LF each end a line; a break at the very end starts no empty line.
void SplitLines(std::string_view text, std::vector<std::string_view>& lines);

// The same lines one at a time, for readers that keep no list of them.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view text);
    // The next line, or false when the text is done.
    bool Next(std::string_view& line);

private:
    std::string_view FText;
    size_t FStart = 0;
    size_t FNextCr;
    size_t FNextLf;
};
