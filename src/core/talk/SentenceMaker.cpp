/*
 * Composes the rabbit's lines from fixed CP932 pieces and words that PickTango draws by label. A
 * sentence draws its template first, then appends slot after slot, so the random numbers are used
 * in reading order. PickTango lets events run before it looks at the list, so the list may change
 * between two slots of one sentence. A label without words still fills its slot, with made-up
 * katakana.
 */
#include "core/talk/SentenceMaker.h"

#include "core/base/U_vb.h"
#include "core/talk/PickTango.h"
#include "core/text/Cp932Codec.h"
#include "core/words/HinsiLabels.h"

#include <array>

namespace {

std::string Cp932(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

} // namespace

std::string MakeSentence(const TTangoList& List, TRandom& random,
                         const std::function<void()>& letEventsRun) {
    // Static, so the pieces are converted on the first call only.
    static const std::string wa = Cp932("は、"), maru = Cp932("。"), node = Cp932("ので、"),
                             de = Cp932("で"), ga = Cp932("が"), no = Cp932("の"),
                             to = Cp932("と"), tte = Cp932("って、"),
                             ttekanji = Cp932("って感じ。"), mitaide = Cp932("みたいで、超"),
                             na = Cp932("な");
    static const std::array<std::string, 4> adjectiveEndings = {Cp932("た"), Cp932("る"),
                                                                Cp932("い"), Cp932("な")};
    // Each call is its own statement: the slots must be filled from left to right.
    auto N = [&] { return PickTango(List, HinsiMeisi, random, letEventsRun); };
    auto V = [&] { return PickTango(List, HinsiDousi, random, letEventsRun); };
    auto A = [&] { return PickTango(List, HinsiKeiyousi, random, letEventsRun); };

    std::string s;
    switch (random.Random(8)) {
    case 0:
        s = N(); s += wa; s += V(); s += maru;
        break;
    case 1:
        s = N(); s += wa; s += A(); s += N(); s += maru;
        break;
    case 2: {
        s = N(); s += wa; s += A();
        // Looks at the text so far, not at the adjective: an empty one leaves "、" last.
        const std::string last = Right(s, 2);
        // Each ending is one character of two bytes, which is why two bytes of the text are
        // compared. An adjective ending in い goes straight on to ので、 while one ending in か gets な
        // in between.
        bool conjugates = false;
        for (const std::string& ending : adjectiveEndings)
            conjugates = conjugates || last == ending;
        if (!conjugates)
            s += na;
        s += node; s += V(); s += maru;
        break;
    }
    case 3:
        s = N(); s += de; s += N(); s += ga; s += V(); s += maru;
        break;
    case 4:
        s = N(); s += no; s += N(); s += wa; s += A(); s += N(); s += maru;
        break;
    case 5:
        s = A(); s += N(); s += wa; s += A(); s += N(); s += maru;
        break;
    case 6:
        s = N(); s += to; s += N(); s += wa; s += A();
        // Decides whether the sentence stops at the adjective or goes on to a noun. The draw comes
        // after A(), which draws numbers of its own, so moving it would change which words a given
        // sequence yields.
        if (random.Random(2) == 0)
            s += N();
        s += maru;
        break;
    default:
        s = N(); s += tte; s += A();
        if (random.Random(2) == 0) {
            s += ttekanji;
        } else {
            // The longer form takes a second adjective, drawn separately from the first.
            s += mitaide; s += A(); s += ttekanji;
        }
        break;
    }
    return s;
}

std::string MakeOneWordRemark(const TTangoList& List, TRandom& random,
                              const std::function<void()>& letEventsRun) {
    if (random.Random(9) != 0) {
        // Without words there is no name to draw, so a fixed sentence is returned.
        if (List.Count() <= 0)
            return Cp932("単語がありません。");
        // letEventsRun is not called on this path, so the name is drawn from the list just
        // counted.
        return "\"" + std::string(List.Names()[random.Random(List.Count())]) + "\"" + Cp932("って素敵！");
    }
    // No word is ever given this label by the Input tab, so this makes up a word.
    const std::string word = PickTango(List, "zzz", random, letEventsRun);
    return "\"" + word + "\" " + Cp932("って知ってる？");
}
