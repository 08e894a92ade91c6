#include "ExpectedSearchModes.h"
#include "FixtureText.h"
#include "core/search/FileSearches.h"
#include "core/search/KanaToVowels.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"
#include "core/search/RhymeScore.h"
#include "core/search/TEndRhymeGroups.h"
#include "core/search/TListTranscriptions.h"
#include "core/search/TRhymeSoundStrings.h"
#include "core/search/TFindLines.h"
#include "core/search/TVowelKey.h"
#include "core/search/TVowelStrings.h"
#include "core/words/TWordTraits.h"
#include "core/text/Cp932Codec.h"
#include "core/words/HinsiLabels.h"

#include "core/text/SjisText.h"
#include "core/words/WordFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

struct TWord {
    const char* name;    // UTF-8
    const char* reading; // UTF-8
    const char* hinsi;   // UTF-8
};

TTangoList ListOf(std::initializer_list<TWord> words) {
    TTangoList list;
    for (const TWord& w : words)
        list.Add(Sjis(w.name), Sjis(w.reading), Sjis(w.hinsi));
    return list;
}

// The result lines in UTF-8, so expectations read as the user sees them.
TLines Utf8(const TFindResult& result) {
    EXPECT_TRUE(result.has_value());
    TLines lines;
    if (result)
        for (const std::string& line : *result)
            lines.push_back(Cp932ToUtf8(line));
    return lines;
}

TLines Vowels(const TTangoList& list, std::string_view utf8) {
    return Utf8(SearchVowels(list, Sjis(utf8)));
}
TLines General(const TTangoList& list, std::string_view utf8) {
    return Utf8(SearchGeneral(list, Sjis(utf8)));
}
TLines EndVowels(const TTangoList& list, std::string_view utf8) {
    return Utf8(SearchEndVowels(list, Sjis(utf8)));
}
TLines VowelCount(const TTangoList& list, std::string_view utf8) {
    return Utf8(SearchVowelCount(list, Sjis(utf8)));
}
TLines Wildcard(const TTangoList& list, std::string_view utf8) {
    return Utf8(SearchWildcard(list, Sjis(utf8)));
}

// Words of the rhyme examples: ネコ eo, ハコ ao, ネゴト eoo, テ e, メ e.
TTangoList CatList() {
    return ListOf({{"猫", "ﾈｺ", "名詞"},
                   {"箱", "ﾊｺ", "名詞"},
                   {"寝言", "ﾈｺﾞﾄ", "名詞"},
                   {"手", "ﾃ", "名詞"},
                   {"目", "ﾒ", "名詞"}});
}

const char* const VowelExact = "---- ... 完全一致 ... ---";
const char* const VowelPrefix = "---- ... 前方一致 ... ---";
const char* const VowelSimilar = "---- ... 似た単語 ... ---";
const char* const EndExact = "---- ... 後方完全一致 ... ----";
const char* const EndFuzzy = "---- ... 曖昧後方検索 ... ----";
const char* const CountExact = "---- ... 母音数完全一致 ... ----";
const char* const CountFuzzy = "---- ... 曖昧母音一致 ... ----";
const char* const CountOnly = "---- ... 文字数のみの一致 ... ----";
const char* const WildcardExact = "---- ？検索 ----";
const char* const WildcardVowels = "---- 母音曖昧検索 ----";
const char* const None = "-  なし";

} // namespace

// ---- result lines ----

