/*
 * Tests what the rabbit says: made-up kana words, words drawn by label, sentences, one-word
 * remarks, haiku and idle lines. Word lists are built from UTF-8 literals turned into CP932, and
 * results are turned back for comparison, while made-up words are checked as CP932 bytes. Each
 * test that draws numbers makes its own TRandom with a fixed seed, so its run repeats. Shares are
 * checked within a margin, and exact use of the generator by a second one with the same seed.
 */
#include "FixtureText.h"
#include "core/base/TRandom.h"
#include "core/search/KanaToVowels.h"
#include "core/talk/HaikuMaker.h"
#include "core/talk/PickTango.h"
#include "core/talk/RabbitLines.h"
#include "core/talk/SentenceMaker.h"
#include "core/text/Cp932Codec.h"
#include "core/words/HinsiLabels.h"
#include "core/words/TTangoList.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// Patterns are matched on UTF-8 because the second byte of a CP932 character can be an ASCII sign
// such as a backslash, which a search by bytes would take for a character of its own.
std::string Utf8(std::string_view sjis) { return Cp932ToUtf8(sjis); }

struct TWord {
    const char* name;
    const char* kana;
    const char* hinsi;
};

// Converts all three fields, so a label written here can equal the CP932 label that PickTango is
// asked for.
TTangoList ListOf(std::initializer_list<TWord> words) {
    TTangoList list;
    for (const TWord& w : words)
        list.Add(Sjis(w.name), Sjis(w.kana), Sjis(w.hinsi));
    return list;
}

const std::function<void()> NoEvents = [] {};

// Takes CP932, not UTF-8, since it counts two bytes to a character; both limits are inclusive. A
// word passes when each character is in the alphabet and the first is none of the tail characters.
bool IsMadeUpWord(const std::string& sjis, int minChars, int maxChars) {
    if (sjis.size() % 2 != 0 || static_cast<int>(sjis.size()) < 2 * minChars ||
        static_cast<int>(sjis.size()) > 2 * maxChars)
        return false;
    const std::string alphabet = RandomKanaBody + RandomKanaTail;
    for (size_t pos = 0; pos < sjis.size(); pos += 2) {
        bool found = false;
        // Steps by whole characters: a plain find could match the second byte of one character
        // together with the first byte of the next.
        for (size_t a = 0; a < alphabet.size(); a += 2)
            found = found || sjis.compare(pos, 2, alphabet, a, 2) == 0;
        if (!found)
            return false;
    }
    for (size_t t = 0; t < RandomKanaTail.size(); t += 2)
        if (sjis.compare(0, 2, RandomKanaTail, t, 2) == 0)
            return false;
    return true;
}

} // namespace

TEST(MakeRandomKana, TheAlphabetHasItsDefinedShape) {
    // Sizes are in bytes: 70 characters in the body and 8 in the tail. The tail holds ェ twice, so
    // its eight places have seven different characters.
    EXPECT_EQ(RandomKanaBody.size(), 140u);
    EXPECT_EQ(RandomKanaTail.size(), 16u);
    EXPECT_EQ(Utf8(RandomKanaTail), "ーャュェョァェン");
    EXPECT_EQ(Utf8(RandomKanaBody.substr(0, 20)), "アカサタナハマヤラワ");
}

TEST(MakeRandomKana, NeverStartsWithATailCharacterButUsesThemLater) {
    TRandom random(7);
    // A length of zero or less gives an empty word rather than an error.
    EXPECT_EQ(MakeRandomKana(0, random), "");
    EXPECT_EQ(MakeRandomKana(-3, random), "");
    std::set<std::string> laterCharacters;
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 1 to 7 in turn, which leaves about 9000 characters after the first for
        // the check below.
        const int n = round % 7 + 1;
        const std::string word = MakeRandomKana(n, random);
        ASSERT_TRUE(IsMadeUpWord(word, n, n)) << Utf8(word);
        for (size_t pos = 2; pos < word.size(); pos += 2)
            laterCharacters.insert(word.substr(pos, 2));
    }
    for (size_t t = 0; t < RandomKanaTail.size(); t += 2)
        EXPECT_TRUE(laterCharacters.count(RandomKanaTail.substr(t, 2)))
            << Utf8(RandomKanaTail.substr(t, 2)) << " never came up after the first character";
}

