/*
 * Converts the memo's text to file bytes and a file's bytes back to paragraphs. The conversions
 * work on bytes in memory, and the two path functions add only the file access.
 */
#include "core/log/LogFile.h"

#include "core/base/LopkinErrors.h"
#include "core/files/WholeFile.h"
#include "core/log/TRtfReader.h"

#include <algorithm>

TCp932Encoding EncodeLogText(std::string_view plainUtf8) {
    std::string text;
    text.reserve(plainUtf8.size() + plainUtf8.size() / 16);
    for (char c : plainUtf8) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    // "a" and "a\n" both give "a\r\n", while empty text stays empty.
    if (!text.empty() && text.back() != '\n')
        text += "\r\n";
    return Utf8ToCp932(text);
}

TCp932Encoding SaveLogFile(const std::filesystem::path& path, std::string_view plainUtf8) {
    TCp932Encoding encoding = EncodeLogText(plainUtf8);
    if (encoding.Ok())
        WriteFileReplacing(path, encoding.Bytes);
    return encoding;
}

TRichText ReadLogBytes(std::string_view bytes) {
    if (TRtfReader::LooksLikeRtf(bytes))
        return TRtfReader::Read(bytes);
    // Plain text ends at a NUL, as a word file does; CR LF, CR and LF each end a line.
    const std::string text = Cp932ToUtf8(bytes.substr(0, bytes.find('\0')));
    TRichText result;
    // Lone CRs are not counted, so this may fall short and the vector then grows.
    result.Paragraphs.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for (size_t start = 0;;) {
        const size_t end = text.find_first_of("\r\n", start);
        TRichParagraph& paragraph = result.Paragraphs.emplace_back();
        // On the last line `end` is npos, and substr cuts the oversized length at the text's end.
        if (end != start)
            paragraph.Runs.push_back({text.substr(start, end - start), {}});
        if (end == std::string::npos)
            break;
        // CR LF must be skipped as one, or "a\r\nb" would gain an empty paragraph.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return result;
}

TRichText ReadLogFile(const std::filesystem::path& path) {
    if (!IsExistingFile(path))
        throw TFileOpenError(path);
    return ReadLogBytes(ReadWholeFile(path));
}