TEST(FindLine, IndexHasAtLeastFiveDigitsAndAsManyMoreAsItNeeds) {
    struct {
        int index;
        const char* line;
    } cases[] = {
        {0, "00000:x"},     {42, "00042:x"},     {99999, "99999:x"},
        {100000, "100000:x"}, {123456, "123456:x"}, {999999, "999999:x"},
        {1000000, "1000000:x"}, {1957086, "1957086:x"}, {123456789, "123456789:x"},
        {1000000000, "1000000000:x"}, {2147483647, "2147483647:x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindLine(c.index, "x"), c.line);
        EXPECT_EQ(FindLineIndex(c.line), c.index) << c.line;
    }
}

TEST(FindLine, HeaderNoneAndForeignLinesNameNoWord) {
    const char* const lines[] = {
        VowelExact, "-    なし ", None, "", "00042",  // no colon
        "-0042:x",    // a sign is not a digit
        "42:x",       // fewer digits than any written line has
        "00a42:x",    // not a number
        "99999999999:x", // beyond any word index
    };
    for (const char* line : lines)
        EXPECT_EQ(FindLineIndex(Sjis(line)), std::nullopt) << line;
    // The text after the colon may hold colons and digits of its own.
    EXPECT_EQ(FindLineIndex(Sjis("00007:12:30")), 7);
}

TEST(FindLine, IndexBeyondFiveDigitsNamesItsWordInAResultList) {
    TTangoList list;
    for (int i = 0; i < 123456; ++i)
        list.Add("x", "", "");
    list.Add(Sjis("猫"), "", Sjis("名詞"));
    EXPECT_EQ(Utf8(ListHinsi(list, HinsiMeisi)), TLines{"123456:猫"});
}

// ---- vowel strings kept for a whole search ----

TEST(TVowelStrings, EachReadingIsTranscribedOnItsOwn) {
    // A long mark or small kana at the start of a reading must not reach into the word before.
    TTangoList list;
    for (const char* reading : {"ﾈｺ", "ｰｧ", "", "ｰ", "ねこ"})
        list.Add("", Sjis(reading), "");
    const TVowelStrings vowels(list.Kanas());
    ASSERT_EQ(vowels.Count(), 5u);
    const char* const expected[] = {"eo", "a", "", "", "eo"};
    for (size_t i = 0; i < vowels.Count(); ++i)
        EXPECT_EQ(vowels[i], expected[i]) << i;
}

TEST(TVowelStrings, PiecesOfABigListJoinUpAsOneTranscription) {
    // Big lists are transcribed in pieces, one for each processor, whose letters then close up:
    // every reading must come out as on its own, wherever the borders between pieces fall (on
    // empty readings, on readings that give no letter, on long ones).
    for (const size_t count : {size_t{1} << 16, (size_t{1} << 16) + 1, size_t{100003}}) {
        const char* const readings[] = {"ﾈｺ", "", "ｰｧ", "ｷｬｯﾄﾌｰﾄﾞ", "ねこ", "ｰ", "ﾝ"};
        TTangoList list;
        for (size_t i = 0; i < count; ++i)
            list.Add("", Sjis(readings[(i * i + i / 7) % std::size(readings)]), "");
        const TVowelStrings vowels(list.Kanas());
        ASSERT_EQ(vowels.Count(), count);
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(vowels[i], KanaToVowels(list.Kanas()[i])) << count << " readings, at " << i;
    }
}

TEST(TRhymeSoundStrings, PiecesOfABigListJoinUpAsOneTranscription) {
    // The rhyme sounds of a big list are gathered in pieces too, made on a thread of their own
    // for a list that keeps its transcriptions: every reading must have its own sounds,
    // wherever the borders between pieces fall, made at once or kept.
    const auto expectSoundsOfEachReading = [](const TRhymeSoundStrings& kept,
                                              const TTangoList& list) {
        ASSERT_EQ(kept.Count(), static_cast<size_t>(list.Count()));
        for (size_t i = 0; i < kept.Count(); ++i) {
            const TRhymeSounds own = RhymeSoundsOf(list.Kanas()[i]);
            const std::span<const TRhymeSound> sounds = kept.Sounds(i);
            ASSERT_EQ(sounds.size(), own.Sounds.size()) << i;
            for (size_t k = 0; k < sounds.size(); ++k) {
                ASSERT_EQ(sounds[k].Vowel, own.Sounds[k].Vowel) << i;
                ASSERT_EQ(sounds[k].Consonant, own.Sounds[k].Consonant) << i;
                ASSERT_EQ(sounds[k].Held, own.Sounds[k].Held) << i;
                ASSERT_EQ(sounds[k].Coda, own.Sounds[k].Coda) << i;
            }
        }
    };
    for (const size_t count : {size_t{3}, size_t{1} << 16, size_t{100003}}) {
        const char* const readings[] = {"ﾈｺ", "", "ｰｧ", "ｷｬｯﾄﾌｰﾄﾞ", "ねこ", "ｰ", "ﾝ", "ジョウホウ"};
        TTangoList list;
        for (size_t i = 0; i < count; ++i)
            list.Add("", Sjis(readings[(i * i + i / 7) % std::size(readings)]), "");
        expectSoundsOfEachReading(TRhymeSoundStrings(list.Kanas()), list);
        const TListTranscriptions transcriptions(list);
        expectSoundsOfEachReading(transcriptions.RhymeSounds(), list);
        EXPECT_EQ(&transcriptions.RhymeSounds(), &transcriptions.RhymeSounds());
        // Given up before they were asked for: the thread still making them ends first.
        const TListTranscriptions unused(list);
    }
}

TEST(TVowelStrings, ListsSearchedInTurnKeepTheirOwn) {
    // A notebook and a dictionary searched in turn: each keeps its letters while it stays as it
    // is, and a change to one makes its letters anew without touching the other's.
    TTangoList notebook = ListOf({{"猫", "ﾈｺ", "名詞"}});
    const TTangoList dictionary = ListOf({{"箱", "ﾊｺ", "名詞"}, {"手", "ﾃ", "名詞"}});
    const TVowelStrings* const notebookVowels = &TVowelStrings::Of(notebook);
    const TVowelStrings* const dictionaryVowels = &TVowelStrings::Of(dictionary);
    EXPECT_EQ(&TVowelStrings::Of(notebook), notebookVowels);
    EXPECT_EQ(&TVowelStrings::Of(dictionary), dictionaryVowels);
    notebook.Add(Sjis("蛸"), Sjis("ﾀｺ"), "");
    const TVowelStrings& changed = TVowelStrings::Of(notebook);
    ASSERT_EQ(changed.Count(), 2u);
    EXPECT_EQ(changed[1], "ao");
    EXPECT_EQ(&TVowelStrings::Of(dictionary), dictionaryVowels);
    EXPECT_EQ(TVowelStrings::Of(dictionary)[1], "e");
}

// ---- dispatch and empty lists ----

TEST(RunSearch, EmptyListLeavesTheListAloneExceptTheVowelSearchWhichEmptiesIt) {
    const TTangoList empty;
    EXPECT_EQ(RunSearch(fmVowels, empty, ""), TFindLines());
    for (const TSearchMode& mode : SearchModes()) {
        const TFindResult expected =
            mode.Mode == fmVowels ? TFindResult(TFindLines()) : std::nullopt;
        EXPECT_EQ(RunSearch(mode.Mode, empty, Sjis("ﾈｺ")), expected) << mode.CommandName;
    }
}

TEST(RunSearch, ModeChoosesTheSearch) {
    const TTangoList list = CatList();
    for (const TSearchMode& mode : SearchModes()) {
        const TExpectedMode* expected = ExpectedModeOf(mode.Mode);
        ASSERT_NE(expected, nullptr) << MissingExpectedMode(mode);
        for (const char* utf8 : {"ﾈｺ", expected->SampleText}) {
            const std::string text = Sjis(utf8);
            EXPECT_EQ(RunSearch(mode.Mode, list, text), expected->Search(list, text))
                << mode.CommandName << " " << utf8;
        }
    }
}

// ---- vowel search ----

TEST(SearchVowels, GroupsExactPrefixAndSimilarInListOrder) {
    const TLines expected = {VowelExact,   "00000:猫",     VowelPrefix, "00000:猫",
                             "00002:寝言", "00003:手",     "00004:目",  VowelSimilar,
                             "00000:猫",   "00002:寝言"};
    EXPECT_EQ(Vowels(CatList(), "ﾍｿ"), expected);
    // Kana in any form transcribe alike, on either side.
    EXPECT_EQ(Vowels(CatList(), "へそ"), expected);
    const TTangoList wide = ListOf({{"猫", "ネコ", ""}, {"箱", "はこ", ""}});
    EXPECT_EQ(Vowels(wide, "ﾍｿ"), (TLines{VowelExact, "00000:猫", VowelPrefix, "00000:猫",
                                          VowelSimilar, "00000:猫"}));
}

TEST(SearchVowels, EmptyGroupsGetTheirOwnNoneLines) {
    // The blanks differ: four and a trailing blank, then three and a trailing blank.
    EXPECT_EQ(Vowels(CatList(), "ﾋﾄﾂ"),
              (TLines{VowelExact, "-    なし ", VowelPrefix, "-   なし ", VowelSimilar, "-    なし "}));
}

TEST(SearchVowels, TextWithoutVowelsListsEveryWordAsPrefixAndSimilar) {
    const TTangoList list = ListOf({{"猫", "ﾈｺ", ""}, {"林檎", "林檎", ""}});
    for (const char* text : {"", "ABC"}) {
        EXPECT_EQ(Vowels(list, text), (TLines{VowelExact, "00001:林檎", VowelPrefix, "00000:猫",
                                              "00001:林檎", VowelSimilar, "00000:猫", "00001:林檎"}))
            << text;
    }
}

TEST(SearchVowels, ThresholdFollowsKeyLength) {
    const int expected[] = {0, 1, 2, 2, 2, 2, 3, 3, 4, 4, 5};
    for (int length = 0; length <= 10; ++length)
        EXPECT_EQ(SimilarThreshold(length), expected[length]) << length;
    // Key aiueo: two letters in place make a shorter word similar.
    const TTangoList list = ListOf({{"愛", "ｱｲ", ""}, {"上", "ｳｴ", ""}});
    EXPECT_EQ(Vowels(list, "ｱｲｳｴｵ"), (TLines{VowelExact, "-    なし ", VowelPrefix, "00000:愛",
                                            VowelSimilar, "00000:愛"}));
}

TEST(SearchVowels, QuestionMarkIsAnOrdinaryLetter) {
    const TTangoList list = ListOf({{"a", "ｺ?", ""}, {"b", "ｺｱ", ""}});
    EXPECT_EQ(Vowels(list, "ｿ?"), (TLines{VowelExact, "00000:a", VowelPrefix, "00000:a",
                                          VowelSimilar, "00000:a"}));
}

// ---- general search ----

TEST(SearchGeneral, FindsTheTextInEachFieldAndListsTheNameEachTime) {
    const TTangoList list = ListOf({{"猫", "ﾈｺ", "名詞"},
                                    {"走る", "ﾊｼﾙ", "動詞"},
                                    {"赤い", "ｱｶｲ", "形容詞"},
                                    {"はい", "ﾊｲ", "なし"},
                                    {"aXa", "Xa", "aX"}});
    EXPECT_EQ(General(list, "詞"), (TLines{"---- ... 一般検索 ... ----", "00000:猫",
                                           "00001:走る", "00002:赤い"}));
    EXPECT_EQ(General(list, "X"), (TLines{"---- ... 一般検索 ... ----", "00004:aXa",
                                          "00004:aXa", "00004:aXa"}));
    EXPECT_EQ(General(list, "x"), (TLines{"---- ... 一般検索 ... ----", "-    なし"}));
    EXPECT_EQ(General(list, ""), (TLines{"---- ... 一般検索 ... ----", "-    なし"}));
}

TEST(SearchGeneral, OneByteTextIsNeverFoundInsideATwoByteCharacter) {
    // な is 82 C8 and ﾈ is C8; カ is 83 4A and J is 4A; ソ is 83 5C and the backslash is 5C.
    const TTangoList list = ListOf({{"カメラ", "ｶﾒﾗ", "なし"},
                                    {"ソファ", "ｿﾌｧ", "名詞"},
                                    {"ﾈｺ", "ﾈｺ", "J"},
                                    {"a\\b", "", ""}});
    EXPECT_EQ(General(list, "ﾈ"), (TLines{"---- ... 一般検索 ... ----", "00002:ﾈｺ", "00002:ﾈｺ"}));
    EXPECT_EQ(General(list, "J"), (TLines{"---- ... 一般検索 ... ----", "00002:ﾈｺ"}));
    EXPECT_EQ(General(list, "\\"), (TLines{"---- ... 一般検索 ... ----", "00003:a\\b"}));
    // A hit inside a character does not hide a later one at a character start.
    const TTangoList later = ListOf({{"なﾈ", "", ""}});
    EXPECT_EQ(General(later, "ﾈ"), (TLines{"---- ... 一般検索 ... ----", "00000:なﾈ"}));
}

// The search scans runs of words that lie back to back in memory in one go. Whatever the list's
// words went through (read from a file, added, changed, removed), it must list what a search
// of each field on its own lists.
TEST(SearchGeneral, AgreesWithASearchOfEachFieldOnItsOwn) {
    // A field holds the text when it occurs there starting at a character.
    const auto holds = [](std::string_view field, std::string_view text) {
        for (size_t start = 0; start < field.size(); start += SjisCharLength(field, start))
            if (field.substr(start, text.size()) == text)
                return true;
        return false;
    };
    // Lead bytes, the trail bytes they swallow, half-width kana and line-break bytes.
    const std::string alphabet = "aJ\\\x82\xC8\x83\xB1\r";
    std::mt19937 random(1402);
    const auto pick = [&](size_t most) {
        std::string s(std::uniform_int_distribution<size_t>(0, most)(random), 'a');
        for (char& c : s)
            c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        TTangoList list;
        std::string file;
        for (int i = 0; i < 20; ++i) {
            std::string fields[3] = {pick(4), pick(4), pick(2)};
            for (std::string& field : fields)
                std::replace(field.begin(), field.end(), '\r', 'a'); // a file's field is one line
            file += fields[0] + "\r\n" + fields[1] + (i % 3 ? "\n" : "\r\n") + fields[2] + "\r\n";
        }
        AppendWordFileText(list, file, "words.tng");
        for (int i = 0; i < 10; ++i)
            list.Add(pick(4), pick(4), pick(2));
        list.Put(3, pick(4), pick(4), pick(2));
        list.Delete(7);
        list.Put(list.Count() - 2, pick(4), pick(4), pick(2));

        const std::string text = alphabet[round % alphabet.size()] + pick(1);
        std::vector<std::string> expected = {Utf8ToCp932("---- ... 一般検索 ... ----").Bytes};
        for (int i = 0; i < list.Count(); ++i)
            for (std::string_view field : {list.Names()[i], list.Kanas()[i], list.Hinsis()[i]})
                if (holds(field, text))
                    expected.push_back(FindLine(i, list.Names()[i]));
        if (expected.size() == 1)
            expected.push_back(Utf8ToCp932("-    なし").Bytes);
        const TFindResult found = SearchGeneral(list, text);
        ASSERT_TRUE(found.has_value());
        ASSERT_EQ(TLines(found->begin(), found->end()), expected) << round;
    }
}

// ---- end-rhyme search ----

TEST(SearchEndVowels, ExactEndingsThenFuzzyOnes) {
    TTangoList list = CatList();
    list.Add(Sjis("椅子"), Sjis("ｲｽ"), Sjis("名詞"));
    EXPECT_EQ(EndVowels(list, "ﾀｺ"), (TLines{EndExact, "00001:箱", EndFuzzy, "00000:猫", "00002:寝言"}));
    // A shorter word whose whole vowel string ends the key is exact.
    EXPECT_EQ(EndVowels(list, "ｱｲｳｴｵ"), (TLines{EndExact, "00000:猫", EndFuzzy, None}));
}

TEST(SearchEndVowels, ThresholdStepsBackAtFiveLetters) {
    const int expected[] = {-1, 0, 1, 2, 3, 2, 3, 3, 4, 4, 5};
    for (int length = 0; length <= 10; ++length)
        EXPECT_EQ(EndRhymeThreshold(length), expected[length]) << length;
    const TTangoList aueo = ListOf({{"w", "ｱｳｴｵ", ""}});
    EXPECT_EQ(EndVowels(aueo, "ｱｲｴｵ"), (TLines{EndExact, None, EndFuzzy, "00000:w"}));
    const TTangoList aieo = ListOf({{"w", "ｱｲｴｵ", ""}});
    EXPECT_EQ(EndVowels(aieo, "ｱｲｳｴｵ"), (TLines{EndExact, None, EndFuzzy, "00000:w"}));
    // Key aieu (T 3) against aieo: only 3 of 4 agree at the end, which passes.
    EXPECT_EQ(EndVowels(aieo, "ｱｲｴｳ"), (TLines{EndExact, None, EndFuzzy, "00000:w"}));
    // Key aiuu (T 3) against aieo: 2 of 4, fails.
    EXPECT_EQ(EndVowels(aieo, "ｱｲｳｳ"), (TLines{EndExact, None, EndFuzzy, None}));
}

TEST(SearchEndVowels, EmptyAndOneLetterKeys) {
    const TTangoList list = ListOf({{"a", "ﾈｺ", ""}, {"b", "", ""}, {"c", "ﾊﾅ", ""}});
    // Both tails are empty: every word ends like an empty key, and a word without vowels
    // ends like every key.
    EXPECT_EQ(EndVowels(list, ""), (TLines{EndExact, "00000:a", "00001:b", "00002:c", EndFuzzy, None}));
    // One letter (T 0): every other word with vowels is fuzzy.
    EXPECT_EQ(EndVowels(list, "ﾄ"), (TLines{EndExact, "00000:a", "00001:b", EndFuzzy, "00002:c"}));
}

// ---- vowel-count search ----

TEST(SearchVowelCount, SameVowelsThenBestAgreementThenCountOnly) {
    const TTangoList list = ListOf({{"A", "ｱｲｴ", ""},
                                    {"B", "ｶｷｸ", ""},
                                    {"C", "ｵｲｳ", ""},
                                    {"D", "ｴｵｱ", ""},
                                    {"E", "ｱｵｴ", ""},
                                    {"F", "ﾀﾞｲｽｷ", ""}});
    EXPECT_EQ(VowelCount(list, "ｱｲｳ"), (TLines{CountExact, "00001:B", CountFuzzy, "00002:C ( 2)",
                                              "00000:A ( 2)", "00004:E ( 1)", CountOnly,
                                              "00003:D"}));
    EXPECT_EQ(VowelCount(list, ""), (TLines{CountExact, None, CountFuzzy, None, CountOnly, None}));
}

TEST(SearchVowelCount, AgreementCountTakesTwoPlaces) {
    // Thirteen letters, one differing: 12 agree. 101 letters, one differing: 100 agree,
    // written by its last two digits.
    auto repeated = [](const char* kana, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += kana;
        return s;
    };
    TTangoList twelve;
    twelve.Add("x", Sjis(repeated("ｱ", 12) + "ｲ"), "");
    EXPECT_EQ(Utf8(SearchVowelCount(twelve, Sjis(repeated("ｱ", 13)))),
              (TLines{CountExact, None, CountFuzzy, "00000:x (12)", CountOnly, None}));
    TTangoList hundred;
    hundred.Add("x", Sjis(repeated("ｱ", 100) + "ｲ"), "");
    EXPECT_EQ(Utf8(SearchVowelCount(hundred, Sjis(repeated("ｱ", 101)))),
              (TLines{CountExact, None, CountFuzzy, "00000:x (00)", CountOnly, None}));
}

// ---- wildcard search ----

TTangoList WildcardList() {
    return ListOf({{"A", "ﾀﾇｷ", ""},
                   {"B", "ｶﾀｺ", ""},
                   {"C", "ﾊﾅｺ", ""},
                   {"D", "ｶﾞｺ", ""},
                   {"E", "ｶｯｺ", ""},
                   {"F", "ｶｺ", ""},
                   {"G", "ﾏﾝｺﾞ", ""}});
}

TEST(SearchWildcard, ExactFitsThenVowelFits) {
    EXPECT_EQ(Wildcard(WildcardList(), "ｶ?ｺ"),
              (TLines{WildcardExact, "00001:B", "00004:E", WildcardVowels, "00002:C"}));
    // Without a question mark: the same bytes, then the same length and vowels.
    EXPECT_EQ(Wildcard(WildcardList(), "ﾊﾅｺ"),
              (TLines{WildcardExact, "00002:C", WildcardVowels, "00001:B"}));
    EXPECT_EQ(Wildcard(WildcardList(), "???"),
              (TLines{WildcardExact, "00000:A", "00001:B", "00002:C", "00004:E", WildcardVowels, None}));
}

TEST(SearchWildcard, EmptyPatternFitsEmptyReadings) {
    TTangoList list = WildcardList();
    list.Add("H", "", "");
    EXPECT_EQ(Wildcard(list, ""), (TLines{WildcardExact, "00007:H", WildcardVowels, None}));
    EXPECT_EQ(Wildcard(WildcardList(), ""), (TLines{WildcardExact, None, WildcardVowels, None}));
}

TEST(SearchWildcard, KanaInAnyFormFit) {
    const TTangoList list = ListOf({{"B", "カタコ", ""}, {"C", "はなこ", ""}, {"D", "ｶﾞｺ", ""}});
    const TLines expected = {WildcardExact, "00000:B", WildcardVowels, "00001:C"};
    EXPECT_EQ(Wildcard(list, "ｶ?ｺ"), expected);
    EXPECT_EQ(Wildcard(list, "か?こ"), expected);
    // The full-width question mark an input method types is the wildcard too.
    EXPECT_EQ(Wildcard(list, "カ？コ"), expected);
    EXPECT_EQ(Wildcard(list, "か？こ"), expected);
}

TEST(SearchWildcard, ThirtyExactFitsLeaveTheVowelGroupOut) {
    for (int exact : {29, 30}) {
        TTangoList list;
        for (int i = 0; i < exact; ++i)
            list.Add("x", Sjis("ﾈｺ"), "");
        list.Add("y", Sjis("ﾃﾄ"), "");
        const TFindResult result = SearchWildcard(list, Sjis("ﾈ?"));
        ASSERT_TRUE(result);
        const TLines lines = Utf8(result);
        if (exact == 29) {
            ASSERT_EQ(lines.size(), 1u + 29 + 2);
            EXPECT_EQ(lines[30], WildcardVowels);
            EXPECT_EQ(lines[31], "00029:y");
        } else {
            EXPECT_EQ(lines.size(), 1u + 30) << "no vowel header, lines or none line";
            EXPECT_EQ(lines.back(), "00029:x");
        }
    }
}

// ---- rhyme-strength search ----

namespace {

TLines RhymeStrength(const TTangoList& list, std::string_view utf8) {
    return Utf8(SearchRhymeStrength(list, Sjis(utf8)));
}

// 世界's rhymes out of list order, with a tie only the list's order breaks (機械, 視界) and two
// words that do not rhyme at all.
TTangoList WorldList() {
    return ListOf({{"二", "ﾆ", "名詞"},          {"犬", "ｲﾇ", "名詞"},     {"新世界", "ｼﾝｾｶｲ", "名詞"},
                   {"貝", "ｶｲ", "名詞"},         {"限界", "ｹﾞﾝｶｲ", "名詞"}, {"ん", "ﾝ", "なし"},
                   {"機械", "ｷｶｲ", "名詞"},      {"正解", "ｾｲｶｲ", "名詞"}, {"世界", "ｾｶｲ", "名詞"},
                   {"視界", "ｼｶｲ", "名詞"}});
}

} // namespace

TEST(SearchRhymeStrength, StrongestFirstUnderACountOfAgreeingSounds) {
    EXPECT_EQ(RhymeStrength(WorldList(), "ｾｶｲ"),
              (TLines{"---- 同音 ----", "00008:世界 ｾｶｲ", "---- 3音一致 ----", "00007:正解 ｾｲｶｲ",
                      "00004:限界 ｹﾞﾝｶｲ", "00002:新世界 ｼﾝｾｶｲ", "---- 2音一致 ----",
                      "00006:機械 ｷｶｲ", "00009:視界 ｼｶｲ", "00003:貝 ｶｲ", "---- 1音一致 ----",
                      "00000:二 ﾆ"}));
}

// Typed as 世界 and searched as ｾｶｲ: the word written 世界 is the text itself, and its other
// spellings, in any kana, are homophones apart from the rhymes.
TEST(SearchRhymeStrength, LeavesTheTextOutAndItsHomophonesApart) {
    const TTangoList list = ListOf({{"正解", "ｾｲｶｲ", "名詞"},
                                    {"世界", "ｾｶｲ", "名詞"},
                                    {"セカイ", "セカイ", "名詞"},
                                    {"せかい", "せかい", "名詞"},
                                    {"世", "ｾ", "名詞"}});
    const std::string reading = Sjis("ｾｶｲ");
    const std::string typed = Sjis("世界");
    EXPECT_EQ(Utf8(SearchRhymeStrength(list, {reading, typed})),
              (TLines{"---- 同音 ----", "00002:セカイ セカイ", "00003:せかい せかい",
                      "---- 3音一致 ----", "00000:正解 ｾｲｶｲ"}));
    // Typed as it is searched, ｾｶｲ leaves out only a word written ｾｶｲ.
    EXPECT_EQ(RhymeStrength(list, "ｾｶｲ")[1], "00001:世界 ｾｶｲ");
}

// The rhyme order key by key: in each row the better word is listed second, yet comes first.
TEST(SearchRhymeStrength, OrdersEachGroupAsALyricistPicks) {
    const TWordTraits common;
    const TWordTraits known{TWordClass::Other, TCommonness::Known};
    const TWordTraits rare{TWordClass::Other, TCommonness::Rare};
    const TWordTraits commonName{TWordClass::ProperNoun, TCommonness::Common};
    const TWordTraits rareName{TWordClass::ProperNoun, TCommonness::Rare};
    const TWordTraits suffix{TWordClass::Suffix, TCommonness::Common};
    struct TSide {
        const char* name; // UTF-8
        const char* reading;
        TWordTraits traits;
    };
    const struct {
        const char* text;
        TSide worse, better;
    } cases[] = {
        // A held vowel, ﾝ or ｯ widens no gap: the consonants decide.
        {"ｾｶｲ", {"狭い", "ｾﾏｲ", common}, {"正解", "ｾｲｶｲ", common}},
        {"ｾｶｲ", {"新世界", "ｼﾝｾｶｲ", common}, {"限界", "ｹﾞﾝｶｲ", common}},
        // A name nobody knows, a suffix, after the rest of the group; a common name is a word.
        {"ｾｶｲ", {"千貝", "ｾｶﾞｲ", rareName}, {"世帯", "ｾﾀｲ", rare}},
        {"ｾｶｲ", {"がい", "ｶﾞｲ", suffix}, {"機械", "ｷｶｲ", rare}},
        {"ｼﾞｮｳﾎｳ", {"ここ", "ｺｺ", common}, {"東京", "ﾄｳｷｮｳ", commonName}},
        // Commonness before the gap, and instead of the list's order.
        {"ｾｶｲ", {"政界", "ｾｲｶｲ", known}, {"新世界", "ｼﾝｾｶｲ", common}},
        {"ｾｶｲ", {"世態", "ｾﾀｲ", rare}, {"世帯", "ｾﾀｲ", known}},
        // ﾝ where the text has it: at the end, then anywhere.
        {"ﾈｵﾝ", {"年度", "ﾈﾝﾄﾞ", common}, {"レモン", "ﾚﾓﾝ", common}},
        {"ｾﾝｶｲ", {"正解", "ｾｲｶｲ", common}, {"見解", "ｹﾝｶｲ", common}},
        // とお and こう are two sounds as well as one.
        {"ｺﾄﾞｸ", {"読", "ﾄﾞｸ", common}, {"遠く", "ﾄｵｸ", rare}},
    };
    for (const auto& c : cases) {
        const TTangoList list =
            ListOf({{c.worse.name, c.worse.reading, "名詞"}, {c.better.name, c.better.reading, "名詞"}});
        const std::vector<TWordTraits> traits = {c.worse.traits, c.better.traits};
        const TLines lines = Utf8(SearchRhymeStrength(TSearchedList(list, traits), Sjis(c.text)));
        const auto at = [&](const TSide& side) {
            const std::string line = std::string(side.name) + " " + side.reading;
            return std::find_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.ends_with(":" + line); }) -
                   lines.begin();
        };
        EXPECT_LT(at(c.better), at(c.worse)) << c.text << ": " << c.better.name;
        EXPECT_LT(at(c.worse), static_cast<long>(lines.size())) << c.text << ": " << c.worse.name;
    }
}

