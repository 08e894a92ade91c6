#include "core/text/TextEncoding.h"

#include "core/text/Cp932Codec.h"
#include "core/text/TIconv.h"

#include <algorithm>

namespace {

// The most bytes of a text looked at together to tell whether they decode.
constexpr size_t Stretch = 256;

bool DecodesAsText(std::string_view bytes, TIconv& fromEucJp, std::string& converted) {
    // Cp932ToUtf8 shows a byte that is not CP932 as U+FFFD, which CP932 itself cannot hold.
    if (IsUtf8(bytes) || Cp932ToUtf8(bytes).find("\uFFFD") == std::string::npos)
        return true;
    size_t consumed = 0;
    return fromEucJp.Convert(bytes, converted, consumed);
}

// A stretch is cut at fixed places, through a character as often as not: it decodes when it
// does without up to three bytes at either end.
bool StretchDecodes(std::string_view stretch, TIconv& fromEucJp, std::string& converted) {
    for (size_t front = 0; front <= 3; ++front)
        for (size_t back = 0; back <= 3 && front + back < stretch.size(); ++back)
            if (DecodesAsText(stretch.substr(front, stretch.size() - front - back), fromEucJp,
                              converted))
                return true;
    return false;
}

} // namespace

bool LooksLikeText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    TIconv fromEucJp("UTF-8", "EUC-JP-MS");
    std::string converted;
    size_t stretches = 0;
    size_t undecodable = 0;
    // A stretch ends at a line's end too, so that a damaged line of a short file is one of many.
    for (size_t lineStart = 0; lineStart < bytes.size();) {
        const size_t lineEnd = std::min(bytes.find('\n', lineStart), bytes.size());
        for (size_t pos = lineStart; pos < lineEnd; pos += Stretch) {
            ++stretches;
            const std::string_view stretch = bytes.substr(pos, std::min(Stretch, lineEnd - pos));
            undecodable += StretchDecodes(stretch, fromEucJp, converted) ? 0 : 1;
        }
        lineStart = lineEnd + 1;
    }
    // A damaged line or two is a damaged text; mostly bytes that decode in none of the
    // encodings a text may come in, no text at all.
    return undecodable * 2 <= stretches;
}

bool IsUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        unsigned min;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2, min = 0x80, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, min = 0x800, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string_view TextAsUtf8(std::string_view bytes, std::string& converted) {
    if (IsUtf8(bytes))
        return bytes;
    converted = Cp932ToUtf8(bytes);
    return converted;
}
