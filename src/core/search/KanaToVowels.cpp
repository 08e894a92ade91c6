#include "core/search/KanaToVowels.h"

#include "core/text/SjisText.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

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

// What one character does to the letters, as data rather than branches: readings mix letters,
// voicing marks, small kana and long marks so freely that a branch on each would mostly be
// guessed wrong. The default step changes nothing.
struct TStep {
    char Letter = 0;   // its own letter; 0 for ｰ, which repeats the letter before, and the rest
    uint8_t Grows = 0; // letters added after a letter: 1, or 0 where a small kana replaces it

    bool ChangesNothing() const { return Letter == 0 && Grows == 0; }
};

// What every two-byte character with one lead byte does, by its trail byte.
using TPairSteps = std::array<TStep, 256>;

// What each byte and each two-byte character does, worked out once from the table as the
// transcription defines it.
class TVowelRules {
public:
    TVowelRules() {
        for (int b = 0; b < 256; ++b)
            FSteps[b] = StepOf(static_cast<unsigned char>(b));
        // Most lead bytes start no kana: they share one row that changes nothing. The rows are
        // all made before any is pointed to, as adding a row may move the others.
        std::array<size_t, 256> rowOf{};
        FPairRows.emplace_back(); // the shared row
        for (int lead = 0; lead < 256; ++lead) {
            if (!IsSjisLeadByte(static_cast<unsigned char>(lead)))
                continue;
            const TPairSteps row = PairStepsOf(static_cast<unsigned char>(lead));
            const bool changesNothing = std::all_of(
                row.begin(), row.end(), [](const TStep& step) { return step.ChangesNothing(); });
            if (!changesNothing) {
                rowOf[lead] = FPairRows.size();
                FPairRows.push_back(row);
            }
        }
        for (int lead = 0; lead < 256; ++lead)
            if (IsSjisLeadByte(static_cast<unsigned char>(lead)))
                FPairsOf[lead] = &FPairRows[rowOf[lead]];
    }

    // Writes the letters of `reading` at `out` and returns their end.
    char* Transcribe(std::string_view reading, char* out) const {
        const auto* next = reinterpret_cast<const unsigned char*>(reading.data());
        const auto* const end = next + reading.size();
        // Until the first letter there is nothing to repeat or replace: ｰ and the voicing marks
        // add nothing, and a small kana gives its own letter. This is also why the letters of
        // one reading never reach back into another's.
        char last = 0;
        do {
            if (next == end)
                return out;
            last = NextStep(next, end).Letter;
        } while (last == 0);
        // From then on `out` points at the last letter, so a small kana writes where it is and
        // everything else one further; no character branches on what it is, and each depends on
        // the one before only through `last` and through `out`, by an addition.
        *out = last;
        while (next != end) {
            const TStep& step = NextStep(next, end);
            out += step.Grows;
            last = step.Letter != 0 ? step.Letter : last;
            *out = last;
        }
        return out + 1;
    }

private:
    // The step of the character at `next`, which is moved past it. A lead byte followed by any
    // byte is read as a pair, even one that is no character; cut off at the end, it counts as a
    // character of its own.
    const TStep& NextStep(const unsigned char*& next, const unsigned char* end) const {
        const unsigned char byte = *next++;
        const TPairSteps* const pairs = FPairsOf[byte];
        if (pairs && next != end) [[unlikely]] // readings are mostly half-width
            return (*pairs)[*next++];
        return FSteps[byte];
    }

    static TStep StepOf(unsigned char byte) {
        TStep step;
        if (byte == 0x20 || byte == 0xDE || byte == 0xDF) // blank and the voicing marks
            return step;
        const size_t p = KanaVowelTable.find(static_cast<char>(byte));
        if (p == std::string_view::npos)
            return step;
        step.Grows = 1;
        if (byte == 0xB0) // ｰ repeats whatever came before it
            return step;
        step.Letter = byte == '?' ? '?' : VowelLetters[p / 12][0];
        if (SmallKana.find(static_cast<char>(byte)) != std::string_view::npos)
            step.Grows = 0;
        return step;
    }

    // A two-byte character is read as its half-width spelling, a kana with perhaps a voicing
    // mark: one step at most changes anything, and that step is the character's. A spelling
    // with two would need both taken in turn, which one step per character cannot hold.
    TPairSteps PairStepsOf(unsigned char lead) const {
        TPairSteps row{};
        for (int trail = 0; trail < 256; ++trail) {
            bool taken = false;
            for (char half : HalfWidthKanaOf(lead, static_cast<unsigned char>(trail))) {
                const TStep& step = FSteps[static_cast<unsigned char>(half)];
                if (step.ChangesNothing())
                    continue;
                if (taken)
                    throw std::logic_error("a half-width kana spelling takes more than one step");
                row[trail] = step;
                taken = true;
            }
        }
        return row;
    }

    std::array<TStep, 256> FSteps{};               // each byte read as a character of its own
    std::array<const TPairSteps*, 256> FPairsOf{}; // null for the bytes that start no pair
    std::vector<TPairSteps> FPairRows;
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