// A notebook, or a dictionary without its traits, has every word common: ties keep the list's
// order, and the words read as the traits of common words of no special kind.
TEST(SearchRhymeStrength, WithoutTraitsEveryWordIsCommon) {
    const TTangoList list = WorldList();
    const std::vector<TWordTraits> allCommon(static_cast<size_t>(list.Count()));
    EXPECT_EQ(SearchRhymeStrength(TSearchedList(list, allCommon), Sjis("ｾｶｲ")),
              SearchRhymeStrength(list, Sjis("ｾｶｲ")));
}

TEST(SearchRhymeStrength, NothingToRhymeWithGivesTheNoneLine) {
    for (const char* text : {"ｴ", "ﾝ", ""}) // ends in e, has no vowel, is empty
        EXPECT_EQ(RhymeStrength(WorldList(), text), TLines{None}) << text;
}

TEST(SearchRhymeStrength, EveryWordLineNamesItsWordDespiteTheReading) {
    // Open and Copy take the word a line names; the reading after the name must not change it.
    const TFindResult lines = SearchRhymeStrength(WorldList(), Sjis("ｾｶｲ"));
    ASSERT_TRUE(lines);
    const TTangoList list = WorldList();
    for (size_t row = 0; row < lines->size(); ++row) {
        const std::optional<int> index = lines->Index(row);
        EXPECT_EQ(FindLineIndex(lines->Line(row)), index) << row;
        if (!index)
            continue;
        const std::string expected = FindLine(*index, list.Names()[static_cast<size_t>(*index)]) +
                                     " " + std::string(list.Kanas()[static_cast<size_t>(*index)]);
        EXPECT_EQ(lines->Line(row), expected) << row;
    }
}

