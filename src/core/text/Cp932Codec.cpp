#include "core/text/Cp932Codec.h"

#include "core/text/SjisChars.h"
#include "core/text/TIconv.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// glibc's "CP932" keeps 0x5C as the backslash and knows the NEC and IBM rows; "SHIFT_JIS" does not.
constexpr const char* Cp932Name = "CP932";
constexpr std::string_view ReplacementChar = "\xEF\xBF\xBD";

// Decoding is hot (the grid shows every word, lopkin-search prints hundreds of thousands of
// lines), so it goes through a table that iconv fills once: every character's UTF-8 bytes in a
// fixed slot, copied without a call per character.
class TDecodeTable {
public:
    TDecodeTable() : FSingle(256), FDouble(65536) {
        TIconv toUtf8("UTF-8", Cp932Name);
        std::string out;
        size_t consumed = 0;
        for (int b = 0; b < 256; ++b) {
            if (IsSjisLeadByte(static_cast<unsigned char>(b)))
                continue;
            char c = static_cast<char>(b);
            if (toUtf8.Convert(std::string_view(&c, 1), out, consumed))
                FSingle[b] = TUtf8Char(out);
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsSjisLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                if (toUtf8.Convert(std::string_view(pair, 2), out, consumed))
                    FDouble[(lead << 8) | trail] = TUtf8Char(out);
            }
        }
    }

    void Append(std::string_view cp932, std::string& utf8) const {
        const size_t start = utf8.size();
        utf8.resize(start + Cp932ToUtf8Room(cp932.size()));
        char* const end = Write(cp932, utf8.data() + start);
        utf8.resize(static_cast<size_t>(end - utf8.data()));
    }

    char* Write(std::string_view cp932, char* out) const {
        for (size_t pos = 0; pos < cp932.size();) {
            size_t length = SjisCharLength(cp932, pos);
            const TUtf8Char& c =
                length == 2 ? FDouble[(static_cast<unsigned char>(cp932[pos]) << 8) |
                                      static_cast<unsigned char>(cp932[pos + 1])]
                            : FSingle[static_cast<unsigned char>(cp932[pos])];
            std::memcpy(out, c.Bytes.data(), 4);
            out += c.Length;
            pos += length;
        }
        return out;
    }

private:
    struct TUtf8Char {
        TUtf8Char() : TUtf8Char(ReplacementChar) {}
        explicit TUtf8Char(std::string_view utf8) {
            if (utf8.size() > 3) // more than Append leaves room for
                utf8 = ReplacementChar;
            std::memcpy(Bytes.data(), utf8.data(), utf8.size());
            Length = static_cast<unsigned char>(utf8.size());
        }
        std::array<char, 4> Bytes{}; // CP932 characters are at most three UTF-8 bytes
        unsigned char Length = 0;
    };

    std::vector<TUtf8Char> FSingle;
    std::vector<TUtf8Char> FDouble;
};

const TDecodeTable& DecodeTable() {
    static const TDecodeTable table;
    return table;
}

// The UTF-8 character that starts at `pos` (or U+FFFD when the input is not UTF-8 there).
std::string Utf8CharAt(std::string_view utf8, size_t pos) {
    if (pos >= utf8.size())
        return std::string(ReplacementChar);
    unsigned char lead = static_cast<unsigned char>(utf8[pos]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead >= 0x80 && lead < 0xC0)
        return std::string(ReplacementChar);
    return std::string(utf8.substr(pos, length));
}

} // namespace

TCp932Encoding Utf8ToCp932(std::string_view utf8) {
    thread_local TIconv toCp932(Cp932Name, "UTF-8");
    TCp932Encoding result;
    size_t consumed = 0;
    if (!toCp932.Convert(utf8, result.Bytes, consumed)) {
        result.Bytes.clear();
        result.Unencodable = Utf8CharAt(utf8, consumed);
    }
    return result;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string utf8;
    DecodeTable().Append(cp932, utf8);
    return utf8;
}

void AppendCp932ToUtf8(std::string_view cp932, std::string& utf8) {
    DecodeTable().Append(cp932, utf8);
}

char* WriteCp932AsUtf8(std::string_view cp932, char* out) {
    return DecodeTable().Write(cp932, out);
}
