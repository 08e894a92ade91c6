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

std::string WithVisibleControls(std::string_view text) {
    std::string visible;
    AppendWithVisibleControls(text, visible);
    return visible;
}

void AppendWithVisibleControls(std::string_view text, std::string& out) {
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        // A tab only moves to the next column (and --long separates its columns with it).
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            AppendEscape(c, out);
        else
            out += byte;
    }
}