TEST(PickTango, FallsBackToAMadeUpWordWhenNoWordCarriesTheLabel) {
    const TTangoList empty;
    const TTangoList nounsOnly = ListOf({{"犬", "ｲﾇ", "名詞"}, {"猫", "ﾈｺ", "名詞"}});
    TRandom random(1);
    std::set<size_t> lengths;
    for (int i = 0; i < 400; ++i) {
        for (const TTangoList* list : {&empty, &nounsOnly}) {
            // No verb: the one-in-ten switch to a noun with "する" is never tried.
            const std::string word = PickTango(*list, HinsiDousi, random, NoEvents);
            ASSERT_TRUE(IsMadeUpWord(word, 1, 4)) << Utf8(word);
            lengths.insert(word.size());
        }
    }
    // Bytes again: one to four characters, and each length has to come up within the 800 picks.
    EXPECT_EQ(lengths, (std::set<size_t>{2, 4, 6, 8}));
}

TEST(PickTango, TheLabelIsComparedByteForByte) {
    // "zzz" is what the one-word question asks for; "ZZZ" is another label.
    const TTangoList upper = ListOf({{"大文字", "ﾀﾞｲﾓﾝｼﾞ", "ZZZ"}});
    // The noun is there to be passed over: with one word under the label, each pick must give that
    // word.
    const TTangoList lower = ListOf({{"犬", "ｲﾇ", "名詞"}, {"小文字", "ｺﾓｼﾞ", "zzz"}});
    TRandom random(3);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(IsMadeUpWord(PickTango(upper, "zzz", random, NoEvents), 1, 4));
        EXPECT_EQ(Utf8(PickTango(lower, "zzz", random, NoEvents)), "小文字");
    }
}

TEST(PickTango, OneVerbSlotInTenIsANounWithSuru) {
    const TTangoList both = ListOf({{"走る", "ﾊｼﾙ", "動詞"}, {"勉強", "ﾍﾞﾝｷｮｳ", "名詞"}});
    // 犬 carries "ZZZ" here, so the list is not empty and yet has no noun for the switch to find.
    const TTangoList verbsOnly = ListOf({{"走る", "ﾊｼﾙ", "動詞"}, {"犬", "ｲﾇ", "ZZZ"}});
    TRandom random(11);
    int suru = 0, madeUp = 0, events = 0;
    const std::function<void()> countEvents = [&] { ++events; };
    constexpr int picks = 4000;
    for (int i = 0; i < picks; ++i) {
        const int eventsBefore = events;
        const std::string word = Utf8(PickTango(both, HinsiDousi, random, countEvents));
        if (word == "勉強する") {
            ++suru;
            // The callback runs once for each draw: once for the verb slot, and once more when the
            // slot turns to a noun.
            EXPECT_EQ(events - eventsBefore, 2) << "events run again before the noun is drawn";
        } else {
            ASSERT_EQ(word, "走る");
            EXPECT_EQ(events - eventsBefore, 1);
        }
        // Without a noun the switch gives a made-up word, and never "する".
        const std::string other = PickTango(verbsOnly, HinsiDousi, random, NoEvents);
        // A made-up word is all katakana and so can never be mistaken for 走る.
        if (Utf8(other) != "走る") {
            ASSERT_TRUE(IsMadeUpWord(other, 1, 4)) << Utf8(other);
            ++madeUp;
        }
    }
    // 400 of 4000 are expected, give or take 100. The standard deviation is about 19, so the
    // margin is over five times as wide.
    EXPECT_NEAR(suru, picks / 10, picks / 40);
    EXPECT_NEAR(madeUp, picks / 10, picks / 40);
}