// ---- part-of-speech listing ----

TEST(ListHinsi, ListsLabelsByteForByteWithoutHeader) {
    const TTangoList list = ListOf({{"猫", "ﾈｺ", "名詞"},
                                    {"走る", "ﾊｼﾙ", "動詞"},
                                    {"赤い", "ｱｶｲ", "形容詞"},
                                    {"犬", "ｲﾇ", "名詞 "},
                                    {"箱", "ﾊｺ", "名詞"}});
    EXPECT_EQ(Utf8(ListHinsi(list, HinsiMeisi)), (TLines{"00000:猫", "00004:箱"}));
    EXPECT_EQ(Utf8(ListHinsi(list, HinsiKeiyousi)), TLines{"00002:赤い"});
    EXPECT_EQ(Utf8(ListHinsi(list, HinsiDousi)), TLines{"00001:走る"});
    EXPECT_EQ(ListHinsi(ListOf({{"a", "", "なし"}}), HinsiMeisi), TFindLines());
}

// The vowel strings are kept from one search to the next while the list stays as it was; every
// kind of change, and another list, must be seen by the next search.
TEST(TVowelStrings, SearchesSeeEveryChangeOfTheList) {
    TTangoList list = ListOf({{"猫", "ﾈｺ", "名詞"}, {"箱", "ﾊｺ", "名詞"}});
    TTangoList other = ListOf({{"手", "ﾃ", "名詞"}});
    EXPECT_EQ(EndVowels(list, "ﾀｺ")[1], "00001:箱");
    EXPECT_EQ(EndVowels(other, "ﾃ")[1], "00000:手");

    list.Put(0, Sjis("蛸"), Sjis("ﾀｺ"), "");
    EXPECT_EQ(EndVowels(list, "ﾀｺ"), (TLines{"---- ... 後方完全一致 ... ----", "00000:蛸",
                                             "00001:箱", "---- ... 曖昧後方検索 ... ----",
                                             "-  なし"}));
    list.Delete(0);
    EXPECT_EQ(EndVowels(list, "ﾀｺ")[1], "00000:箱");
    list.Add(Sjis("寝言"), Sjis("ﾈｺﾞﾄ"), "");
    EXPECT_EQ(VowelCount(list, "ﾈｺﾄ")[1], "00001:寝言");
    list.DeleteIndexes({0});
    EXPECT_EQ(VowelCount(list, "ﾈｺﾄ")[1], "00000:寝言");
    list.Clear();
    EXPECT_EQ(Vowels(list, "ﾈｺ"), TLines{});
}

