#include "search/KanaToVowels.h"

#include "words/SjisText.h"

#include <cstdint>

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

// What one byte does to the letters, as data rather than branches: readings mix letters, voicing
// marks, small kana and long marks so freely that a branch on each would mostly be guessed wrong.
struct TByteStep {
    char Letter = 0;        // the letter written, or 0 for a step that repeats the last one
    char RepeatMask = 0;    // all ones when the last letter is written again (ｰ)
    uint8_t Back = 0;       // 1 when the letter replaces the last one (small kana)
    uint8_t Advance[2] = {}; // letters added, with no letter before it and with one
    bool StartsPair = false; // a lead byte where a character starts: read the pair
};

// What each byte does, worked out once from the table as the transcription defines it.
class TVowelRules {
public:
    TVowelRules() {
        for (int b = 0; b < 256; ++b) {
            const unsigned char byte = static_cast<unsigned char>(b);
            FSteps[byte] = StepOf(byte);
        }
    }

    // Writes the letters of `reading` at `out` and returns their end. A byte takes one look-up
    // and no branch; a two-byte character is read as its half-width spelling.
    char* Transcribe(std::string_view reading, char* out) const {
        const char* const start = out; // ｰ and the small kana look back only as far as this
        char last = 0;                  // the letter before `out`, once there is one
        const auto* bytes = reinterpret_cast<const unsigned char*>(reading.data());
        const size_t size = reading.size();
        for (size_t pos = 0; pos < size; ++pos) {
            const TByteStep& step = FSteps[bytes[pos]];
            if (step.StartsPair && pos + 1 < size) {
                for (char half : HalfWidthKanaOf(bytes[pos], bytes[pos + 1]))
                    out = Apply(FSteps[static_cast<unsigned char>(half)], start, out, last);
                ++pos;
            } else { // a lead byte cut off at the end counts as a character of its own
                out = Apply(step, start, out, last);
            }
        }
        return out;
    }

private:
    // A byte as a character of its own. Writing at `out` without advancing is harmless: there
    // is room for a letter a byte, and the next letter or the end cuts it off.
    static char* Apply(const TByteStep& step, const char* start, char* out, char& last) {
        const bool hasLast = out != start;
        const char letter = static_cast<char>(step.Letter | (last & step.RepeatMask));
        out -= step.Back & static_cast<uint8_t>(hasLast);
        *out = letter;
        const uint8_t advance = step.Advance[hasLast];
        out += advance;
        last = static_cast<char>(last ^ ((last ^ letter) & -static_cast<char>(advance)));
        return out;
    }

    static TByteStep StepOf(unsigned char byte) {
        TByteStep step;
        step.StartsPair = IsSjisLeadByte(byte);
        if (byte == 0x20 || byte == 0xDE || byte == 0xDF) // blank and the voicing marks
            return step;
        const size_t p = KanaVowelTable.find(static_cast<char>(byte));
        if (p == std::string_view::npos)
            return step;
        if (byte == 0xB0) { // ｰ repeats whatever came before it
            step.RepeatMask = static_cast<char>(0xFF);
            step.Advance[1] = 1;
            return step;
        }
        step.Letter = byte == '?' ? '?' : VowelLetters[p / 12][0];
        step.Back = SmallKana.find(static_cast<char>(byte)) != std::string_view::npos;
        step.Advance[0] = step.Advance[1] = 1;
        return step;
    }

    std::array<TByteStep, 256> FSteps{};
};

const TVowelRules& Rules() {
    static const TVowelRules rules;
    return rules;
}

} // namespace

char* WriteVowels(std::string_view reading, char* out) {
    return Rules().Transcribe(reading, out);
}

void AppendVowels(std::string_view reading, std::string& vowels) {
    // Never more letters than bytes: write into room made once, then cut to what was written.
    const size_t start = vowels.size();
    vowels.resize(start + reading.size());
    char* const end = WriteVowels(reading, vowels.data() + start);
    vowels.resize(static_cast<size_t>(end - vowels.data()));
}

std::string KanaToVowels(std::string_view reading) {
    std::string vowels;
    AppendVowels(reading, vowels);
    return vowels;
}
