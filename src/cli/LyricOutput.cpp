/*
 * Builds the printed forms of a marked lyric as one string: tab-separated lines for reading, or
 * JSON. Spans count characters while the text is held in UTF-8 bytes, so the line form walks the
 * text to find where each bracket goes. The JSON passes the character positions on unchanged.
 * Groups are printed from 1 in the line form but as stored, from 0, in the JSON.
 */
#include "cli/LyricOutput.h"

#include "cli/VisibleControls.h"
#include "core/text/Utf8Chars.h"

#include <cstdio>

namespace {

// The byte where character `chars` of `text` starts, from `at`, the byte of character
// `atChars`.
size_t ByteOfCharacter(std::string_view text, size_t at, int atChars, int chars) {
    for (; atChars < chars && at < text.size(); ++atChars)
        at += CharacterSize(static_cast<unsigned char>(text[at]));
    // A character cut short at the end of the text would carry `at` past it; the limit keeps the
    // substr calls in range.
    return std::min(at, text.size());
}

void AppendText(std::string_view text, bool terminal, std::string& out) {
    if (terminal)
        AppendWithVisibleControls(text, out);
    else
        out += text;
}

// The inner spans must come in order and not overlap, since the walk only goes forward from what
// is already copied. In "あかい" a span with Start 1, Length 1 and Group 0 covers bytes 3 to 6 and
// gives "あ[か|1]い".
void AppendMarkedText(const TLyricLine& line, bool terminal, std::string& out) {
    const std::string_view text = line.Text;
    size_t copied = 0;
    int copiedChars = 0;
    for (const TLyricSpan& span : line.Spans) {
        if (span.Kind != lsInner)
            continue;
        const size_t start = ByteOfCharacter(text, copied, copiedChars, span.Start);
        const size_t end = ByteOfCharacter(text, start, span.Start, span.Start + span.Length);
        AppendText(text.substr(copied, start - copied), terminal, out);
        out += '[';
        AppendText(text.substr(start, end - start), terminal, out);
        out += '|' + std::to_string(span.Group + 1) + ']';
        // These two name the same place, in bytes and in characters, and must move together.
        copied = end;
        copiedChars = span.Start + span.Length;
    }
    AppendText(text.substr(copied), terminal, out);
}

void AppendJsonString(std::string_view text, std::string& out) {
    out += '"';
    for (const char byte : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not pass for control characters; they are
        // copied as they are.
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += byte;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", c);
            out += escape;
        } else {
            out += byte;
        }
    }
    out += '"';
}

void AppendJsonSpan(const TLyricSpan& span, std::string& out) {
    out += "{\"kind\":";
    out += span.Kind == lsEnd ? "\"end\"" : "\"inner\"";
    out += ",\"start\":" + std::to_string(span.Start);
    out += ",\"length\":" + std::to_string(span.Length);
    out += ",\"group\":" + std::to_string(span.Group);
    out += ",\"strength\":" + std::to_string(span.Strength) + '}';
}

void AppendJsonLine(const TLyricLine& line, std::string& out) {
    out += "{\"text\":";
    AppendJsonString(line.Text, out);
    out += ",\"blank\":";
    out += line.Blank ? "true" : "false";
    out += ",\"reading\":";
    AppendJsonString(line.Reading, out);
    out += ",\"vowels\":";
    AppendJsonString(line.Vowels, out);
    out += ",\"morae\":" + std::to_string(line.Morae());
    out += ",\"end\":";
    AppendJsonString(line.EndLetter, out);
    out += ",\"spans\":[";
    for (size_t i = 0; i < line.Spans.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonSpan(line.Spans[i], out);
    }
    out += "]}";
}

} // namespace

std::string LyricLinesText(const std::vector<TLyricLine>& lines, bool terminal) {
    std::string out;
    for (const TLyricLine& line : lines) {
        // A blank line still gets its line feed, so output line n is lyric line n.
        if (!line.Blank) {
            out += line.EndLetter + '\t' + std::to_string(line.Morae()) + '\t' + line.Vowels + '\t';
            AppendMarkedText(line, terminal, out);
        }
        out += '\n';
    }
    return out;
}

std::string LyricJson(const TLyricMarker& marker, int window) {
    std::string out = "{\"window\":" + std::to_string(window) + ",\"scheme\":";
    AppendJsonString(marker.Scheme(), out);
    out += ",\"lines\":[";
    const std::vector<TLyricLine>& lines = marker.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // The comma goes before each line but the first, as JSON allows none after the last.
        out += i == 0 ? "\n" : ",\n";
        AppendJsonLine(lines[i], out);
    }
    out += "\n]}\n";
    return out;
}