// ---- searches straight over word files ----

namespace {

// Every search made straight over word files, beside the list search whose lines it must give.
const struct {
    TFileSearch inFiles;
    TListSearch inList;
} FileAndListSearches[] = {
    {SearchVowelsInFiles, SearchVowels},
    {SearchGeneralInFiles, SearchGeneral},
    {SearchEndVowelsInFiles, SearchEndVowels},
    {SearchRhymeStrengthInFiles, SearchRhymeStrength},
};

} // namespace

// A run that searches once may search the files' bytes without loading them into a list: the
// lines must be those of the list, byte for byte, whatever the files hold (every kind of break,
// a NUL that ends a file early, a last word without its label, files with no word at all).
TEST(SearchesInFiles, GiveTheLinesOfTheListTheFilesLoadInto) {
    // Lead bytes and what they swallow, full-width ネ and コ, half-width kana, ｰ, small ｬ and a
    // voicing mark, so that readings rhyme, besides letters; ｲ, ｳ, ﾝ, ｯ and small ｧ for the
    // long vowels and the sounds that end no vowel, read back from the readings' ends.
    const std::vector<std::string> pieces = {"a", "J", "\\", "\x82", "\x83\x6C", "\x83\x52",
                                             "\xC8", "\xBA", "\xB1", "\xB0", "\xAC", "\xDE",
                                             "\xB2", "\xB3", "\xDD", "\xAF", "\xA7"};
    std::mt19937 random(1216);
    const auto chance = [&](int in) { return std::uniform_int_distribution<int>(0, in - 1)(random) == 0; };
    const auto field = [&] {
        std::string s;
        for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n)
            s += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
        return s;
    };
    const auto line = [&] { return field() + (chance(3) ? "\n" : chance(2) ? "\r" : "\r\n"); };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> files(std::uniform_int_distribution<size_t>(1, 3)(random));
        for (std::string& file : files) {
            for (int words = std::uniform_int_distribution<int>(0, 40)(random); words > 0; --words)
                file += line() + line() + line();
            if (chance(3))
                file += line() + (chance(2) ? field() : line()); // a word short of its label
            if (chance(6))
                file.insert(std::uniform_int_distribution<size_t>(0, file.size())(random), 1, '\0');
        }
        TTangoList list;
        std::vector<std::string_view> views;
        for (const std::string& file : files) {
            AppendWordFileText(list, file, "words.tng");
            views.push_back(file);
        }
        for (int search = 0; search < 4; ++search) {
            const std::string text = field() + (search == 0 ? "" : field());
            for (const auto& [inFiles, inList] : FileAndListSearches)
                ASSERT_EQ(inFiles(views, text), inList(list, text)) << round << ' ' << search;
        }
    }
}

