/*
 * Builds each phrase by drawing random words until one fits the length or falls at most three
 * morae short, then fills the gap with an ending.
 */
#include "core/talk/HaikuMaker.h"

#include "core/search/KanaToVowels.h"
#include "core/talk/PickTango.h"
#include "core/text/Cp932Codec.h"

namespace {

std::string Cp932(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

} // namespace

const std::array<std::string, 8> HaikuEndings = {
    "", "", Cp932("は"), Cp932("よ"), Cp932("かな"), Cp932("なり"), Cp932("なれば"), Cp932("だけど"),
};

std::string MakeHaikuPhrase(const TTangoList& List, int n, TRandom& random) {
    const int words = List.Count();
    // An empty list skips the draws and goes straight to the made-up word.
    for (int draw = 0; words > 0 && draw < HaikuDrawLimit; ++draw) {
        const int i = random.Random(words);
        const int morae = static_cast<int>(KanaToVowels(List.Kanas()[i]).size());
        // Keeps d within 0 to 3, the rows of HaikuEndings. For n = 5 a word of 3 morae gives d =
        // 2, so entry 4 or 5 follows it.
        if (n - 3 <= morae && morae <= n) {
            const int d = n - morae;
            return std::string(List.Names()[i]) + HaikuEndings[2 * d + random.Random(2)];
        }
    }
    return MakeRandomKana(n, random);
}

std::string MakeHaiku(const TTangoList& List, TRandom& random) {
    static const std::string blank = Cp932("　");
    std::string haiku = MakeHaikuPhrase(List, 5, random);
    haiku += blank;
    haiku += MakeHaikuPhrase(List, 7, random);
    haiku += blank;
    haiku += MakeHaikuPhrase(List, 5, random);
    return haiku;
}
