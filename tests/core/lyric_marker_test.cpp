// The lyric engine over short lyrics: each line read whole with the IPA dictionary that
// tools/install-deps installs, end rhymes lettered within a stanza and a window, inner rhymes
// of words, and edits that mark again only what they touch.

#include "core/lyric/TLyricMarker.h"
#include "core/readings/TMecabModel.h"
#include "core/text/Utf8Chars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// The example every change to the marking is tried on: four couplets.
const TLines Example = {
    "上京したあの日から変わらない状況",
    "眠らない東京 かじかむ指に凍傷",
    "見上げた夜空に 届かない言葉",
    "ショコラみたいな甘い嘘なら そこら",
    "狭い部屋から叫ぶ 見えない世界",
    "出会いと別れを繰り返す世代",
    "ネオンが滲む 午前二時の真夜中",
    "涙は渚に流して さよなら",
};

// The characters of `text` that `span` covers.
std::string Covered(const std::string& text, const TLyricSpan& span) {
    size_t at = 0;
    for (int c = 0; c < span.Start; ++c)
        at += CharacterSize(static_cast<unsigned char>(text[at]));
    size_t end = at;
    for (int c = 0; c < span.Length; ++c)
        end += CharacterSize(static_cast<unsigned char>(text[end]));
    return text.substr(at, end - at);
}

// Each line's end word, "" for a line whose end rhymes with none.
std::vector<std::string> EndWords(const std::vector<TLyricLine>& lines) {
    std::vector<std::string> words;
    for (const TLyricLine& line : lines) {
        std::string word;
        for (const TLyricSpan& span : line.Spans)
            if (span.Kind == lsEnd)
                word = Covered(line.Text, span);
        words.push_back(word);
    }
    return words;
}

// Each line's inner rhymes as "word#group", in order.
std::vector<std::string> InnerWords(const std::vector<TLyricLine>& lines) {
    std::vector<std::string> words;
    for (const TLyricLine& line : lines) {
        std::string marked;
        for (const TLyricSpan& span : line.Spans)
            if (span.Kind == lsInner)
                marked += (marked.empty() ? "" : " ") + Covered(line.Text, span) + "#" +
                          std::to_string(span.Group);
        words.push_back(marked);
    }
    return words;
}

TLines Soundless(int count) {
    return TLines(static_cast<size_t>(count), "♪");
}

TLines Joined(std::initializer_list<TLines> parts) {
    TLines lines;
    for (const TLines& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

class LyricMarkerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(TMecabModel::Shared(), nullptr) << TMecabModel::LoadError();
    }
};

