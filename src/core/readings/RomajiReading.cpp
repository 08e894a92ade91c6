#include "core/readings/RomajiReading.h"

#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <array>

namespace {

struct TRomajiSyllable {
    std::string_view Romaji; // lower case
    std::string_view Kana;   // full-width katakana, UTF-8: easier to review than half-width
};

// Every syllable, Hepburn and kunrei spellings side by side. A text is read by the longest
// spelling that fits at each place; the moraic n, doubled consonants, hyphens and apostrophes
// are read before the table (see RomajiReading).
constexpr auto Syllables = std::to_array<TRomajiSyllable>({
    {"a", "ア"}, {"i", "イ"}, {"u", "ウ"}, {"e", "エ"}, {"o", "オ"},
    {"ka", "カ"}, {"ki", "キ"}, {"ku", "ク"}, {"ke", "ケ"}, {"ko", "コ"},
    {"kya", "キャ"}, {"kyu", "キュ"}, {"kyo", "キョ"},
    {"ga", "ガ"}, {"gi", "ギ"}, {"gu", "グ"}, {"ge", "ゲ"}, {"go", "ゴ"},
    {"gya", "ギャ"}, {"gyu", "ギュ"}, {"gyo", "ギョ"},
    {"sa", "サ"}, {"si", "シ"}, {"shi", "シ"}, {"su", "ス"}, {"se", "セ"}, {"so", "ソ"},
    {"sya", "シャ"}, {"syu", "シュ"}, {"syo", "ショ"},
    {"sha", "シャ"}, {"shu", "シュ"}, {"she", "シェ"}, {"sho", "ショ"},
    {"za", "ザ"}, {"zi", "ジ"}, {"ji", "ジ"}, {"zu", "ズ"}, {"ze", "ゼ"}, {"zo", "ゾ"},
    {"zya", "ジャ"}, {"zyu", "ジュ"}, {"zyo", "ジョ"},
    {"ja", "ジャ"}, {"ju", "ジュ"}, {"je", "ジェ"}, {"jo", "ジョ"},
    {"jya", "ジャ"}, {"jyu", "ジュ"}, {"jyo", "ジョ"},
    {"ta", "タ"}, {"ti", "チ"}, {"chi", "チ"}, {"tu", "ツ"}, {"tsu", "ツ"}, {"te", "テ"},
    {"to", "ト"},
    {"tya", "チャ"}, {"tyu", "チュ"}, {"tyo", "チョ"},
    {"cha", "チャ"}, {"chu", "チュ"}, {"che", "チェ"}, {"cho", "チョ"},
    {"tsa", "ツァ"}, {"tse", "ツェ"}, {"tso", "ツォ"},
    {"da", "ダ"}, {"di", "ヂ"}, {"du", "ヅ"}, {"de", "デ"}, {"do", "ド"},
    {"dya", "ヂャ"}, {"dyu", "ヂュ"}, {"dyo", "ヂョ"},
    {"na", "ナ"}, {"ni", "ニ"}, {"nu", "ヌ"}, {"ne", "ネ"}, {"no", "ノ"},
    {"nya", "ニャ"}, {"nyu", "ニュ"}, {"nyo", "ニョ"},
    {"ha", "ハ"}, {"hi", "ヒ"}, {"hu", "フ"}, {"fu", "フ"}, {"he", "ヘ"}, {"ho", "ホ"},
    {"hya", "ヒャ"}, {"hyu", "ヒュ"}, {"hyo", "ヒョ"},
    {"fa", "ファ"}, {"fi", "フィ"}, {"fe", "フェ"}, {"fo", "フォ"},
    {"ba", "バ"}, {"bi", "ビ"}, {"bu", "ブ"}, {"be", "ベ"}, {"bo", "ボ"},
    {"bya", "ビャ"}, {"byu", "ビュ"}, {"byo", "ビョ"},
    {"pa", "パ"}, {"pi", "ピ"}, {"pu", "プ"}, {"pe", "ペ"}, {"po", "ポ"},
    {"pya", "ピャ"}, {"pyu", "ピュ"}, {"pyo", "ピョ"},
    {"ma", "マ"}, {"mi", "ミ"}, {"mu", "ム"}, {"me", "メ"}, {"mo", "モ"},
    {"mya", "ミャ"}, {"myu", "ミュ"}, {"myo", "ミョ"},
    {"ya", "ヤ"}, {"yu", "ユ"}, {"ye", "イェ"}, {"yo", "ヨ"},
    {"ra", "ラ"}, {"ri", "リ"}, {"ru", "ル"}, {"re", "レ"}, {"ro", "ロ"},
    {"rya", "リャ"}, {"ryu", "リュ"}, {"ryo", "リョ"},
    {"wa", "ワ"}, {"wi", "ウィ"}, {"we", "ウェ"}, {"wo", "ヲ"},
    {"va", "ヴァ"}, {"vi", "ヴィ"}, {"vu", "ヴ"}, {"ve", "ヴェ"}, {"vo", "ヴォ"},
});

constexpr size_t LongestSpelling = 3;

constexpr std::string_view MoraicN = "ン";
constexpr std::string_view DoubledConsonant = "ッ";
constexpr std::string_view LongVowelMark = "ー";

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

// The syllable with the longest spelling that `romaji` begins with.
std::optional<TRomajiSyllable> SyllableAtStartOf(std::string_view romaji) {
    for (size_t length = std::min(LongestSpelling, romaji.size()); length > 0; --length) {
        const auto found = std::find_if(Syllables.begin(), Syllables.end(), [&](const TRomajiSyllable& s) {
            return s.Romaji == romaji.substr(0, length);
        });
        if (found != Syllables.end())
            return *found;
    }
    return std::nullopt;
}

// The katakana (UTF-8) of lower-case romaji, or nullopt where some letters spell nothing.
std::optional<std::string> KatakanaOf(std::string_view romaji) {
    std::string kana;
    size_t at = 0;
    const auto next = [&](size_t ahead) { return at + ahead < romaji.size() ? romaji[at + ahead] : '\0'; };
    while (at < romaji.size()) {
        const char c = romaji[at];
        if (c == '-') {
            kana += LongVowelMark;
            ++at;
            continue;
        }
        if (c == '\'') {
            ++at;
            continue;
        }
        // n is the moraic ン unless a vowel or y follows (na, nya); "nn" before anything else is
        // one ン, as input methods take it (shinnbun), while "nn" before a vowel is ン and a
        // syllable of n (konnichiwa). Traditional Hepburn writes ン as m before b, m and p.
        if (c == 'n' && !IsVowel(next(1)) && next(1) != 'y') {
            kana += MoraicN;
            at += next(1) == 'n' && !IsVowel(next(2)) && next(2) != 'y' ? 2 : 1;
            continue;
        }
        if (c == 'm' && (next(1) == 'b' || next(1) == 'm' || next(1) == 'p')) {
            kana += MoraicN;
            ++at;
            continue;
        }
        // A doubled consonant is the small ッ before its syllable (kitte); Hepburn doubles ch as tch.
        if (!IsVowel(c) && (next(1) == c || (c == 't' && next(1) == 'c' && next(2) == 'h'))) {
            kana += DoubledConsonant;
            ++at;
            continue;
        }
        const std::optional<TRomajiSyllable> syllable = SyllableAtStartOf(romaji.substr(at));
        if (!syllable)
            return std::nullopt;
        kana += syllable->Kana;
        at += syllable->Romaji.size();
    }
    return kana;
}

} // namespace

bool IsLatinLettersOnly(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsAsciiLetter) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return IsAsciiLetter(c) || c == '-' || c == '\''; });
}

std::optional<std::string> RomajiReading(std::string_view text) {
    if (!IsLatinLettersOnly(text))
        return std::nullopt;
    std::string romaji(text);
    std::transform(romaji.begin(), romaji.end(), romaji.begin(), Lower);
    const std::optional<std::string> katakana = KatakanaOf(romaji);
    if (!katakana)
        return std::nullopt;
    return ToHalfWidthKana(Utf8ToCp932(*katakana).Bytes);
}
