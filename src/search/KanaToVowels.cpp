#include "search/KanaToVowels.h"

#include "words/SjisText.h"

const std::array<std::string_view, 7> VowelLetters = {"a", "i", "u", "e", "o", "t", "n"};

const std::string_view KanaVowelTable =
    "\xB1\xB6\xBB\xC0\xC5\xCA\xCF\xD4\xD7\xDC\xA7\xAC"  // a: ｱｶｻﾀﾅﾊﾏﾔﾗﾜｧｬ
    "\xB2\xB7\xBC\xC1\xC6\xCB\xD0\x20\xD8\x20\xA8\x20"  // i: ｲｷｼﾁﾆﾋﾐ ﾘ ｨ
    "\xB3\xB8\xBD\xC2\xC7\xCC\xD1\xD5\xD9\x20\xA9\xAD"  // u: ｳｸｽﾂﾇﾌﾑﾕﾙ ｩｭ
    "\xB4\xB9\xBE\xC3\xC8\xCD\xD2\x20\xDA\x20\xAA\x20"  // e: ｴｹｾﾃﾈﾍﾒ ﾚ ｪ
    "\xB5\xBA\xBF\xC4\xC9\xCE\xD3\xD6\xDB\xA6\xAB\xAE"  // o: ｵｺｿﾄﾉﾎﾓﾖﾛｦｫｮ
    "\xAF\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20"  // t: ｯ
    "\xDD\xB0\x3F\x81\x40\x81\x40\x81\x40\x81\x40\x20"; // n: ﾝｰ? and four full-width blanks

const std::string_view SmallKana = "\xAC\xAD\xAE\xA7\xA8\xA9\xAA\xAB"; // ｬｭｮｧｨｩｪｫ

namespace {

enum TVowelAction : char { vaSkip, vaAppend, vaReplace, vaRepeat };

struct TByteRule {
    TVowelAction Action = vaSkip;
    char Letter = 0;
};

// What each byte does, worked out once from the table as the transcription defines it.
class TVowelRules {
public:
    TVowelRules() {
        for (int b = 0; b < 256; ++b) {
            const unsigned char byte = static_cast<unsigned char>(b);
            if (byte == 0x20 || byte == 0xDE || byte == 0xDF) // blank and the voicing marks
                continue;
            const size_t p = KanaVowelTable.find(static_cast<char>(byte));
            if (p == std::string_view::npos)
                continue;
            TByteRule& rule = FRules[byte];
            if (byte == 0xB0) { // ｰ repeats whatever came before it
                rule.Action = vaRepeat;
            } else if (byte == '?') {
                rule = {vaAppend, '?'};
            } else {
                const bool small = SmallKana.find(static_cast<char>(byte)) != std::string_view::npos;
                rule = {small ? vaReplace : vaAppend, VowelLetters[p / 12][0]};
            }
        }
    }

    // Writes at `out` and returns the new end; `start` is where this reading's letters begin:
    // ｰ and the small kana look back only as far as that.
    char* Apply(unsigned char byte, const char* start, char* out) const {
        const TByteRule& rule = FRules[byte];
        switch (rule.Action) {
        case vaSkip:
            break;
        case vaRepeat:
            if (out > start) {
                *out = out[-1];
                ++out;
            }
            break;
        case vaReplace:
            if (out > start)
                --out;
            *out++ = rule.Letter;
            break;
        case vaAppend:
            *out++ = rule.Letter;
            break;
        }
        return out;
    }

private:
    std::array<TByteRule, 256> FRules{};
};

} // namespace

void AppendVowels(std::string_view reading, std::string& vowels) {
    static const TVowelRules rules;
    // Never more letters than bytes: write into room made once, then cut to what was written.
    const size_t start = vowels.size();
    vowels.resize(start + reading.size());
    const char* begin = vowels.data() + start;
    char* out = vowels.data() + start;
    for (size_t pos = 0; pos < reading.size();) {
        if (SjisCharLength(reading, pos) == 2) {
            for (char half : HalfWidthKanaOf(static_cast<unsigned char>(reading[pos]),
                                             static_cast<unsigned char>(reading[pos + 1])))
                out = rules.Apply(static_cast<unsigned char>(half), begin, out);
            pos += 2;
        } else {
            out = rules.Apply(static_cast<unsigned char>(reading[pos]), begin, out);
            pos += 1;
        }
    }
    vowels.resize(static_cast<size_t>(out - vowels.data()));
}

std::string KanaToVowels(std::string_view reading) {
    std::string vowels;
    AppendVowels(reading, vowels);
    return vowels;
}