TEST(MakeSentence, EveryTemplateHasItsShape) {
    // The two adjectives cover both branches of template 2, counted from 0: 高い ends in い and takes
    // "ので", 綺麗 does not and takes "なので".
    const TTangoList list = ListOf({{"犬", "ｲﾇ", "名詞"}, {"猫", "ﾈｺ", "名詞"},
                                    {"走る", "ﾊｼﾙ", "動詞"}, {"高い", "ﾀｶｲ", "形容詞"},
                                    {"綺麗", "ｷﾚｲ", "形容詞"}});
    // V includes the nouns with "する" because a verb slot may turn into one. Words stand in groups,
    // not in brackets, since std::regex works on single bytes here and a bracket would match only
    // one byte of a character.
    const std::string N = "(?:犬|猫)", V = "(?:走る|犬する|猫する)", A = "(?:高い|綺麗)";
    // Template 2 adds "な" only where the text so far does not end in た, る, い or な.
    const std::string templates[8] = {
        N + "は、" + V + "。",
        N + "は、" + A + N + "。",
        N + "は、(?:高いので、|綺麗なので、)" + V + "。",
        N + "で" + N + "が" + V + "。",
        N + "の" + N + "は、" + A + N + "。",
        A + N + "は、" + A + N + "。",
        N + "と" + N + "は、" + A + "(?:" + N + ")?。",
        N + "って、" + A + "(?:って感じ。|みたいで、超" + A + "って感じ。)",
    };
    TRandom random(5);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const std::string sentence = Utf8(MakeSentence(list, random, NoEvents));
        int matches = 0;
        for (int t = 0; t < 8; ++t)
            if (std::regex_match(sentence, std::regex(templates[t]))) {
                ++matches;
                // Notes which templates came up, so that a template never chosen fails the test
                // after the loop.
                seen.insert(t);
            }
        ASSERT_GE(matches, 1) << sentence;
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(MakeSentence, TemplateTwoLooksAtTheTextSoFar) {
    // An adjective with an empty name leaves "、" last, so "な" follows it.
    const TTangoList list = ListOf({{"犬", "ｲﾇ", "名詞"}, {"", "", "形容詞"}, {"走る", "ﾊｼﾙ", "動詞"}});
    // With an empty adjective the text so far is "犬は、". It ends in none of た, る, い or な, so "なので、"
    // follows.
    const std::regex shape("(?:犬)は、なので、(?:走る|犬する)。");
    TRandom random(9);
    int found = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string sentence = Utf8(MakeSentence(list, random, NoEvents));
        // Among the templates only this one contains "ので、", which picks out the sentences to
        // check.
        if (sentence.find("ので、") != std::string::npos) {
            EXPECT_TRUE(std::regex_match(sentence, shape)) << sentence;
            ++found;
        }
    }
    // Without this the test would pass even if the template had never come up.
    EXPECT_GT(found, 0);
}

TEST(MakeSentence, AnEmptyListStillMakesAFullSentence) {
    // Only made-up katakana and the templates' own pieces; "する" cannot appear without a noun.
    const std::string allowed = RandomKanaBody + RandomKanaTail + Sjis("は、。のでがとって感じみたい超な");
    TRandom random(2);
    for (int i = 0; i < 200; ++i) {
        const std::string sentence = MakeSentence(TTangoList{}, random, NoEvents);
        ASSERT_TRUE(Utf8(sentence).ends_with("。")) << Utf8(sentence);
        ASSERT_GE(sentence.size(), 2u * 4) << Utf8(sentence);
        // The alphabet and the templates' pieces are all two-byte characters, so steps of two stay
        // on character boundaries.
        for (size_t pos = 0; pos < sentence.size(); pos += 2) {
            bool found = false;
            for (size_t a = 0; a < allowed.size(); a += 2)
                found = found || sentence.compare(pos, 2, allowed, a, 2) == 0;
            ASSERT_TRUE(found) << Utf8(sentence);
        }
    }
}