// A last word short of its label, or of its reading and label, is found like any other, and the
// words of the next file are numbered after it.
TEST(SearchesInFiles, FindAWordShortOfLinesAndNumberTheNextFileAfterIt) {
    const char* const General = "---- ... 一般検索 ... ----";
    const std::string second = Sjis("寝言\r\nﾈｺﾞﾄ\r\n名詞\r\n");
    const struct {
        const char* first; // UTF-8
        TFileSearch search;
        const char* text;
        TLines lines;
    } cases[] = {
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ", SearchGeneralInFiles, "箱", {General, "00001:箱"}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ\r\n", SearchGeneralInFiles, "ﾊｺ", {General, "00001:箱"}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱", SearchGeneralInFiles, "箱", {General, "00001:箱"}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\n", SearchGeneralInFiles, "寝", {General, "00002:寝言"}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ", SearchGeneralInFiles, "寝", {General, "00002:寝言"}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ", SearchEndVowelsInFiles, "ﾀｺ",
         {EndExact, "00001:箱", EndFuzzy, "00000:猫", "00002:寝言"}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ", SearchRhymeStrengthInFiles, "ﾀｺ",
         {"---- 2音一致 ----", "00001:箱 ﾊｺ", "---- 1音一致 ----", "00000:猫 ﾈｺ",
          "00002:寝言 ﾈｺﾞﾄ"}},
    };
    for (const auto& c : cases) {
        const std::string first = Sjis(c.first);
        TTangoList list;
        AppendWordFileText(list, first, "first.tng");
        AppendWordFileText(list, second, "second.tng");
        EXPECT_EQ(list.Count(), 3) << c.first;
        EXPECT_EQ(Utf8(c.search({first, second}, Sjis(c.text))), c.lines) << c.first << ' ' << c.text;
    }
}

