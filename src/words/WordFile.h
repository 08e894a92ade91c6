#pragma once
// Whole-file reading and writing shared by the word file and the conversation log.

#include <cstdint>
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

// How many LF bytes `text` holds: the number of lines of a CR LF or LF file, to make room for
// them at once.
size_t CountLineFeeds(std::string_view text);

// The same lines one at a time, for readers that keep no list of them. A word file holds three
// lines of a few bytes for every word, so the breaks are found 64 bytes at a time: one look at
// a block tells where every CR, LF and NUL in it lies, and a line costs a step to the next.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view text);
    // The next line, or false when the text is done.
    bool Next(std::string_view& line) {
        if (FStart >= FEnd)
            return false;
        while (FBreaks == 0)
            if (!NextBlock()) {
                line = FText.substr(FStart, FEnd - FStart);
                FStart = FEnd;
                return true;
            }
        const size_t end = FBlock + static_cast<size_t>(__builtin_ctzll(FBreaks));
        if (FText[end] == '\0') { // the text ends here
            FEnd = end;
            FBreaks = 0;
            if (FStart >= FEnd)
                return false;
        }
        line = FText.substr(FStart, end - FStart);
        size_t next = end + 1;
        if (FText[end] == '\r' && next < FEnd && FText[next] == '\n')
            ++next;
        FStart = next;
        DropBreaksBefore(next);
        return true;
    }

private:
    // Moves to the next block holding any of the text; false at the end of the text.
    bool NextBlock();
    void DropBreaksBefore(size_t pos) {
        const size_t skip = pos - FBlock;
        FBreaks = skip >= 64 ? 0 : FBreaks & (~uint64_t{0} << skip);
    }

    std::string_view FText;
    size_t FStart = 0;
    size_t FEnd;        // the end of the text: its size, or the first NUL once seen
    size_t FBlock = 0;  // where the block of 64 bytes under look starts
    uint64_t FBreaks;   // a bit for every CR, LF or NUL of the block not yet passed
};