TEST(MakeOneWordRemark, PraisesAWordOrAsksAboutAMadeUpOne) {
    // The one word is a noun, so a question, which asks for the label "zzz", always falls back to
    // a made-up word.
    const TTangoList list = ListOf({{"犬", "ｲﾇ", "名詞"}});
    TRandom random(4);
    int praised = 0, asked = 0, noWords = 0;
    const std::regex question("\"(.+)\" って知ってる？");
    // The quoted word is turned back into CP932 before the check, because kana take three bytes in
    // UTF-8 and IsMadeUpWord counts two.
    std::smatch match;
    for (int i = 0; i < 900; ++i) {
        const std::string withWords = Utf8(MakeOneWordRemark(list, random, NoEvents));
        const std::string withoutWords = Utf8(MakeOneWordRemark(TTangoList{}, random, NoEvents));
        if (withWords == "\"犬\"って素敵！")
            ++praised;
        else
            ASSERT_TRUE(std::regex_match(withWords, match, question) &&
                        IsMadeUpWord(Sjis(match[1].str()), 1, 4))
                << withWords;
        if (withoutWords == "単語がありません。")
            ++noWords;
        else
            ASSERT_TRUE(std::regex_match(withoutWords, match, question) &&
                        IsMadeUpWord(Sjis(match[1].str()), 1, 4))
                << withoutWords;
        asked += withWords != "\"犬\"って素敵！";
    }
    // About one remark in nine is a question: 100 of 900, with a standard deviation near 9. The
    // other 800 praise a word or, with an empty list, say that there are none.
    EXPECT_NEAR(asked, 100, 35);
    EXPECT_NEAR(noWords, 800, 35);
    EXPECT_EQ(praised + asked, 900);
}

// KanaToVowels gives one vowel for each mora, so the size is the count. The endings stand in
// pairs: indexes 0 and 1 add nothing, 2 and 3 one mora, 4 and 5 two, 6 and 7 three.
TEST(HaikuEndings, EachRowAddsItsNumberOfMorae) {
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(KanaToVowels(HaikuEndings[i]).size(), static_cast<size_t>(i / 2)) << i;
}

// A word fits when it is zero to three morae short of n, as the endings add no more than three.
// Five takes words of 2 to 5 morae, and seven takes 4 to 7.
TEST(MakeHaikuPhrase, FitsAWordByTheMoraeOfItsReading) {
    struct {
        const char* kana;
        int n;
        const char* endings; // the phrase, name "語", as a pattern; empty when it never fits
    } cases[] = {
        {"ﾈｺ", 5, "語(?:なれば|だけど)"},     // 2 morae: three short of five
        {"ﾈｺ", 7, ""},                        // a seven-mora phrase needs 4 to 7
        {"ｼﾞｬｶﾞｲﾓ", 5, "語(?:は|よ)"},         // ｼﾞｬ is one mora: small kana add none
        {"ｱｲｳｴｵ", 5, "語"},                   // exactly five: the name alone
        {"ｱｲｳｴｵｶ", 5, ""},                    // six never fits five
        {"ｱｲｳｴｵｶ", 7, "語(?:は|よ)"},
        {"カタカナ", 5, "語(?:は|よ)"},         // full-width readings count as their kana
        {"", 5, ""},                          // an empty reading has no morae
        {"林檎", 5, ""},                       // nor has kanji
    };
    for (const auto& c : cases) {
        // With a single word each draw gives the same reading, so the outcome depends on its morae
        // and the ending alone.
        const TTangoList list = ListOf({{"語", c.kana, "名詞"}});
        TRandom random(12);
        for (int i = 0; i < 20; ++i) {
            const std::string phrase = MakeHaikuPhrase(list, c.n, random);
            // An empty pattern marks a word that never fits; the phrase is then made up, with
            // exactly n characters.
            if (*c.endings)
                EXPECT_TRUE(std::regex_match(Utf8(phrase), std::regex(c.endings)))
                    << c.kana << " " << Utf8(phrase);
            else
                EXPECT_TRUE(IsMadeUpWord(phrase, c.n, c.n)) << c.kana << " " << Utf8(phrase);
        }
    }
}

TEST(MakeHaikuPhrase, GivesUpAfterTenThousandDraws) {
    // Both words have two morae, five short of seven, so no draw can succeed.
    const TTangoList list = ListOf({{"犬", "ｲﾇ", "名詞"}, {"猫", "ﾈｺ", "名詞"}});
    TRandom random(21), replay(21);
    const std::string phrase = MakeHaikuPhrase(list, 7, random);
    // Exactly HaikuDrawLimit draws are spent before the made-up phrase is made.
    for (int draw = 0; draw < HaikuDrawLimit; ++draw)
        replay.Random(list.Count());
    // The replay has to make the same number of draws with the same range; one more or one fewer
    // would set the two generators apart.
    EXPECT_EQ(phrase, MakeRandomKana(7, replay));
    // Equal next numbers show that making the phrase drew nothing further.
    EXPECT_EQ(random.Random(1000000), replay.Random(1000000));
}