TEST_F(LyricMarkerTest, LettersEndRhymesAndMarksInnerRhymes) {
    const struct {
        const char* why;
        TLines lines;
        const char* scheme;
        std::vector<std::string> ends;  // "" where the end rhymes with none
        std::vector<std::string> inner; // "word#group …" per line
    } cases[] = {
        {"four couplets: ｼﾞｮｳｷｮｳ/ﾄｳｼｮｳ, ｺﾄﾊﾞ/ｿｺﾗ, ｾｶｲ/ｾﾀﾞｲ, ﾏﾖﾅｶ/ｻﾖﾅﾗ",
         Example,
         "AABBCCDD\n",
         {"状況", "凍傷", "言葉", "そこら", "世界", "世代", "真夜中", "さよなら"},
         {"上京#0 状況#0", "東京#0 凍傷#0", "夜空#1 届か#1 言葉#1", "ショコラ#1 そこら#1",
          "狭い#2 叫ぶ#3 世界#2", "出会い#2 繰り返す#3 世代#2", "", "涙#4 渚#4"}},
        {"kana only",
         {"きみがわらう", "そらがひかる", "ゆめをみた", "きみがいた"},
         "AABB\n",
         {"わらう", "ひかる", "みた", "いた"},
         {"", "", "", ""}},
        {"half-width and full-width katakana beside kanji; a long-vowel mark",
         {"ﾈｵﾝの街", "ハートを待ち", "摩天楼", "ダイアローグ"},
         "AAxx\n",
         {"街", "待ち", "", ""},
         {"", "", "", ""}},
        {"lines of Latin letters have no sound and rhyme with nothing",
         {"Baby I love you", "涙がこぼれた", "Oh yeah", "想いがあふれた"},
         "xAxA\n",
         {"", "こぼれた", "", "あふれた"},
         {"", "", "", ""}},
        {"a line without sound between two that rhyme",
         {"涙がこぼれた", "♪♪♪", "想いがあふれた"},
         "AxA\n",
         {"こぼれた", "", "あふれた"},
         {"", "", ""}},
        {"a particle that ends the sentence is left out where the words match longer",
         {"見上げた空よ", "君と見た空"},
         "AA\n",
         {"空", "空"},
         {"", ""}},
        {"an ending is heard: なかった and た rhyme apart (ABAB, not AAAA)",
         {"満員電車で揺られて 考えてた", "単純な答えが 見つからなかった", "反論できずに 頭を下げた",
          "完全無欠の 大人になれなかった"},
         "ABAB\n",
         {"考えてた", "見つからなかった", "下げた", "なれなかった"},
         {"", "", "", ""}},
        {"inner rhymes between neighbouring lines; the ends share one sound only",
         {"正解を探して", "限界を超えて"},
         "xx\n",
         {"", ""},
         {"正解#0", "限界#0"}},
        {"a repeated word is no inner rhyme, nor one that ends another",
         {"さよならさよなら 手を振って", "誰かの正解 俺には不正解"},
         "xx\n",
         {"", ""},
         {"", ""}},
        {"blank lines end a stanza: its letters start again at A",
         {"午前零時の鐘", "窓辺の影", "", "　", "ゆめをみた", "きみがいた"},
         "AA\nAA\n",
         {"鐘", "影", "", "", "みた", "いた"},
         {"", "", "", "", "", ""}},
        {"a blank line keeps two rhyming ends apart",
         {"午前零時の鐘", "", "窓辺の影"},
         "x\nx\n",
         {"", "", ""},
         {"", "", ""}},
        {"ends seven lines apart are in one window of eight",
         Joined({{"涙がこぼれた"}, Soundless(6), {"想いがあふれた"}}),
         "AxxxxxxA\n",
         {"こぼれた", "", "", "", "", "", "", "あふれた"},
         TLines(8, "")},
        {"ends eight lines apart are not",
         Joined({{"涙がこぼれた"}, Soundless(7), {"想いがあふれた"}}),
         "xxxxxxxxx\n",
         TLines(9, ""),
         TLines(9, "")},
    };
    for (const auto& c : cases) {
        TLyricMarker marker;
        marker.SetLines(c.lines);
        EXPECT_EQ(marker.Scheme(), c.scheme) << c.why;
        EXPECT_EQ(EndWords(marker.Lines()), c.ends) << c.why;
        EXPECT_EQ(InnerWords(marker.Lines()), c.inner) << c.why;
    }
}

