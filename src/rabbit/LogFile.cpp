/*
 * Converts the log between UTF-8 text and the bytes of a file. Saving encodes the whole text
 * before it touches the file, while reading looks at the content to choose between RTF and plain
 * text and gives a TRichText either way.
 */
#include "rabbit/LogFile.h"

#include "rabbit/TRtfReader.h"
#include "words/LopkinErrors.h"
#include "words/WordFile.h"

// Expects bare LF breaks: "a\nb" becomes "a\r\nb\r\n", while empty text stays empty.
TCp932Encoding EncodeLogText(std::string_view plainUtf8) {
    std::string text;
    text.reserve(plainUtf8.size() + plainUtf8.size() / 16);
    for (char c : plainUtf8) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    if (!text.empty() && text.back() != '\n')
        text += "\r\n";
    return Utf8ToCp932(text);
}

TCp932Encoding SaveLogFile(const std::filesystem::path& path, std::string_view plainUtf8) {
    TCp932Encoding encoding = EncodeLogText(plainUtf8);
    // A failed encoding leaves the file untouched and goes back to the caller, who can name the
    // character.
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
    // Even empty text has one paragraph, so back() below is valid; "a\r\n" gives two, the second
    // empty.
    result.Paragraphs.emplace_back();
    for (size_t pos = 0; pos < text.size(); ++pos) {
        // Going byte by byte is enough, since no byte of a multibyte UTF-8 character equals CR or
        // LF.
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                ++pos;
            result.Paragraphs.emplace_back();
            continue;
        }
        std::vector<TRichRun>& runs = result.Paragraphs.back().Runs;
        if (runs.empty())
            runs.emplace_back();
        runs.back().Text += c;
    }
    return result;
}

TRichText ReadLogFile(const std::filesystem::path& path) {
    if (!IsExistingFile(path))
        throw TFileOpenError(path);
    return ReadLogBytes(ReadWholeFile(path));
}
