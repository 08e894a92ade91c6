#include "core/text/SjisText.h"

#include "core/text/Cp932Codec.h"

#include <array>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Full-width katakana and their half-width spellings, as pairs. Hiragana are derived from
// the katakana (same order in Unicode, 0x60 lower).
constexpr std::string_view KatakanaPairs =
    "ァｧ アｱ ィｨ イｲ ゥｩ ウｳ ェｪ エｴ ォｫ オｵ カｶ ガｶﾞ キｷ ギｷﾞ クｸ グｸﾞ ケｹ ゲｹﾞ コｺ ゴｺﾞ "
    "サｻ ザｻﾞ シｼ ジｼﾞ スｽ ズｽﾞ セｾ ゼｾﾞ ソｿ ゾｿﾞ タﾀ ダﾀﾞ チﾁ ヂﾁﾞ ッｯ ツﾂ ヅﾂﾞ テﾃ デﾃﾞ "
    "トﾄ ドﾄﾞ ナﾅ ニﾆ ヌﾇ ネﾈ ノﾉ ハﾊ バﾊﾞ パﾊﾟ ヒﾋ ビﾋﾞ ピﾋﾟ フﾌ ブﾌﾞ プﾌﾟ ヘﾍ ベﾍﾞ ペﾍﾟ "
    "ホﾎ ボﾎﾞ ポﾎﾟ マﾏ ミﾐ ムﾑ メﾒ モﾓ ャｬ ヤﾔ ュｭ ユﾕ ョｮ ヨﾖ ラﾗ リﾘ ルﾙ レﾚ ロﾛ ワﾜ "
    "ヲｦ ンﾝ ヴｳﾞ";
// ヮ, ヰ, ヱ, ヵ, ヶ have no half-width form of their own and take their nearest sound; the
// way back from half-width never leads to them.
constexpr std::string_view NearestSoundPairs = "ヮﾜ ヰｲ ヱｴ ヵｶ ヶｹ";
// Marks that are not katakana letters but belong to kana spelling.
constexpr std::string_view OtherPairs = "ーｰ ゛ﾞ ゜ﾟ";

unsigned CodeOf(const std::string& cp932) {
    return (static_cast<unsigned char>(cp932[0]) << 8) | static_cast<unsigned char>(cp932[1]);
}

// The hiragana of a katakana character given in UTF-8 (U+30A1.. → U+3041..).
std::string HiraganaOf(std::string_view katakanaUtf8) {
    std::string h(katakanaUtf8);
    // Katakana U+30A1–U+30F6 are E3 82 A1 – E3 83 B6; hiragana are 0x60 code points lower.
    unsigned cp = ((static_cast<unsigned char>(h[1]) & 0x3F) << 6) |
                  (static_cast<unsigned char>(h[2]) & 0x3F);
    cp = (0x3000 | cp) - 0x60;
    h[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    h[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return h;
}

class THalfWidthTable {
public:
    THalfWidthTable() : FSpelling(65536) {
        Add("　", " ");
        AddPairs(OtherPairs, false);
        AddPairs(KatakanaPairs, true);
        AddPairs(NearestSoundPairs, true);
    }
    std::string_view SpellingOf(unsigned code) const { return FSpelling[code]; }

private:
    void Add(std::string_view fullUtf8, std::string_view halfUtf8) {
        TCp932Encoding full = Utf8ToCp932(fullUtf8);
        TCp932Encoding half = Utf8ToCp932(halfUtf8);
        // ゔ, ゕ and ゖ have no CP932 form: they can never occur in a word (KanaToCp932 takes
        // them as katakana before they get here).
        if (full.Ok() && half.Ok() && full.Bytes.size() == 2)
            FSpelling[CodeOf(full.Bytes)] = half.Bytes;
    }
    void AddPairs(std::string_view pairs, bool withHiragana) {
        std::istringstream in{std::string(pairs)};
        std::string pair;
        while (in >> pair) {
            std::string_view full = std::string_view(pair).substr(0, 3);
            std::string_view half = std::string_view(pair).substr(3);
            Add(full, half);
            if (withHiragana)
                Add(HiraganaOf(full), half);
        }
    }
    std::vector<std::string> FSpelling;
};

const THalfWidthTable& HalfWidthTable() {
    static const THalfWidthTable table;
    return table;
}

// The way back: a half-width spelling (one kana, or a kana with its voicing mark) to its
// full-width katakana.
class TFullWidthTable {
public:
    TFullWidthTable() {
        AddPairs(OtherPairs);
        AddPairs(KatakanaPairs);
    }
    // Empty when `half` is no half-width kana spelling.
    std::string_view SpellingOf(std::string_view half) const {
        auto found = FKatakana.find(std::string(half));
        return found == FKatakana.end() ? std::string_view() : std::string_view(found->second);
    }

private:
    void AddPairs(std::string_view pairs) {
        std::istringstream in{std::string(pairs)};
        std::string pair;
        while (in >> pair) {
            TCp932Encoding full = Utf8ToCp932(pair.substr(0, 3));
            TCp932Encoding half = Utf8ToCp932(pair.substr(3));
            FKatakana.emplace(half.Bytes, full.Bytes);
        }
    }
    std::map<std::string, std::string> FKatakana;
};

const TFullWidthTable& FullWidthTable() {
    static const TFullWidthTable table;
    return table;
}

bool IsHalfWidthKana(unsigned char b) { return b >= 0xA6 && b <= 0xDF; }

// Folds one two-byte character to its upper-case form (full-width Latin, Greek, Cyrillic).
unsigned FoldWide(unsigned code) {
    if (code >= 0x8281 && code <= 0x829A) // ａ–ｚ → Ａ–Ｚ
        return code - 0x21;
    if (code >= 0x83BF && code <= 0x83D6) // α–ω → Α–Ω
        return code - 0x20;
    if (code >= 0x8470 && code <= 0x847E) // а–о → А–О (0x847F is not a trail byte)
        return code - 0x30;
    if (code >= 0x8480 && code <= 0x8491) // п–я → П–Я
        return code - 0x31;
    return code;
}

// The character of `length` bytes at `pos` with its case folded: the byte itself for one byte,
// lead << 8 | trail for two. Folding never changes the lead byte.
unsigned FoldedCharAt(std::string_view s, size_t pos, size_t length) {
    const auto first = static_cast<unsigned char>(s[pos]);
    if (length == 1)
        return first >= 'a' && first <= 'z' ? first - 0x20 : first;
    return FoldWide((first << 8) | static_cast<unsigned char>(s[pos + 1]));
}

// The half-width spelling of `s`, kana as HalfWidthKanaOf gives them; with `questionMarks`, the
// full-width question mark (81 48) becomes "?" as well.
std::string HalfWidth(std::string_view s, bool questionMarks) {
    std::string result;
    result.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        const size_t length = SjisCharLength(s, pos);
        std::string_view half;
        if (length == 2) {
            const auto lead = static_cast<unsigned char>(s[pos]);
            const auto trail = static_cast<unsigned char>(s[pos + 1]);
            half = questionMarks && lead == 0x81 && trail == 0x48 ? std::string_view("?")
                                                                  : HalfWidthKanaOf(lead, trail);
        }
        result += half.empty() ? s.substr(pos, length) : half;
        pos += length;
    }
    return result;
}

} // namespace

