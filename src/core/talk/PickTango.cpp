#include "core/talk/PickTango.h"

#include "core/text/Cp932Codec.h"
#include "core/words/HinsiLabels.h"

#include <algorithm>

namespace {

std::string Cp932(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

// Two bytes per character, so the tail test only has to look at the first character.
constexpr size_t KanaBytes = 2;

} // namespace

const std::string RandomKanaBody =
    Cp932("アカサタナハマヤラワイキシチニヒミイリイウクスツヌフムユルウエケセテネヘメエレエオコソトノホモヨロヲ"
          "バビブベボパピプペポダヂヅデドガギグゲゴ");
const std::string RandomKanaTail = Cp932("ーャュェョァェン");

namespace {

bool StartsWithTailCharacter(std::string_view word) {
    for (size_t pos = 0; pos < RandomKanaTail.size(); pos += KanaBytes)
        if (word.substr(0, KanaBytes) == std::string_view(RandomKanaTail).substr(pos, KanaBytes))
            return true;
    return false;
}

} // namespace

std::string MakeRandomKana(int n, TRandom& random) {
    if (n <= 0)
        return {};
    const std::string alphabet = RandomKanaBody + RandomKanaTail;
    const int letters = static_cast<int>(alphabet.size() / KanaBytes);
    std::string word;
    do {
        word.clear();
        for (int i = 0; i < n; ++i)
            word += std::string_view(alphabet).substr(random.Random(letters) * KanaBytes, KanaBytes);
    } while (StartsWithTailCharacter(word));
    return word;
}

std::string PickTango(const TTangoList& List, std::string_view Hinsi, TRandom& random,
                      const std::function<void()>& letEventsRun) {
    std::string suffix;
    for (;;) {
        letEventsRun();
        const TTangoList::TColumn hinsis = List.Hinsis();
        if (std::find(hinsis.begin(), hinsis.end(), Hinsi) == hinsis.end())
            return MakeRandomKana(random.Random(4) + 1, random);
        if (Hinsi == HinsiDousi && random.Random(10) == 0) {
            // A noun with "する" is a verb too; the label is a noun's now, so this happens once.
            Hinsi = HinsiMeisi;
            suffix = Cp932("する");
            continue;
        }
        // The label is present and nothing can change the list here, so the draw ends.
        int i;
        do
            i = random.Random(static_cast<int>(hinsis.size()));
        while (hinsis[i] != Hinsi);
        return std::string(List.Names()[i]) + suffix;
    }
}
