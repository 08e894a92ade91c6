/*
 * Converts text between UTF-8 and CP932. Encoding goes through one iconv descriptor per thread and
 * yields either all the bytes or none, together with the first character that could not be
 * converted. Decoding reports no bad bytes: it looks up each one-byte or two-byte character in a
 * table that iconv fills on the first call, and puts U+FFFD where the table has no entry.
 */
#include "words/Cp932Codec.h"

#include "words/SjisText.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <vector>

namespace {

// glibc's "CP932" keeps 0x5C as the backslash and knows the NEC and IBM rows; "SHIFT_JIS" does not.
constexpr const char* Cp932Name = "CP932";
constexpr std::string_view ReplacementChar = "\xEF\xBF\xBD";

class TIconv {
public:
    TIconv(const char* to, const char* from) : FCd(iconv_open(to, from)) {
        // iconv_open reports failure as -1, not null. Throwing here skips the destructor, so
        // iconv_close never sees that value.
        if (FCd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~TIconv() { iconv_close(FCd); }
    // A copy would close the same descriptor twice.
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // Converts all of `in`; false when iconv stops early. `consumed` tells how far it got.
    bool Convert(std::string_view in, std::string& out, size_t& consumed) {
        // Returns the descriptor to its initial state, so that a conversion stopped earlier cannot
        // affect this one.
        iconv(FCd, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        std::array<char, 4096> buffer;
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            size_t outLeft = buffer.size();
            size_t rc = iconv(FCd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            // E2BIG only means the buffer is full: its bytes are kept and the loop goes on. Any
            // other error stops with inPtr at the character at fault, so `consumed` is its offset.
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                consumed = in.size() - inLeft;
                return false;
            }
        }
        consumed = in.size();
        return true;
    }

private:
    iconv_t FCd;
};

// Decoding is hot (the grid shows every word), so it goes through a table that iconv fills once.
class TDecodeTable {
public:
    // FDouble is indexed by lead * 256 + trail: bytes 82 A0 use entry 0x82A0. Entries left empty
    // mark bytes without a character.
    TDecodeTable() : FSingle(256), FDouble(65536) {
        TIconv toUtf8("UTF-8", Cp932Name);
        std::string out;
        size_t consumed = 0;
        for (int b = 0; b < 256; ++b) {
            if (IsSjisLeadByte(static_cast<unsigned char>(b)))
                continue;
            char c = static_cast<char>(b);
            if (toUtf8.Convert(std::string_view(&c, 1), out, consumed))
                FSingle[b] = out;
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsSjisLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                if (toUtf8.Convert(std::string_view(pair, 2), out, consumed))
                    FDouble[(lead << 8) | trail] = out;
            }
        }
    }

    std::string Decode(std::string_view cp932) const {
        std::string result;
        // Two bytes usually become three in UTF-8; half-width katakana grow from one to three, so
        // this is a guess, not a bound.
        result.reserve(cp932.size() * 3 / 2);
        for (size_t pos = 0; pos < cp932.size();) {
            size_t length = SjisCharLength(cp932, pos);
            const std::string& utf8 =
                length == 2 ? FDouble[(static_cast<unsigned char>(cp932[pos]) << 8) |
                                      static_cast<unsigned char>(cp932[pos + 1])]
                            : FSingle[static_cast<unsigned char>(cp932[pos])];
            result += utf8.empty() ? ReplacementChar : std::string_view(utf8);
            pos += length;
        }
        return result;
    }

private:
    std::vector<std::string> FSingle;
    std::vector<std::string> FDouble;
};

// The UTF-8 character that starts at `pos` (or U+FFFD when the input is not UTF-8 there).
std::string Utf8CharAt(std::string_view utf8, size_t pos) {
    if (pos >= utf8.size())
        return std::string(ReplacementChar);
    unsigned char lead = static_cast<unsigned char>(utf8[pos]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // 80 to BF only continue a character, so none starts here.
    if (lead >= 0x80 && lead < 0xC0)
        return std::string(ReplacementChar);
    return std::string(utf8.substr(pos, length));
}

} // namespace

TCp932Encoding Utf8ToCp932(std::string_view utf8) {
    // A descriptor holds conversion state, so threads must not share one.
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
    static const TDecodeTable table;
    return table.Decode(cp932);
}