std::string_view HalfWidthKanaOf(unsigned char lead, unsigned char trail) {
    return HalfWidthTable().SpellingOf((lead << 8) | trail);
}

std::string ToHalfWidthKana(std::string_view s) {
    return HalfWidth(s, false);
}

std::string ToHalfWidthSearchText(std::string_view s) {
    return HalfWidth(s, true);
}

TCp932Encoding KanaToCp932(std::string_view utf8) {
    // ゔ ゕ ゖ are U+3094–U+3096 (E3 82 94–96); their katakana lie 0x60 higher, U+30F4–U+30F6
    // (E3 83 B4–B6), as every hiragana's katakana does.
    std::string katakana(utf8);
    for (size_t pos = 0; pos + 2 < katakana.size(); ++pos) {
        if (katakana[pos] == '\xE3' && katakana[pos + 1] == '\x82' &&
            static_cast<unsigned char>(katakana[pos + 2]) >= 0x94 &&
            static_cast<unsigned char>(katakana[pos + 2]) <= 0x96) {
            katakana[pos + 1] = '\x83';
            katakana[pos + 2] = static_cast<char>(katakana[pos + 2] + 0x20);
            pos += 2;
        }
    }
    return Utf8ToCp932(katakana);
}

std::string ToFullWidthKatakana(std::string_view s) {
    std::string result;
    result.reserve(s.size() * 2);
    for (size_t pos = 0; pos < s.size();) {
        const auto lead = static_cast<unsigned char>(s[pos]);
        const size_t length = SjisCharLength(s, pos);
        if (length == 2) {
            const auto trail = static_cast<unsigned char>(s[pos + 1]);
            // ぁ–み (82 9F–DD) and む–ん (82 DE–F1) lie in the same order as ァ–ミ (83 40–7E)
            // and ム–ン (83 80–93); 0x7F is no trail byte, hence the step.
            if (lead == 0x82 && trail >= 0x9F && trail <= 0xF1) {
                result += static_cast<char>(0x83);
                result += static_cast<char>(trail <= 0xDD ? trail - 0x5F : trail - 0x5E);
            } else {
                result += s.substr(pos, 2);
            }
        } else if (IsHalfWidthKana(lead)) {
            // A kana and the voicing mark after it make one character when they can.
            std::string_view voiced;
            if (pos + 1 < s.size())
                voiced = FullWidthTable().SpellingOf(s.substr(pos, 2));
            if (!voiced.empty()) {
                result += voiced;
                pos += 2;
                continue;
            }
            result += FullWidthTable().SpellingOf(s.substr(pos, 1));
        } else {
            result += s[pos];
        }
        pos += length;
    }
    return result;
}

std::string FoldCase(std::string_view s) {
    std::string folded(s);
    for (size_t pos = 0; pos < folded.size();) {
        const size_t length = SjisCharLength(folded, pos);
        // The last byte of the character is the one folding may change.
        folded[pos + length - 1] = static_cast<char>(FoldedCharAt(folded, pos, length) & 0xFF);
        pos += length;
    }
    return folded;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) // folding never changes a byte length
        return false;
    for (size_t pos = 0; pos < a.size();) {
        const size_t length = SjisCharLength(a, pos);
        if (SjisCharLength(b, pos) != length ||
            FoldedCharAt(a, pos, length) != FoldedCharAt(b, pos, length))
            return false;
        pos += length;
    }
    return true;
}

std::string_view FirstLineOf(std::string_view field) {
    return field.substr(0, field.find_first_of(std::string_view("\r\n\0", 3)));
}
