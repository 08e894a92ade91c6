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

} // namespace

void AppendWithVisibleControls(std::string_view text, bool utf8, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A tab only moves to the next column (and --long separates its columns with it).
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            AppendEscape(c, out);
        } else if (utf8 && c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            const auto code = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += HexDigits[code >> 4];
            out += HexDigits[code & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
}
