// lopkin-import as a user runs it, over small sources of every kind and encoding (tests/cli/data):
// the word file it writes, its summary and its messages, and its exit status.

#include "FixtureText.h"
#include "RunProgram.h"
#include "TempDir.h"
#include "core/dictionaries/TDictionary.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"
#include "core/words/WordTraitsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct TWord {
    std::string Name, Kana, Hinsi; // UTF-8

    bool operator==(const TWord&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TWord& w) {
        return out << w.Name << '/' << w.Kana << '/' << w.Hinsi;
    }
};

std::vector<TWord> WordsOf(const fs::path& file) {
    TTangoList list;
    LoadWordFile(list, file);
    std::vector<TWord> words;
    for (int i = 0; i < list.Count(); ++i)
        words.push_back({Cp932ToUtf8(list.Names()[i]), Cp932ToUtf8(list.Kanas()[i]),
                         Cp932ToUtf8(list.Hinsis()[i])});
    return words;
}

std::string Data(const char* name) {
    return (fs::path(LOPKIN_CLI_DATA_DIR) / name).string();
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class LopkinImport : public testing::Test {
protected:
    TRun Run(std::vector<std::string> args, const char* dicdir = nullptr,
             unsigned timeLimit = 0) const {
        args.insert(args.begin(), LOPKIN_IMPORT_EXE);
        return RunProgram(std::move(args), FDir / "", {.Dicdir = dicdir, .TimeLimit = timeLimit});
    }
    std::string Out() const { return (FDir / "out.tng").string(); }

    TempDir FDir;
};

TEST_F(LopkinImport, EveryKindOfSourceInOrderAndTheFirstNameWins) {
    const TRun run = Run({"-o", Out(), Data("ipadic-eucjp.csv"), Data("neologd-utf8.csv"),
                          Data("words.tng"), Data("lyric-utf8.txt"), Data("lyric-sjis.txt"),
                          Data("empty.txt")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    const std::vector<TWord> expected = {
        // The EUC-JP dictionary: base forms only (食べ is left out), the wave dash spelt as
        // Shift-JIS spells it, everything but nouns, verbs and adjectives labelled なし.
        {"猫", "ﾈｺ", "名詞"},
        {"食べる", "ﾀﾍﾞﾙ", "動詞"},
        {"美しい", "ｳﾂｸｼｲ", "形容詞"},
        {"ゆっくり", "ﾕｯｸﾘ", "なし"},
        {"～", "～", "なし"},
        // The UTF-8 dictionary: 猫 again is left out, 𩸽 has no Shift-JIS form, a quoted name.
        {"東京駅", "ﾄｳｷｮｳｴｷ", "名詞"},
        {"1,000円", "ｾﾝｴﾝ", "名詞"},
        // The word file as it is, but for its 猫.
        {"林檎", "ﾘﾝｺﾞ", "名詞"},
        {"走る", "ﾊｼﾙ", "動詞"},
        // The UTF-8 text: base forms with their own reading (見上げて → 見上げる).
        {"夕焼け", "ﾕｳﾔｹ", "名詞"},
        {"空", "ｿﾗ", "名詞"},
        {"見上げる", "ﾐｱｹﾞﾙ", "動詞"},
        {"夜", "ﾖﾙ", "名詞"},
        {"ラーメン", "ﾗｰﾒﾝ", "名詞"},
        // The Shift-JIS text.
        {"桜", "ｻｸﾗ", "名詞"},
        {"花", "ﾊﾅ", "名詞"},
        {"散る", "ﾁﾙ", "動詞"},
    };
    EXPECT_EQ(WordsOf(Out()), expected);
    const struct {
        const char* source;
        const char* counts;
    } summaries[] = {
        {"ipadic-eucjp.csv", "5 words, 1 repeated names left out, 0 without a Shift-JIS form\n"},
        {"neologd-utf8.csv", "2 words, 1 repeated names left out, 1 without a Shift-JIS form\n"},
        {"words.tng", "2 words, 1 repeated names left out, 0 without a Shift-JIS form\n"},
        {"lyric-utf8.txt", "5 words, 4 repeated names left out, 0 without a Shift-JIS form\n"},
        {"lyric-sjis.txt", "3 words, 0 repeated names left out, 0 without a Shift-JIS form\n"},
        {"empty.txt", "0 words, 0 repeated names left out, 0 without a Shift-JIS form\n"},
    };
    for (const auto& s : summaries)
        EXPECT_TRUE(Holds(run.Err, Data(s.source) + ": " + s.counts)) << s.source << "\n" << run.Err;
    EXPECT_TRUE(run.Err.ends_with("lopkin-import: 17 words written to " + Out() + "\n")) << run.Err;
}

TEST_F(LopkinImport, ADictionaryKeepsTheReadingItPrefersForANameListedOften) {
    // Debian's entries for these names, split between two files as its Noun.csv and
    // Noun.demonst.csv split 僕: the first entry of each name is seldom the usual one.
    const std::string nouns = Data("several-readings-1-eucjp.csv");
    const std::string others = Data("several-readings-2-eucjp.csv");
    TTangoList own;
    own.Add(Sjis("僕"), Sjis("ｼﾓﾍﾞ"), Sjis("名詞"));
    SaveWordFile(own, FDir / "own.tng");
    const std::string ownFile = (FDir / "own.tng").string();
    const std::string noDictionary = (FDir / "no-dictionary").string();
    // Names in the order of their first entry; the reading and label of the preferred one.
    const std::vector<TWord> preferred = {
        {"酷い", "ﾋﾄﾞｲ", "形容詞"}, // ﾑｺﾞｲ costs the same and comes later
        {"来る", "ｸﾙ", "動詞"},
        {"一寸", "ｲｯｽﾝ", "名詞"}, // MeCab's reading, though ﾁｮｯﾄ costs less
        {"明日", "ｱｼﾀ", "名詞"},
        {"月", "ﾂｷ", "名詞"},
        {"下", "ｼﾀ", "名詞"},
        {"中", "ﾅｶ", "名詞"},
        {"人", "ﾋﾄ", "名詞"},
        {"空", "ｿﾗ", "名詞"},
        {"僕", "ﾎﾞｸ", "名詞"},
        {"君", "ｷﾐ", "名詞"},
        {"私", "ﾜﾀｼ", "名詞"},
    };
    std::vector<TWord> cheapest = preferred;
    cheapest[2] = {"一寸", "ﾁｮｯﾄ", "なし"};
    std::vector<TWord> ownFirst = preferred;
    ownFirst.erase(ownFirst.begin() + 9);
    ownFirst.insert(ownFirst.begin(), {"僕", "ｼﾓﾍﾞ", "名詞"});
    // A word file between them makes the two files two dictionaries; the first has only the
    // noun 僕 and the adnominal 来る.
    std::vector<TWord> apart = preferred;
    apart[1] = {"来る", "ｷﾀﾙ", "なし"};
    apart[9] = {"僕", "ｼﾓﾍﾞ", "名詞"};
    apart[10] = {"君", "ｸﾝ", "名詞"};
    apart.insert(apart.begin() + 11,
                 {{"林檎", "ﾘﾝｺﾞ", "名詞"}, {"走る", "ﾊｼﾙ", "動詞"}, {"猫", "ﾈｺﾈｺ", "名詞"}});
    const struct {
        std::vector<std::string> sources;
        const char* dicdir;
        const std::vector<TWord>& words;
        const char* why;
    } cases[] = {
        {{nouns, others}, nullptr, preferred, "MeCab's reading, else the cheapest"},
        {{nouns, others}, noDictionary.c_str(), cheapest, "no MeCab: the cheapest"},
        {{ownFile, nouns, others}, nullptr, ownFirst, "the user's word file comes first"},
        {{nouns, Data("words.tng"), others}, nullptr, apart, "two dictionaries"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-o", Out()};
        args.insert(args.end(), c.sources.begin(), c.sources.end());
        const TRun run = Run(args, c.dicdir);
        ASSERT_EQ(run.Status, 0) << c.why << "\n" << run.Err;
        EXPECT_EQ(WordsOf(Out()), c.words) << c.why;
    }
}

// EDICT is recognised by its content; each written form and reading is a word, and a notebook
// keeps one reading a name, as from any other source.
TEST_F(LopkinImport, EdictGivesItsWordsWithTheirKanaAndPartsOfSpeech) {
    const TRun run = Run({"-o", Out(), Data("edict-eucjp.txt")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<TWord> expected = {
        {"猫", "ﾈｺ", "名詞"},         {"辛い", "ｶﾗｲ", "形容詞"},   {"食べる", "ﾀﾍﾞﾙ", "動詞"},
        {"スマホ", "ｽﾏﾎ", "名詞"},    {"エモい", "ｴﾓｲ", "形容詞"}, {"ググる", "ｸﾞｸﾞﾙ", "動詞"},
        {"勉強", "ﾍﾞﾝｷｮｳ", "名詞"},  {"静か", "ｼｽﾞｶ", "なし"},    {"ＦＡＱ", "ＦＡＱ", "名詞"},
        {"ゆっくり", "ﾕｯｸﾘ", "なし"}, {"美しい", "ｳﾂｸｼｲ", "形容詞"},
    };
    EXPECT_EQ(WordsOf(Out()), expected);
    const std::string file = Data("edict-eucjp.txt");
    EXPECT_TRUE(Holds(run.Err, file + ":13: damaged line (not an EDICT entry); left out\n"))
        << run.Err;
    EXPECT_TRUE(Holds(run.Err, file + ": 11 words, 2 repeated names left out, 0 without a "
                                      "Shift-JIS form, 1 damaged lines\n"))
        << run.Err;
    EXPECT_FALSE(fs::exists(WordTraitsPath(Out())));
}

// A reference dictionary keeps every reading of a name as a word of its own; each name's first
// word is the one a notebook keeps, with its reading and label.
TEST_F(LopkinImport, ADictionaryKeepsEveryReadingThePreferredOneFirst) {
    const std::string nouns = Data("several-readings-1-eucjp.csv");
    const std::string others = Data("several-readings-2-eucjp.csv");
    const std::string noDictionary = (FDir / "no-dictionary").string();
    for (const char* dicdir : {static_cast<const char*>(nullptr), noDictionary.c_str()}) {
        const std::string what = dicdir ? "without MeCab" : "with MeCab";
        ASSERT_EQ(Run({"-o", Out(), nouns, others}, dicdir).Status, 0) << what;
        const std::vector<TWord> notebook = WordsOf(Out());
        const std::string dictionaryFile = (FDir / "dictionary.tng").string();
        const TRun run = Run({"--dictionary", "-o", dictionaryFile, nouns, others}, dicdir);
        ASSERT_EQ(run.Status, 0) << what << run.Err;
        const std::vector<TWord> dictionary = WordsOf(dictionaryFile);
        for (const TWord& kept : notebook) {
            const auto first = std::find_if(dictionary.begin(), dictionary.end(),
                                            [&](const TWord& w) { return w.Name == kept.Name; });
            ASSERT_NE(first, dictionary.end()) << what << kept;
            EXPECT_EQ(*first, kept) << what;
        }
        // Every reading of the sources' base forms, each once.
        const struct {
            const char* name;
            std::vector<std::string> readings; // besides the preferred one
        } names[] = {
            {"酷い", {"ﾑｺﾞｲ"}},
            {"来る", {"ｷﾀﾙ"}},
            {"僕", {"ｼﾓﾍﾞ"}},
            {"君", {"ｸﾝ"}},
            {"私", {"ﾜﾀｸｼ", "ｼ"}},
            {"下", {"ｼﾓ", "ﾓﾄ", "ｶ", "ｹﾞ", "ｹﾞﾉ"}},
        };
        for (const auto& n : names) {
            std::vector<std::string> readings;
            for (const TWord& w : dictionary)
                if (w.Name == n.name)
                    readings.push_back(w.Kana);
            ASSERT_FALSE(readings.empty()) << what << n.name;
            readings.erase(readings.begin());
            std::sort(readings.begin(), readings.end());
            std::vector<std::string> expected = n.readings;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(readings, expected) << what << " " << n.name;
        }
    }
}

// Words without a vowel sound (marks, letters) would end every rhyme: a dictionary leaves them
// out and counts them; a notebook keeps them.
TEST_F(LopkinImport, ADictionaryLeavesOutWordsWithoutAVowelSound) {
    const std::string ipa = Data("ipadic-eucjp.csv");
    const std::string edict = Data("edict-eucjp.txt");
    const TRun notebook = Run({"-o", Out(), ipa, edict});
    ASSERT_EQ(notebook.Status, 0) << notebook.Err;
    const std::vector<TWord> notebookWords = WordsOf(Out());
    const auto holds = [](const std::vector<TWord>& words, const char* name) {
        return std::any_of(words.begin(), words.end(),
                           [&](const TWord& w) { return w.Name == name; });
    };
    EXPECT_TRUE(holds(notebookWords, "～"));
    EXPECT_TRUE(holds(notebookWords, "ＦＡＱ"));
    const TRun run = Run({"--dictionary", "-o", Out(), ipa, edict});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<TWord> words = WordsOf(Out());
    EXPECT_FALSE(holds(words, "～"));
    EXPECT_FALSE(holds(words, "ＦＡＱ"));
    EXPECT_TRUE(Holds(run.Err, ipa + ": 5 words, 0 repeated names left out, 0 without a "
                                     "Shift-JIS form, 1 without a vowel sound\n"))
        << run.Err;
    EXPECT_TRUE(Holds(run.Err, edict + ": 7 words, 5 repeated names left out, 0 without a "
                                       "Shift-JIS form, 1 damaged lines, 1 without a vowel sound\n"))
        << run.Err;
}

// The IPA dictionary and EDICT make one dictionary, each name and reading once, with a
// companion file that a dictionary opened beside a notebook reads back: the IPA dictionary's
// word classes, EDICT's commonness.
TEST_F(LopkinImport, IpaAndEdictMakeOneDictionaryWithItsCompanion) {
    const TRun run =
        Run({"--dictionary", "-o", Out(), Data("ipadic-eucjp.csv"), Data("edict-eucjp.txt")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    using enum TWordClass;
    using enum TCommonness;
    const struct {
        TWord word;
        TWordTraits traits;
    } expected[] = {
        {{"猫", "ﾈｺ", "名詞"}, {Other, Common}},
        {{"食べる", "ﾀﾍﾞﾙ", "動詞"}, {Other, Common}},
        {{"美しい", "ｳﾂｸｼｲ", "形容詞"}, {Other, Common}},
        // A reading EDICT does not have: a rare word, a proper noun in the IPA dictionary.
        {{"猫", "ﾋﾞｮｳ", "名詞"}, {ProperNoun, Rare}},
        {{"ゆっくり", "ﾕｯｸﾘ", "なし"}, {Other, Common}},
        // EDICT's own words after the IPA dictionary's, without those it has already.
        {{"辛い", "ｶﾗｲ", "形容詞"}, {Other, Common}},
        {{"辛い", "ﾂﾗｲ", "形容詞"}, {Other, Common}},
        {{"スマホ", "ｽﾏﾎ", "名詞"}, {Other, Common}},
        {{"エモい", "ｴﾓｲ", "形容詞"}, {Other, Known}},
        {{"ググる", "ｸﾞｸﾞﾙ", "動詞"}, {Other, Known}},
        {{"勉強", "ﾍﾞﾝｷｮｳ", "名詞"}, {Other, Common}},
        {{"静か", "ｼｽﾞｶ", "なし"}, {Other, Common}},
    };
    std::vector<TWord> words;
    std::vector<TWordTraits> traits;
    for (const auto& e : expected) {
        words.push_back(e.word);
        traits.push_back(e.traits);
    }
    EXPECT_EQ(WordsOf(Out()), words);
    const TDictionary dictionary{fs::path(Out())};
    EXPECT_EQ(dictionary.TraitsState(), TWordTraitsState::Read);
    EXPECT_EQ(dictionary.Traits(), traits);
    EXPECT_TRUE(run.Err.ends_with("12 words written to " + Out() + "\n")) << run.Err;
}

// The class of a word with several entries: a use in its own right makes it an ordinary word;
// a name listed only as a suffix, or only as a proper noun, is one. Without EDICT nothing tells
// common words from rare ones: every word is common.
TEST_F(LopkinImport, AWordIsOrdinaryWhenAnyOfItsEntriesIs) {
    const TRun run = Run({"--dictionary", "-o", Out(), Data("several-readings-1-eucjp.csv"),
                          Data("several-readings-2-eucjp.csv")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const TDictionary dictionary{fs::path(Out())};
    ASSERT_EQ(dictionary.TraitsState(), TWordTraitsState::Read);
    const std::vector<TWord> words = WordsOf(Out());
    const auto classOf = [&](const char* name, const char* reading) {
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i].Name == name && words[i].Kana == reading)
                return dictionary.Traits()[i].Class;
        ADD_FAILURE() << name << " " << reading << " is not in the dictionary";
        return TWordClass::Other;
    };
    EXPECT_EQ(classOf("中", "ﾅｶ"), TWordClass::Other);      // a noun, a suffix, a place
    EXPECT_EQ(classOf("中", "ｶﾅｴ"), TWordClass::ProperNoun); // a given name only
    EXPECT_EQ(classOf("人", "ﾆﾝ"), TWordClass::Suffix);      // a suffix only
    EXPECT_EQ(classOf("下", "ｹﾞﾉ"), TWordClass::ProperNoun);
    EXPECT_EQ(classOf("来る", "ｸﾙ"), TWordClass::Other);     // non-independent and independent
    for (const TWordTraits& t : dictionary.Traits())
        EXPECT_EQ(t.Commonness, TCommonness::Common);
}

TEST_F(LopkinImport, StdoutGetsTheWordFileAsItIsSaved) {
    const TRun run = Run({Data("ipadic-eucjp.csv"), Data("words.tng")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    TTangoList expected;
    expected.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
    expected.Add(Sjis("食べる"), Sjis("ﾀﾍﾞﾙ"), Sjis("動詞"));
    expected.Add(Sjis("美しい"), Sjis("ｳﾂｸｼｲ"), Sjis("形容詞"));
    expected.Add(Sjis("ゆっくり"), Sjis("ﾕｯｸﾘ"), Sjis("なし"));
    expected.Add(Sjis("～"), Sjis("～"), Sjis("なし"));
    expected.Add(Sjis("林檎"), Sjis("ﾘﾝｺﾞ"), Sjis("名詞"));
    expected.Add(Sjis("走る"), Sjis("ﾊｼﾙ"), Sjis("動詞"));
    SaveWordFile(expected, FDir / "expected.tng");
    EXPECT_EQ(run.Out, ReadFile(FDir / "expected.tng"));
    EXPECT_TRUE(run.Err.ends_with("7 words written to stdout\n")) << run.Err;
}

// A word file's last word short of its label, or of its reading and label, is imported with
// the missing fields empty.
TEST_F(LopkinImport, AWordShortOfLinesInAWordFileIsImported) {
    const struct {
        const char* bytes; // UTF-8
        std::vector<TWord> words;
    } cases[] = {
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ", {{"猫", "ﾈｺ", "名詞"}, {"箱", "ﾊｺ", ""}}},
        {"猫\r\nﾈｺ\r\n名詞\r\n箱\r\n", {{"猫", "ﾈｺ", "名詞"}, {"箱", "", ""}}},
    };
    for (const auto& c : cases) {
        const fs::path source = FDir / "short.tng";
        std::ofstream(source, std::ios::binary) << Sjis(c.bytes);
        const TRun run = Run({"-o", Out(), source.string()});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(WordsOf(Out()), c.words) << c.bytes;
    }
}

TEST_F(LopkinImport, PosKeepsThePartsOfSpeechAskedFor) {
    ASSERT_EQ(Run({"--pos", "verb,other", "-o", Out(), Data("ipadic-eucjp.csv"),
                   Data("lyric-sjis.txt"), Data("words.tng")})
                  .Status,
              0);
    const std::vector<TWord> expected = {
        {"食べる", "ﾀﾍﾞﾙ", "動詞"}, {"ゆっくり", "ﾕｯｸﾘ", "なし"}, {"～", "～", "なし"},
        {"散る", "ﾁﾙ", "動詞"},
        // A word file is merged as it is.
        {"林檎", "ﾘﾝｺﾞ", "名詞"}, {"走る", "ﾊｼﾙ", "動詞"}, {"猫", "ﾈｺﾈｺ", "名詞"},
    };
    EXPECT_EQ(WordsOf(Out()), expected);
}

TEST_F(LopkinImport, DamagedLinesAreNamedAndTheRestIsImported) {
    const TRun run = Run({"-o", Out(), Data("damaged-eucjp.csv")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(WordsOf(Out()), (std::vector<TWord>{{"犬", "ｲﾇ", "名詞"}, {"鳥", "ﾄﾘ", "名詞"}}));
    const std::string file = Data("damaged-eucjp.csv");
    EXPECT_TRUE(Holds(run.Err, file + ":2: damaged line (fewer than 13 columns); left out\n"))
        << run.Err;
    EXPECT_TRUE(Holds(run.Err, file + ":3: damaged line (not EUC-JP); left out\n")) << run.Err;
    EXPECT_TRUE(Holds(run.Err, "2 words, 0 repeated names left out, 0 without a Shift-JIS form, "
                               "2 damaged lines\n"))
        << run.Err;
}

// A text without line breaks, and a long run of letters MeCab would look at again from each of
// them, still reach MeCab: the word after them is read. (Hung for minutes when they did not.)
TEST_F(LopkinImport, AWordAfterTwoMegabytesOfOneLetterOnOneLineIsRead) {
    const fs::path source = FDir / "one-line.txt";
    std::ofstream(source, std::ios::binary) << std::string(2 * 1024 * 1024, 'a') << "猫";
    const TRun run = Run({"--pos", "noun", "-o", Out(), source.string()}, nullptr, 60);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<TWord> words = WordsOf(Out());
    EXPECT_NE(std::find(words.begin(), words.end(), TWord{"猫", "ﾈｺ", "名詞"}), words.end())
        << testing::PrintToString(words);
}

// One byte that is not UTF-8 in a UTF-8 dictionary used to make the whole file EUC-JP, and
// every line of it damaged.
TEST_F(LopkinImport, ABadByteInAUtf8DictionaryCostsItsLineOnly) {
    const std::string cat = "猫,1285,1285,5687,名詞,一般,*,*,*,*,猫,ネコ,ネコ\n";
    const std::string dog = "犬,1285,1285,5687,名詞,一般,*,*,*,*,犬,イヌ,イヌ\n";
    const std::string bird = "鳥,1285,1285,5687,名詞,一般,*,*,*,*,鳥,トリ,トリ\n";
    const std::string damaged = "\xFF" + dog;
    const TWord catWord{"猫", "ﾈｺ", "名詞"}, dogWord{"犬", "ｲﾇ", "名詞"}, birdWord{"鳥", "ﾄﾘ", "名詞"};
    const struct {
        std::string bytes;
        int damagedLine;
        std::vector<TWord> words;
    } cases[] = {
        {cat + damaged + bird, 2, {catWord, birdWord}},
        {damaged + cat + bird, 1, {catWord, birdWord}},
        {cat + bird + dog.substr(0, dog.size() - 1) + "\xE3\x81", 3, {catWord, birdWord}},
    };
    for (const auto& c : cases) {
        const fs::path source = FDir / "dictionary.csv";
        std::ofstream(source, std::ios::binary) << c.bytes;
        const TRun run = Run({"-o", Out(), source.string()});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(WordsOf(Out()), c.words) << c.damagedLine;
        EXPECT_TRUE(Holds(run.Err, source.string() + ":" + std::to_string(c.damagedLine) +
                                       ": damaged line (not UTF-8); left out\n"))
            << run.Err;
        EXPECT_TRUE(Holds(run.Err, ": 2 words, 0 repeated names left out, 0 without a Shift-JIS "
                                   "form, 1 damaged lines\n"))
            << run.Err;
    }
}

// A row that is no dictionary entry is a damaged line, whatever else it might be read as: the
// rest of a quoted name cut by a line break became the word 行" read ｶｲｷﾞｮｳ, and a file of
// twelve columns was read as a text, its column values made nouns.
TEST_F(LopkinImport, ARowThatIsNoDictionaryEntryIsADamagedLine) {
    const std::string cat = "猫,1285,1285,5687,名詞,一般,*,*,*,*,猫,ネコ,ネコ\n";
    const std::string bird = "鳥,1285,1285,5687,名詞,一般,*,*,*,*,鳥,トリ,トリ\n";
    const struct {
        std::string bytes;
        std::vector<std::string> damage; // "LINE: damaged line (WHY)", in order
        std::vector<TWord> words;
    } cases[] = {
        {cat + "\"改\n行\",1285,1285,5000,名詞,一般,*,*,*,*,改行,カイギョウ,カイギョウ\n" + bird,
         {"2: damaged line (a quote is left open)", "3: damaged line (a quote inside an unquoted field)"},
         {{"猫", "ﾈｺ", "名詞"}, {"鳥", "ﾄﾘ", "名詞"}}},
        {bird + "\"猫\"s,1285,1285,5687,名詞,一般,*,*,*,*,猫,ネコ,ネコ\n",
         {"2: damaged line (text after a quoted field)"},
         {{"鳥", "ﾄﾘ", "名詞"}}},
        {"猫,1285,1285,5687,名詞,一般,*,*,*,*,猫,ネコ\n犬,1285,1285,5687,名詞,一般,*,*,*,*,犬,イヌ\n",
         {"1: damaged line (fewer than 13 columns)", "2: damaged line (fewer than 13 columns)"},
         {}},
    };
    for (const auto& c : cases) {
        const fs::path source = FDir / "dictionary.csv";
        std::ofstream(source, std::ios::binary) << c.bytes;
        const TRun run = Run({"-o", Out(), source.string()});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(WordsOf(Out()), c.words) << c.bytes;
        std::string damage;
        for (const std::string& line : c.damage)
            damage += "lopkin-import: " + source.string() + ":" + line + "; left out\n";
        EXPECT_TRUE(run.Err.starts_with(damage)) << c.bytes << "\n" << run.Err;
    }
}

// A binary file given by mistake: MeCab made some 28,000 words of 3 MB of random bytes. It is
// refused before any work, as a source that cannot be read is.
TEST_F(LopkinImport, ASourceThatIsNoTextIsRefused) {
    std::mt19937 random(7);
    std::string noisy(64 * 1024, '\0');
    for (char& c : noisy)
        c = static_cast<char>(1 + random() % 255); // no NUL: only the undecodable bytes tell
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {std::string("猫が好き\0犬も好き\n", 26), "a NUL byte"},
        {noisy, "random bytes"},
    };
    for (const auto& c : cases) {
        const fs::path source = FDir / "source.txt";
        std::ofstream(source, std::ios::binary) << c.bytes;
        const TRun run = Run({"-o", Out(), Data("words.tng"), source.string()});
        EXPECT_EQ(run.Status, 2) << c.why << ": " << run.Err;
        EXPECT_TRUE(run.Err.starts_with("lopkin-import: \"" + source.string() + "\" is not a text"))
            << c.why << ": " << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << c.why << ": " << run.Err;
        EXPECT_FALSE(fs::exists(Out())) << c.why;
    }
}

TEST_F(LopkinImport, TextsNeedMecabAndDictionariesDoNot) {
    const std::string missing = (FDir / "no-dictionary").string();
    const TRun text = Run({"-o", Out(), Data("words.tng"), Data("lyric-utf8.txt")}, missing.c_str());
    EXPECT_EQ(text.Status, 1);
    EXPECT_TRUE(Holds(text.Err, Data("lyric-utf8.txt") + " is a text, and MeCab cannot read it"))
        << text.Err;
    EXPECT_EQ(std::count(text.Err.begin(), text.Err.end(), '\n'), 1) << text.Err;
    EXPECT_FALSE(fs::exists(Out()));
    const TRun csv = Run({"-o", Out(), Data("ipadic-eucjp.csv")}, missing.c_str());
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_EQ(WordsOf(Out()).size(), 5u);
}

TEST_F(LopkinImport, AWordFileThatCannotBeWrittenIsReported) {
    const std::string target = (FDir / "no-such-folder" / "out.tng").string();
    const TRun run = Run({"-o", target, Data("words.tng")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(Holds(run.Err, "no-such-folder")) << run.Err;
}

TEST_F(LopkinImport, BadUseSaysWhyOnOneLine) {
    const std::string missing = (FDir / "missing.csv").string();
    const struct {
        std::vector<std::string> args;
        std::string message; // a part the message must hold
    } cases[] = {
        {{}, "missing SOURCE"},
        {{"--bogus", Data("words.tng")}, "--bogus"},
        {{"--pos", "noun,adverb", Data("words.tng")}, "adverb"},
        {{"--pos"}, "--pos needs a value"},
        {{"-o"}, "-o needs a value"},
        {{Data("words.tng"), missing}, missing},
        {{(FDir / "").string()}, (FDir / "").string()},
        {{"--dictionary", Data("words.tng")}, "--dictionary needs -o"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 2) << what;
        EXPECT_EQ(run.Out, "") << what;
        EXPECT_TRUE(Holds(run.Err, c.message)) << what << ": " << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << what << ": " << run.Err;
    }
}

// A named pipe would hold the run in open() until someone wrote to it; a device might never end.
TEST_F(LopkinImport, ASourceThatIsNoRegularFileIsRefusedWithoutOpeningIt) {
    const fs::path fifo = FDir / "pipe.tng";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& source : {fifo.string(), std::string("/dev/null")}) {
        const TRun run = Run({"-o", Out(), Data("words.tng"), source}, nullptr, 20);
        EXPECT_EQ(run.Status, 2) << source << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << source;
        EXPECT_EQ(run.Err, "lopkin-import: cannot read \"" + source + "\"\n") << source;
        EXPECT_FALSE(fs::exists(Out())) << source;
    }
}

// Messages repeat file names and what was typed: a control character in them must not reach
// the terminal, and a folder is called one.
TEST_F(LopkinImport, MessagesShowControlCharactersAsEscapesAndNameAFolder) {
    const std::string dir = (FDir / "").string();
    fs::create_directory(FDir / "fold\x1B[2Jer");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message; // the last line on stderr
    } cases[] = {
        {{Data("words.tng"), dir + "missing\x1B]0;pwned\a.csv"},
         2,
         "cannot read \"" + dir + "missing\\x1B]0;pwned\\a.csv\": no such file"},
        {{dir + "fold\x1B[2Jer"}, 2, "cannot read \"" + dir + "fold\\x1B[2Jer\": it is a folder"},
        {{dir}, 2, "cannot read \"" + dir + "\": it is a folder"},
        {{"--pos", "noun,\x1B[31m", Data("words.tng")},
         2,
         "unknown part of speech \"\\x1B[31m\" (noun, adjective, verb, other)"},
        {{"-o", dir + "no\rfolder/out.tng", Data("words.tng")},
         1,
         "Cannot create file " + dir + "no\\rfolder/out.tng"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, c.status) << what;
        EXPECT_EQ(run.Out, "") << what;
        EXPECT_TRUE(run.Err.ends_with("lopkin-import: " + c.message + "\n")) << what << ": " << run.Err;
        EXPECT_EQ(run.Err.find('\x1B'), std::string::npos) << what;
    }
    // The lines about a source that is read name it too.
    const fs::path damaged = FDir / "dam\x1B[2Jaged.csv";
    fs::copy_file(Data("damaged-eucjp.csv"), damaged);
    const TRun run = Run({"-o", dir + "out\a.tng", damaged.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string named = dir + "dam\\x1B[2Jaged.csv";
    EXPECT_TRUE(run.Err.ends_with("2 words written to " + dir + "out\\a.tng\n")) << run.Err;
    EXPECT_TRUE(Holds(run.Err, "lopkin-import: " + named + ":2: damaged line")) << run.Err;
    EXPECT_TRUE(Holds(run.Err, "lopkin-import: " + named + ": 2 words")) << run.Err;
    EXPECT_EQ(run.Err.find_first_of("\x1B\a"), std::string::npos) << run.Err;
}

TEST_F(LopkinImport, HelpGoesToStdout) {
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: lopkin-import")) << run.Out;
}

} // namespace
