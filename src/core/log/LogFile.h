#pragma once
// The conversation log as a file: saved as plain Shift-JIS text with CR LF, opened as Rich Text
// Format when it is that, otherwise as plain Shift-JIS text.

#include "core/log/TRichText.h"
#include "core/text/Cp932Codec.h"

#include <filesystem>
#include <string_view>

// The memo's plain text (UTF-8, paragraphs separated by "\n") as the file's bytes: every line
// ended by CR LF. The empty paragraph after a final line break is no line of its own.
// A character without a CP932 form is named in Unencodable, and Bytes stays empty.
TCp932Encoding EncodeLogText(std::string_view plainUtf8);

// Writes the log only when all of it can be stored; otherwise the file is left untouched and
// the result names the character. An existing file is replaced only once the new one is
// written. Throws TFileCreateError.
TCp932Encoding SaveLogFile(const std::filesystem::path& path, std::string_view plainUtf8);

// A log file's contents as formatted text.
TRichText ReadLogBytes(std::string_view bytes);

// Throws TFileOpenError when the file cannot be read.
TRichText ReadLogFile(const std::filesystem::path& path);