// The letter of an end follows the groups' first lines, and groups through a third line join.
TEST_F(LyricMarkerTest, EndGroupsAreLetteredInOrderOfFirstAppearance) {
    TLyricMarker marker;
    marker.SetLines({"涙がこぼれた", "君がいた", "想いがあふれた", "夢を見た", "心が壊れた"});
    EXPECT_EQ(marker.Scheme(), "ABABA\n");
    const struct {
        int group;
        const char* letter;
    } letters[] = {{0, "A"}, {1, "B"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {52, "BA"}, {701, "ZZ"},
                   {702, "AAA"}};
    for (const auto& l : letters)
        EXPECT_EQ(EndGroupLetter(l.group), l.letter) << l.group;
}

TEST_F(LyricMarkerTest, ReadsEachLineInItsContext) {
    const struct {
        const char* line;
        const char* reading;
        const char* vowels;
    } cases[] = {
        {"今日この頃", "ｷｮｳｺﾉｺﾛ", "ouoooo"},
        {"今日日の若者", "ｷｮｳﾋﾞﾉﾜｶﾓﾉ", "ouioaaoo"},
        {"明日の朝", "ｱｼﾀﾉｱｻ", "aiaoaa"},
        {"明日香の風", "ｱｽｶﾉｶｾﾞ", "auaoae"},
        {"こっちの方が好き", "ｺｯﾁﾉﾎｳｶﾞｽｷ", "otioouaui"},
        {"行方知れずの夢", "ﾕｸｴｼﾚｽﾞﾉﾕﾒ", "uueieuoue"},
        {"書き方", "ｶｷｶﾀ", "aiaa"},
        {"生ビールを飲む", "ﾅﾏﾋﾞｰﾙｦﾉﾑ", "aaiiuoou"},
        {"生まれた町", "ｳﾏﾚﾀﾏﾁ", "uaeaai"},
        {"先生の声", "ｾﾝｾｲﾉｺｴ", "eneiooe"},
        {"一生忘れない", "ｲｯｼｮｳﾜｽﾚﾅｲ", "itouaueai"},
        // Latin letters and symbols are kept as written and have no sound.
        {"I love 東京 ♪", "I love ﾄｳｷｮｳ ♪", "ouou"},
        // A kanji the dictionary does not hold is kept as written and has no sound.
        {"彁の歌", "彁ﾉｳﾀ", "oua"},
    };
    for (const auto& c : cases) {
        TLyricMarker marker;
        marker.SetLines({c.line});
        const TLyricLine& line = marker.Lines().front();
        EXPECT_EQ(line.Reading, c.reading) << c.line;
        EXPECT_EQ(line.Vowels, c.vowels) << c.line;
        EXPECT_EQ(line.Morae(), static_cast<int>(std::string_view(c.vowels).size())) << c.line;
        EXPECT_FALSE(line.Blank) << c.line;
    }
}

// Spans count characters, whatever their bytes: an emoji and half-width kana are one each.
TEST_F(LyricMarkerTest, SpansCountCharactersOfTheLineAsGiven) {
    TLyricMarker marker;
    marker.SetLines({"🎤ｾｲｶｲを探して 限界を超えて"});
    const std::vector<TLyricSpan> expected = {{1, 4, lsInner, 0, 3}, {10, 2, lsInner, 0, 3}};
    EXPECT_EQ(marker.Lines().front().Spans, expected);
}

// An edit leaves the lyric marked as a fresh reading of it would be, and says which lines it
// changed: the lines it brought and every line whose marks differ.
TEST_F(LyricMarkerTest, AnEditMarksAsAFreshReadingWould) {
    const TLines lyric = Joined({Example, {""}, Example});
    const struct {
        const char* why;
        size_t first, removed;
        TLines added;
    } edits[] = {
        {"one line's end changes its group", 2, 1, {"見上げた夜空に 届かない想い"}},
        {"one line rewritten the same", 5, 1, {Example[5]}},
        {"a blank line splits a stanza", 4, 0, {""}},
        {"the blank line between the stanzas goes", 8, 1, {}},
        {"lines added at the end", lyric.size(), 0, {"さよならの意味", "泣いた日々"}},
        {"the first line removed", 0, 1, {}},
        {"everything replaced", 0, lyric.size(), {"夢を見た", "君がいた"}},
    };
    for (const auto& e : edits) {
        TLyricMarker edited;
        edited.SetLines(lyric);
        const std::vector<TLyricLine> before = edited.Lines();
        const TLineRange range = edited.ReplaceLines(e.first, e.removed, e.added);
        TLines text = lyric;
        text.erase(text.begin() + static_cast<long>(e.first),
                   text.begin() + static_cast<long>(e.first + e.removed));
        text.insert(text.begin() + static_cast<long>(e.first), e.added.begin(), e.added.end());
        TLyricMarker fresh;
        fresh.SetLines(text);
        ASSERT_EQ(edited.Lines(), fresh.Lines()) << e.why;
        EXPECT_EQ(edited.Scheme(), fresh.Scheme()) << e.why;
        // Every line that differs from the line it was lies in the range.
        const std::vector<TLyricLine>& after = edited.Lines();
        for (size_t i = 0; i < after.size(); ++i) {
            const bool added = i >= e.first && i < e.first + e.added.size();
            const size_t was = i < e.first ? i : i - e.added.size() + e.removed;
            if (added || after[i] != before[was]) {
                EXPECT_TRUE(i >= range.First && i < range.First + range.Count)
                    << e.why << ": line " << i << " outside " << range.First << "+" << range.Count;
            }
        }
    }
}

TEST_F(LyricMarkerTest, AnEditThatChangesNoMarkTouchesItsLineAlone) {
    const TLines lyric = Joined({Example, Example, Example});
    TLyricMarker marker;
    marker.SetLines(lyric);
    EXPECT_EQ(marker.ReplaceLines(12, 1, {Example[4]}), (TLineRange{12, 1}));
    // A line end that now rhymes with nothing re-letters its stanza from there on, and no line
    // before its window.
    const TLineRange range = marker.ReplaceLines(12, 1, {"ABC"});
    EXPECT_GE(range.First, 12u - (TLyricMarker::DefaultWindow - 1));
    EXPECT_EQ(marker.Lines()[12].EndLetter, "x");
}

} // namespace
