#pragma once
// Conversion between the program's CP932 byte strings and UTF-8.
// Word text lives as CP932 bytes everywhere in the core; these two functions are the only way
// across, used at the edges (the window, the command line, log files).

#include <cstddef>
#include <string>
#include <string_view>

struct TCp932Encoding {
    std::string Bytes;       // the CP932 text, complete only when Ok()
    std::string Unencodable; // the first character (UTF-8) that has no CP932 form
    bool Ok() const { return Unencodable.empty(); }
};

// Never substitutes "?": a character without a CP932 form is reported and Bytes is left empty.
TCp932Encoding Utf8ToCp932(std::string_view utf8);

// Bytes that are not CP932 (a damaged file) are shown as U+FFFD; the stored bytes stay as they are.
std::string Cp932ToUtf8(std::string_view cp932);

// Cp932ToUtf8 onto the end of `utf8`, for callers that convert many lines into one buffer.
void AppendCp932ToUtf8(std::string_view cp932, std::string& utf8);

// The room Cp932ToUtf8 of `cp932Bytes` bytes may take while it is written: never more than three
// UTF-8 bytes for one CP932 byte (U+FFFD for a damaged one), and one byte to spare, as every
// character is copied as a whole slot of four.
constexpr size_t Cp932ToUtf8Room(size_t cp932Bytes) {
    return cp932Bytes * 3 + 1;
}
// Cp932ToUtf8 into memory of the caller's with Cp932ToUtf8Room(cp932.size()) bytes at `out`:
// returns the end of what it wrote. For a printer of millions of short lines, which would
// otherwise grow and cut back its string for every one.
char* WriteCp932AsUtf8(std::string_view cp932, char* out);