// A file of more than a megabyte is cut into pieces searched at once: the pieces' lines are
// joined in the words' order and numbered on, as the list numbers them, and a second file's
// words after the first's.
TEST(SearchesInFiles, JoinThePiecesOfALargeFileInOrder) {
    const char* const readings[] = {"ｾｶｲ", "ｾｲｶｲ", "ｹﾞﾝｶｲ", "ﾆ", "ﾄｳｷｮｳ", "ｼﾞｮｳﾎｳ", "ﾈｺ", "ﾊｺ",
                                    "ﾈｺﾞﾄ", "ｱｰ", "ｷｬｯﾄ", "", "ﾝ"};
    std::string large;
    for (int i = 0; large.size() < (size_t{3} << 20); ++i)
        large += "w" + std::to_string(i) + "\r\n" + Sjis(readings[i % std::size(readings)]) +
                 "\r\nn\r\n";
    const std::string small = "x\r\n" + Sjis("ｶｲ") + "\r\nn\r\n";
    const std::vector<std::string_view> views = {large, small, large};
    TTangoList list;
    for (std::string_view file : views)
        AppendWordFileText(list, std::string(file), "words.tng");
    for (const char* text : {"ｾｶｲ", "ｱ", "ﾈｺ"}) {
        for (const auto& [inFiles, inList] : FileAndListSearches) {
            const TFindResult lines = inFiles(views, Sjis(text));
            ASSERT_TRUE(lines) << text;
            EXPECT_GT(lines->size(), 2u) << text;
            EXPECT_EQ(lines, inList(list, Sjis(text))) << text;
        }
    }
}
