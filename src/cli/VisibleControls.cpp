/*
 * Rewrites control characters as backslash escapes so that they show up as text. Both public
 * functions go byte by byte and share one test and one escape writer; only the one that returns a
 * new string also looks a byte ahead, for the two-byte UTF-8 form of a C1 control. A backslash
 * already in the text is copied as it is.
 */
#include "cli/VisibleControls.h"

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendEscape(unsigned char c, std::string& out) {
    switch (c) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\n': out += "\\n"; return;
    case '\v': out += "\\v"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default:
        out += "\\x";
        out += HexDigits[c >> 4];
        out += HexDigits[c & 0xF];
    }
}

// A tab only moves to the next column (and --long separates its columns with it).
bool IsC0Control(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

} // namespace

std::string WithVisibleControls(std::string_view text) {
    std::string visible;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // After the last byte this is 0, which fails the range test below, so a trailing 0xC2 is
        // copied unchanged.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        // A C1 control is 0xC2 followed by 0x80-0x9F in UTF-8.
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            visible += "\\u00";
            visible += HexDigits[next >> 4];
            visible += HexDigits[next & 0xF];
            ++at;
        } else if (IsC0Control(c)) {
            AppendEscape(c, visible);
        } else {
            visible += text[at];
        }
    }
    return visible;
}

void AppendWithVisibleControls(std::string_view text, std::string& out) {
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsC0Control(c))
            AppendEscape(c, out);
        else
            out += byte;
    }
}