TEST(MakeHaiku, JoinsFiveSevenFiveWithFullWidthBlanks) {
    // ｲﾇ has two morae and takes an ending of three; ﾕｳﾋ has three and takes one of two. For seven
    // they would need five and four, more than an ending gives.
    const TTangoList list = ListOf({{"犬", "ｲﾇ", "名詞"}, {"夕日", "ﾕｳﾋ", "名詞"}});
    TRandom random(8);
    // Both words fit five morae; neither fits seven, so the middle is made up.
    const std::regex shape("(?:犬(?:なれば|だけど)|夕日(?:かな|なり))　(.+)　(?:犬(?:なれば|だけど)|夕日(?:かな|なり))");
    std::smatch match;
    for (int i = 0; i < 5; ++i) {
        const std::string haiku = Utf8(MakeHaiku(list, random));
        ASSERT_TRUE(std::regex_match(haiku, match, shape)) << haiku;
        EXPECT_TRUE(IsMadeUpWord(Sjis(match[1].str()), 7, 7)) << haiku;
    }
    // With no words all three phrases are made up: 5, 7 and 5 characters with two blanks are 19
    // characters, or 38 bytes.
    const std::string empty = MakeHaiku(TTangoList{}, random);
    EXPECT_EQ(empty.size(), 2u * (5 + 1 + 7 + 1 + 5));
}

TEST(RabbitLines, CountsAndColoursAsTheLogShowsThem) {
    EXPECT_EQ(Utf8(WordCountLine(0)), "現在の単語数 = 0");
    EXPECT_EQ(Utf8(WordCountHint(231456)), "単語数 = 231456");
    EXPECT_EQ(Utf8(StruckLine), "いたっ-----------------");
    EXPECT_EQ(CaughtLines().size(), 4u);
    // White would vanish on the white log: every other colour can come up.
    TRandom random(6);
    // Follows the largest colour, to show that the draws reach the top of the range. Drawn evenly,
    // about 24 of the 100000 would fall in the last 0x1000 values.
    int highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const int colour = RandomColour(random);
        ASSERT_GE(colour, 0);
        ASSERT_LT(colour, 0xFFFFFF);
        highest = std::max(highest, colour);
    }
    EXPECT_GT(highest, 0xFFFFFF - 0x1000);
}

// Each page draws from its own remarks; the List tab sometimes counts the words instead, and a
// page without remarks says nothing and draws no number, so the next tick's draw is unchanged.
TEST(IdleRemark, EachPageSaysOneOfItsOwnRemarks) {
    // The word count 42 passed below appears in the counting remark, which belongs to the List
    // tab's set only.
    const struct {
        TIdlePage Page;
        std::set<std::string> Remarks;
    } cases[] = {
        {ipList,
         {"ぴょん、ぴょん。", "上部を押すと並び替えができるよ。", "右クリックで、メニューが出るよ。",
          "zzz...", "たくさん単語を入れて欲しいぴょん", "ピク、ピク。", "42 個の単語があるぴょん。"}},
        {ipInput, {"タイプミスに注意してね！", "右上のボタンでデータ末に飛ぶよ", "ＺＺＺ・・・"}},
        {ipSearch,
         {"右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが使えるよ。", "上手く検索できるかな？", "ドキドキするぴょん。"}},
    };
    for (const auto& c : cases) {
        TRandom random(7);
        std::set<std::string> said;
        for (int tick = 0; tick < 200; ++tick)
            said.insert(Cp932ToUtf8(IdleRemark(c.Page, 42, random)));
        // Equal sets check both ways: each remark came up within 200 ticks, and no page borrowed
        // another's.
        EXPECT_EQ(said, c.Remarks) << c.Page;
    }
    // Both start from one seed, so a number drawn for the silent page would make the next ones
    // differ.
    TRandom quiet(7), fresh(7);
    EXPECT_EQ(IdleRemark(ipOther, 42, quiet), "");
    EXPECT_EQ(quiet.Random(1000), fresh.Random(1000));
}
