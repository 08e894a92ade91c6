// lopkin-search as a user runs it: its output, its messages and its exit status.

#include "ExpectedSearchModes.h"
#include "FixtureText.h"
#include "RunProgram.h"
#include "core/readings/TMecabModel.h"
#include "core/search/SearchModes.h"
#include "core/text/Cp932Codec.h"
#include "core/words/HinsiLabels.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"
#include "core/words/WordTraitsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class LopkinSearch : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lopkin-search-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        FDir = pattern;
        // Two files, loaded one after the other: the second file's words follow the first's.
        TTangoList first, second;
        first.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
        first.Add(Sjis("箱"), Sjis("ﾊｺ"), Sjis("名詞"));
        first.Add(Sjis("走る"), Sjis("ﾊｼﾙ"), Sjis("動詞"));
        second.Add(Sjis("赤い"), Sjis("ｱｶｲ"), Sjis("形容詞"));
        second.Add(Sjis("寝言"), Sjis("ﾈｺﾞﾄ"), Sjis("名詞"));
        second.Add(Sjis("カタコ"), Sjis("ｶﾀｺ"), Sjis("なし"));
        SaveWordFile(first, FDir / "first.tng");
        SaveWordFile(second, FDir / "second.txt"); // any extension loads
        SaveWordFile(TTangoList(), FDir / "empty.tng");
        FWords = first;
        AppendWordFile(FWords, FDir / "second.txt");
    }
    void TearDown() override { fs::remove_all(FDir); }

    std::string First() const { return (FDir / "first.tng").string(); }
    std::string Second() const { return (FDir / "second.txt").string(); }
    std::string Empty() const { return (FDir / "empty.tng").string(); }

    TRun Run(std::vector<std::string> args, const TChildSetup& setup = {}) const {
        args.insert(args.begin(), LOPKIN_SEARCH_EXE);
        return RunProgram(std::move(args), FDir, setup);
    }

    // What the result list holds over both files, one line each, as lopkin-search prints it.
    std::string Expected(const TFindLines& lines, bool utf8 = true) const {
        std::string text;
        for (const std::string& line : lines)
            text += (utf8 ? Cp932ToUtf8(line) : line) + "\n";
        return text;
    }

    fs::path FDir;
    TTangoList FWords;
};

// The searches' --mode names in the selector's order, as the help and the messages list them;
// `markDefault` marks the one run without --mode.
std::string ModeNames(bool markDefault) {
    std::string names;
    for (const TExpectedMode& expected : ExpectedModes) {
        if (!names.empty())
            names += ", ";
        names += expected.CommandName;
        if (markDefault && expected.Mode == fmVowels)
            names += " (default)";
    }
    return names;
}

} // namespace

TEST_F(LopkinSearch, PrintsTheResultListOfEveryMode) {
    for (const TSearchMode& mode : SearchModes()) {
        const TExpectedMode* expected = ExpectedModeOf(mode.Mode);
        ASSERT_NE(expected, nullptr) << MissingExpectedMode(mode);
        // The name scripts use, as the tests know it: a renamed mode would break them.
        const char* const name = expected->CommandName;
        const TFindResult lines = RunSearch(mode.Mode, FWords, Sjis(expected->SampleText));
        ASSERT_TRUE(lines) << name;
        const TRun run = Run({"--mode", name, expected->SampleText, First(), Second()});
        EXPECT_EQ(run.Status, 0) << name;
        EXPECT_EQ(run.Out, Expected(*lines)) << name;
        EXPECT_EQ(run.Err, "") << name;
    }
}

TEST_F(LopkinSearch, RhymeModePrintsTheStrongestRhymesFirstWithTheirReadings) {
    const TRun run = Run({"--mode", "rhyme", "ﾀｺ", First(), Second()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "---- 2音一致 ----\n00001:箱 ﾊｺ\n00005:カタコ ｶﾀｺ\n"
                       "---- 1音一致 ----\n00000:猫 ﾈｺ\n00004:寝言 ﾈｺﾞﾄ\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(LopkinSearch, VowelSearchIsTheDefaultAndReadsTextAsUtf8) {
    const std::string expected = "---- ... 完全一致 ... ---\n00000:猫\n"
                                 "---- ... 前方一致 ... ---\n00000:猫\n00004:寝言\n"
                                 "---- ... 似た単語 ... ---\n00000:猫\n00004:寝言\n";
    EXPECT_EQ(Run({"ﾍｿ", First(), Second()}).Out, expected);
    EXPECT_EQ(Run({"へそ", First(), Second()}).Out, expected);
    EXPECT_EQ(Run({"--mode=vowel", "--", "ﾍｿ", First(), Second()}).Out, expected);
}

TEST_F(LopkinSearch, ListsOnePartOfSpeech) {
    EXPECT_EQ(Run({"--mode", "noun", First(), Second()}).Out, "00000:猫\n00001:箱\n00004:寝言\n");
    EXPECT_EQ(Run({"--mode", "adjective", First(), Second()}).Out, "00003:赤い\n");
    EXPECT_EQ(Run({"--mode", "verb", First(), Second()}).Out, "00002:走る\n");
    const TRun none = Run({"--mode", "verb", Second()});
    EXPECT_EQ(none.Status, 0);
    EXPECT_EQ(none.Out, "");
}

// Reference dictionaries: the files' lines as without them, then each dictionary's header and
// its own lines, numbered in the dictionary, in every mode; an empty dictionary shows its
// header alone. A missing dictionary is refused before anything is printed, and so is a
// dictionary beside a part-of-speech listing, which covers the files alone.
TEST_F(LopkinSearch, DictionariesFollowTheFilesUnderTheirHeaders) {
    TTangoList first, second;
    LoadWordFile(first, First());
    LoadWordFile(second, Second());
    for (const TSearchMode& mode : SearchModes()) {
        for (const char* text : {"ﾈｺ", "ｶ"}) {
            const TFindResult files = RunSearch(mode.Mode, first, Sjis(text));
            const TFindResult dictionary = RunSearch(mode.Mode, second, Sjis(text));
            const std::string expected = (files ? Expected(*files) : "") +
                                         "==== 辞書: second.txt ====\n" +
                                         (dictionary ? Expected(*dictionary) : "") +
                                         "==== 辞書: empty.tng ====\n";
            const TRun run = Run({"--mode", std::string(mode.CommandName), "--dictionary", Second(),
                                  text, First(), "--dictionary=" + Empty()});
            EXPECT_EQ(run.Status, 0) << mode.CommandName << run.Err;
            EXPECT_EQ(run.Out, expected) << mode.CommandName << " " << text;
        }
    }

    // A dictionary that cannot be read, even after one that can, stops the run before the
    // files' lines are printed. /proc/self/mem opens but gives no byte from its start.
    const std::string missing = (FDir / "missing.tng").string();
    for (const std::vector<std::string>& dictionaries :
         {std::vector<std::string>{missing}, {"/proc/self/mem"}, {Second(), "/proc/self/mem"}}) {
        std::vector<std::string> args = {"ﾈｺ", First()};
        for (const std::string& dictionary : dictionaries)
            args.insert(args.end(), {"--dictionary", dictionary});
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 2) << dictionaries.back();
        EXPECT_EQ(run.Out, "") << dictionaries.back();
        EXPECT_EQ(run.Err, "lopkin-search: cannot read \"" + dictionaries.back() + "\"" +
                               (dictionaries.back() == missing ? ": no such file" : "") + "\n");
    }

    const TRun listing = Run({"--mode", "noun", "--dictionary", Second(), First()});
    EXPECT_EQ(listing.Status, 2);
    EXPECT_EQ(listing.Out, "");
}

// The filters keep the words a search may list: the lines are those of the search over the
// words kept, each still numbered in its file, in every search and with --long.
TEST_F(LopkinSearch, FiltersKeepOnlyTheWordsAsked) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--mode", "end", "--pos", "noun", "ﾀｺ"},
         "---- ... 後方完全一致 ... ----\n00001:箱\n"
         "---- ... 曖昧後方検索 ... ----\n00000:猫\n00004:寝言\n"},
        // An empty group gets its none line, as over a list without the other words.
        {{"--mode", "end", "--pos=verb,adjective", "ﾀｺ"},
         "---- ... 後方完全一致 ... ----\n-  なし\n---- ... 曖昧後方検索 ... ----\n00003:赤い\n"},
        {{"--mode", "rhyme", "--morae", "2", "ﾀｺ"},
         "---- 2音一致 ----\n00001:箱 ﾊｺ\n---- 1音一致 ----\n00000:猫 ﾈｺ\n"},
        {{"--morae=3", "ﾈｺ"},
         "---- ... 完全一致 ... ---\n-    なし \n---- ... 前方一致 ... ---\n00004:寝言\n"
         "---- ... 似た単語 ... ---\n00004:寝言\n"},
        {{"--mode", "count", "--pos", "noun", "--morae", "2", "ﾊｺ"},
         "---- ... 母音数完全一致 ... ----\n00001:箱\n---- ... 曖昧母音一致 ... ----\n"
         "00000:猫 ( 1)\n---- ... 文字数のみの一致 ... ----\n-  なし\n"},
        {{"--long", "--mode", "end", "--pos", "adjective", "ﾀｺ"},
         "---- ... 後方完全一致 ... ----\n-  なし\n---- ... 曖昧後方検索 ... ----\n"
         "00003:赤い\tｱｶｲ\taai\t形容詞\n"},
        // A notebook's words are no proper nouns.
        {{"--mode", "general", "--no-proper", "ｺ"},
         "---- ... 一般検索 ... ----\n00000:猫\n00001:箱\n00004:寝言\n00005:カタコ\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {First(), Second()});
        const TRun run = Run(args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 0) << what << ": " << run.Err;
        EXPECT_EQ(run.Out, c.out) << what;
    }
}

// A dictionary opened without a notebook, as the window opens it: its companion file orders the
// rhymes (common words first, a name nobody knows after the rest) and tells its proper nouns.
TEST_F(LopkinSearch, ADictionaryAloneRanksAndFiltersByItsCompanion) {
    TTangoList words;
    words.Add(Sjis("千貝"), Sjis("ｾｶﾞｲ"), Sjis("名詞"));
    words.Add(Sjis("世帯"), Sjis("ｾﾀｲ"), Sjis("名詞"));
    words.Add(Sjis("正解"), Sjis("ｾｲｶｲ"), Sjis("名詞"));
    words.Add(Sjis("東海"), Sjis("ﾄｳｶｲ"), Sjis("名詞"));
    const fs::path dictionary = FDir / "dict.tng";
    SaveWordFile(words, dictionary);
    const std::string header = "==== 辞書: dict.tng ====\n";
    // Without its companion: the score, then the file's order.
    const std::string withoutCompanion =
        header + "---- 3音一致 ----\n00002:正解 ｾｲｶｲ\n00000:千貝 ｾｶﾞｲ\n00001:世帯 ｾﾀｲ\n"
                 "---- 2音一致 ----\n00003:東海 ﾄｳｶｲ\n";
    EXPECT_EQ(Run({"--mode", "rhyme", "ｾｶｲ", "--dictionary", dictionary.string()}).Out,
              withoutCompanion);

    std::ifstream in(dictionary, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<TWordTraits> traits = {{TWordClass::ProperNoun, TCommonness::Rare},
                                             {TWordClass::Other, TCommonness::Known},
                                             {TWordClass::Other, TCommonness::Common},
                                             {TWordClass::ProperNoun, TCommonness::Common}};
    std::ofstream(WordTraitsPath(dictionary), std::ios::binary) << WordTraitsFileBytes(text, traits);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--mode", "rhyme", "ｾｶｲ"},
         "---- 3音一致 ----\n00002:正解 ｾｲｶｲ\n00001:世帯 ｾﾀｲ\n00000:千貝 ｾｶﾞｲ\n"
         "---- 2音一致 ----\n00003:東海 ﾄｳｶｲ\n"},
        {{"--mode", "rhyme", "--no-proper", "ｾｶｲ"},
         "---- 3音一致 ----\n00002:正解 ｾｲｶｲ\n00001:世帯 ｾﾀｲ\n"},
        {{"--mode", "end", "--no-proper", "ｶｲ"},
         "---- ... 後方完全一致 ... ----\n00001:世帯\n00002:正解\n"
         "---- ... 曖昧後方検索 ... ----\n-  なし\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--dictionary", dictionary.string()});
        const TRun run = Run(args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 0) << what << ": " << run.Err;
        EXPECT_EQ(run.Out, header + c.out) << what;
    }

    // A damaged companion is left aside with a note: the order is the file's again.
    std::ofstream(WordTraitsPath(dictionary), std::ios::binary) << "not a companion";
    const TRun damaged = Run({"--mode", "rhyme", "ｾｶｲ", "--dictionary", dictionary.string()});
    EXPECT_EQ(damaged.Status, 0);
    EXPECT_EQ(damaged.Out, withoutCompanion);
    EXPECT_EQ(damaged.Err, "lopkin-search: \"" + WordTraitsPath(dictionary).string() +
                               "\" is damaged; the dictionary is searched without it\n");
}

TEST_F(LopkinSearch, FullWidthQuestionMarkIsTheWildcard) {
    TTangoList words;
    words.Add(Sjis("桜"), Sjis("ｻｸﾗ"), Sjis("名詞"));
    words.Add(Sjis("鬘"), Sjis("ｶﾂﾗ"), Sjis("名詞"));
    words.Add(Sjis("皿"), Sjis("ｻﾗ"), Sjis("名詞"));
    const std::string file = (FDir / "sakura.tng").string();
    SaveWordFile(words, file);
    const TFindResult lines = RunSearch(fmWildcard, words, Sjis("ｻ?ﾗ"));
    ASSERT_TRUE(lines);
    const std::string expected = Expected(*lines);
    ASSERT_NE(expected.find("00000:桜"), std::string::npos) << expected;
    for (const char* text : {"ｻ?ﾗ", "さ？ら", "サ？ラ"}) {
        const TRun run = Run({"--mode", "wildcard", text, file});
        EXPECT_EQ(run.Status, 0) << text;
        EXPECT_EQ(run.Out, expected) << text;
    }
}

TEST_F(LopkinSearch, SjisPrintsTheBytesUnconverted) {
    const TFindResult lines = RunSearch(fmVowels, FWords, Sjis("ﾍｿ"));
    ASSERT_TRUE(lines);
    const TRun run = Run({"--sjis", "ﾍｿ", First(), Second()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, Expected(*lines, false));
    EXPECT_EQ(Run({"--mode", "verb", "--sjis", First()}).Out, Sjis("00002:走る") + "\n");
}

// Long lists are decoded in shares of many thousand lines on every processor at once: the
// shares must come out whole and in order, in UTF-8 and as CP932 alike.
TEST_F(LopkinSearch, LongListsComeOutWholeAndInOrder) {
    TTangoList words;
    for (int i = 0; i < 150000; ++i)
        words.Add(Sjis("語" + std::to_string(i)), Sjis(i % 3 ? "ﾈｺ" : "ｿｺ"), Sjis("名詞"));
    const fs::path file = FDir / "long.tng";
    SaveWordFile(words, file);
    // Where two outputs of megabytes part, rather than both in full.
    const auto firstDifference = [](const std::string& a, const std::string& b) {
        const size_t at = static_cast<size_t>(
            std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
            a.begin());
        return "differs from byte " + std::to_string(at) + ": \"" + a.substr(at, 40) +
               "\" instead of \"" + b.substr(at, 40) + "\"";
    };
    for (const char* text : {"ﾈｺ", "ｿｺ"}) {
        const TFindResult lines = RunSearch(fmEndVowels, words, Sjis(text));
        ASSERT_TRUE(lines);
        ASSERT_GT(lines->size(), 100000u);
        for (bool utf8 : {true, false}) {
            std::vector<std::string> args = {"--mode", "end", text, file.string()};
            if (!utf8)
                args.insert(args.begin(), "--sjis");
            const std::string out = Run(args).Out;
            const std::string expected = Expected(*lines, utf8);
            EXPECT_TRUE(out == expected) << text << ' ' << firstDifference(out, expected);
        }
    }
}

// A file whose last word lacks its label (or its reading too) still holds that word, in the
// searches made over the file's bytes and in those made over a list alike; the next file's
// words are numbered after it.
TEST_F(LopkinSearch, AWordShortOfLinesIsFoundAndTheNextFileFollowsIt) {
    const std::string noLabel = (FDir / "no-label.tng").string();
    const std::string nameOnly = (FDir / "name-only.tng").string();
    std::ofstream(noLabel, std::ios::binary) << Sjis("猫\r\nﾈｺ\r\n名詞\r\n箱\r\nﾊｺ");
    std::ofstream(nameOnly, std::ios::binary) << Sjis("猫\r\nﾈｺ\r\n名詞\r\n箱\r\n");
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--mode", "general", "箱", noLabel}, "---- ... 一般検索 ... ----\n00001:箱\n"},
        {{"--mode", "general", "箱", nameOnly}, "---- ... 一般検索 ... ----\n00001:箱\n"},
        {{"--mode", "general", "寝言", noLabel, Second()}, "---- ... 一般検索 ... ----\n00003:寝言\n"},
        {{"--mode", "general", "寝言", nameOnly, Second()}, "---- ... 一般検索 ... ----\n00003:寝言\n"},
        {{"--mode", "end", "ﾀｺ", noLabel, Second()},
         "---- ... 後方完全一致 ... ----\n00001:箱\n00004:カタコ\n"
         "---- ... 曖昧後方検索 ... ----\n00000:猫\n00002:赤い\n00003:寝言\n"},
        {{"--long", "--mode", "general", "箱", noLabel, Second()},
         "---- ... 一般検索 ... ----\n00001:箱\tﾊｺ\tao\t\n"},
        {{"--mode", "noun", nameOnly, Second()}, "00000:猫\n00003:寝言\n"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 0) << what;
        EXPECT_EQ(run.Out, c.out) << what;
        EXPECT_EQ(run.Err, "") << what;
    }
}

// A word file of a gigabyte whose text ends after its words (the rest a hole of zeros, which
// costs no disk) is searched as its text, without the zeros read or mapped.
TEST_F(LopkinSearch, ASparseFileIsReadOnlyUpToItsText) {
    const fs::path sparse = FDir / "sparse.tng";
    fs::copy_file(First(), sparse);
    fs::resize_file(sparse, uintmax_t{1} << 30);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--mode", "general", "箱", sparse.string(), Second()},
         "---- ... 一般検索 ... ----\n00001:箱\n"},
        {{"--mode", "end", "ﾀｺ", sparse.string()},
         "---- ... 後方完全一致 ... ----\n00001:箱\n---- ... 曖昧後方検索 ... ----\n00000:猫\n"},
        {{"--mode", "noun", sparse.string(), Second()}, "00000:猫\n00001:箱\n00004:寝言\n"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 0) << what << ": " << run.Err;
        EXPECT_EQ(run.Out, c.out) << what;
        EXPECT_LT(run.PeakKb, 256 * 1024) << what << ": kB held at once";
    }
}

TEST_F(LopkinSearch, EmptyWordListPrintsWhatTheListWouldHold) {
    // The vowel search empties the list, the others leave it alone: nothing to print either way.
    for (const TSearchMode& mode : SearchModes()) {
        const std::string name(mode.CommandName);
        const TRun run = Run({"--mode", name, "ﾈｺ", Empty()});
        EXPECT_EQ(run.Status, 0) << name;
        EXPECT_EQ(run.Out, "") << name;
    }
}

TEST_F(LopkinSearch, HelpGoesToStdout) {
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: lopkin-search")) << run.Out;
    EXPECT_EQ(run.Err, "");
}

// The help is made from the table of modes: every mode in the selector's order, the default
// marked, and the searches that keep kanji as typed named as such.
TEST_F(LopkinSearch, HelpNamesEveryModeFromTheTable) {
    const std::string help = Run({"--help"}).Out;
    EXPECT_NE(help.find("\n  --mode MODE  " + ModeNames(true) + ";\n"), std::string::npos) << help;
    EXPECT_NE(help.find("\nTEXT is read as UTF-8. In the sound searches (all but general) kanji "
                        "in TEXT are\n"),
              std::string::npos)
        << help;
}

TEST_F(LopkinSearch, BadUseSaysWhyOnOneLineAndPrintsNothing) {
    const std::string missing = (FDir / "missing.tng").string();
    const std::string folder = FDir.string();
    struct {
        std::vector<std::string> args;
        std::string message; // a part the message must hold
    } cases[] = {
        {{"--bogus", "ﾈｺ", First()}, "--bogus"},
        {{"--mode", "rhymes", "ﾈｺ", First()}, "rhymes"},
        {{"--mode"}, "--mode"},
        {{}, "missing TEXT"},
        {{"ﾈｺ"}, "missing FILE"},
        {{"--mode", "noun"}, "missing FILE"},
        {{"ﾈｺ", First(), missing}, missing},
        {{"ﾈｺ", folder}, folder},
        // A file that is there but fails to read (even for root: reading at offset 0 fails).
        {{"ﾈｺ", First(), "/proc/self/mem"}, "/proc/self/mem"},
        {{"ﾈｺ😀", First()}, "😀"},
        {{"--dictionary", Second()}, "missing TEXT"},
        {{"--pos", "noun,nouns", "ﾈｺ", First()}, "\"nouns\""},
        {{"--pos"}, "--pos"},
        {{"--morae", "two", "ﾈｺ", First()}, "\"two\""},
        {{"--morae=-1", "ﾈｺ", First()}, "\"-1\""},
        {{"--mode", "noun", "--no-proper", First()}, "part-of-speech listings"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 2) << what;
        EXPECT_EQ(run.Out, "") << what;
        EXPECT_NE(run.Err.find(c.message), std::string::npos) << what << ": " << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << what << ": " << run.Err;
    }
}

// A message repeats file names and what was typed: a control character in them must not reach
// the terminal (a title set, the screen cleared), and a folder is called one.
TEST_F(LopkinSearch, MessagesShowControlCharactersAsEscapesAndNameAFolder) {
    const std::string dir = FDir.string();
    fs::create_directory(FDir / "fold\x1B[2Jer");
    ASSERT_EQ(::mkfifo((FDir / "pipe\r.tng").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"ﾈｺ", dir + "/missing\x1B]0;pwned\a.tng"},
         "cannot read \"" + dir + "/missing\\x1B]0;pwned\\a.tng\": no such file"},
        {{"ﾈｺ", First(), dir + "/fold\x1B[2Jer"},
         "cannot read \"" + dir + "/fold\\x1B[2Jer\": it is a folder"},
        {{"ﾈｺ", dir}, "cannot read \"" + dir + "\": it is a folder"},
        {{"ﾈｺ", dir + "/pipe\r.tng"}, "cannot read \"" + dir + "/pipe\\r.tng\""},
        {{"--mode", "\x1B[31mend", "ﾈｺ", First()},
         "unknown mode \"\\x1B[31mend\" (" + ModeNames(false) + ", noun, adjective, verb)"},
        {{"--\x07", "ﾈｺ", First()}, "unknown option \"--\\a\" (try --help)"},
        // C1 controls in UTF-8: U+009B starts a command as ESC [ does, U+009D a title.
        {{"ﾈｺ", dir + "/csi\u009B2J\u009D0;pwned\u009C.tng"},
         "cannot read \"" + dir + "/csi\\u009B2J\\u009D0;pwned\\u009C.tng\": no such file"},
        {{"ﾈｺ", dir + "/edges\u0080\u009F\u00A0.tng"},
         "cannot read \"" + dir + "/edges\\u0080\\u009F\u00A0.tng\": no such file"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args, {.TimeLimit = 20});
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 2) << what;
        EXPECT_EQ(run.Out, "") << what;
        EXPECT_EQ(run.Err, "lopkin-search: " + c.message + "\n") << what;
    }
}

TEST_F(LopkinSearch, SoundSearchesReadKanjiAndTheGeneralSearchKeepsThem) {
    ASSERT_NE(TMecabModel::Shared(), nullptr) << TMecabModel::LoadError();
    for (const char* mode : {"vowel", "end", "count"}) {
        const TRun kanji = Run({"--mode", mode, "猫", First(), Second()});
        EXPECT_EQ(kanji.Status, 0) << mode;
        EXPECT_EQ(kanji.Out, Run({"--mode", mode, "ﾈｺ", First(), Second()}).Out) << mode;
        EXPECT_EQ(kanji.Err, "") << mode;
    }
    // The rhymes of ﾈｺ, but for the word written as typed, which is no rhyme of itself.
    const std::string reading = Sjis("ﾈｺ");
    const std::string typed = Sjis("猫");
    const TFindResult rhymes = RunSearch(fmRhyme, FWords, {reading, typed});
    ASSERT_TRUE(rhymes);
    EXPECT_EQ(Run({"--mode", "rhyme", "猫", First(), Second()}).Out, Expected(*rhymes));
    EXPECT_EQ(Expected(*rhymes).find("猫"), std::string::npos);
    EXPECT_EQ(Run({"--mode", "wildcard", "?猫", First(), Second()}).Out,
              Run({"--mode", "wildcard", "?ﾈｺ", First(), Second()}).Out);
    const TFindResult general = RunSearch(fmGeneral, FWords, Sjis("猫"));
    ASSERT_TRUE(general);
    EXPECT_EQ(Run({"--mode", "general", "猫", First(), Second()}).Out, Expected(*general));
}

TEST_F(LopkinSearch, SoundSearchesReadRomajiAndTheGeneralSearchKeepsIt) {
    const struct {
        std::vector<std::string> romaji;
        std::vector<std::string> kana;
    } cases[] = {
        {{"--mode", "vowel", "neko"}, {"--mode", "vowel", "ﾈｺ"}},
        {{"--mode", "end", "Hako"}, {"--mode", "end", "ﾊｺ"}},
        {{"--mode", "count", "nekogoto"}, {"--mode", "count", "ﾈｺｺﾞﾄ"}},
        {{"--mode", "wildcard", "neko"}, {"--mode", "wildcard", "ﾈｺ"}},
        {{"--mode", "rhyme", "neko"}, {"--mode", "rhyme", "ﾈｺ"}},
        {{"--long", "--mode", "end", "akai"}, {"--long", "--mode", "end", "ｱｶｲ"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> romaji = c.romaji, kana = c.kana;
        for (std::vector<std::string>* args : {&romaji, &kana})
            args->insert(args->end(), {First(), Second()});
        const TRun read = Run(romaji);
        EXPECT_EQ(read.Status, 0) << c.romaji.back();
        EXPECT_EQ(read.Out, Run(kana).Out) << c.romaji.back();
        EXPECT_EQ(read.Err, "") << c.romaji.back();
    }
    const TFindResult general = RunSearch(fmGeneral, FWords, "neko");
    ASSERT_TRUE(general);
    EXPECT_EQ(Run({"--mode", "general", "neko", First(), Second()}).Out, Expected(*general));
    // Letters that spell no kana are searched as typed, and stderr says so.
    const TFindResult asTyped = RunSearch(fmEndVowels, FWords, "xyz");
    ASSERT_TRUE(asTyped);
    const TRun unread = Run({"--mode", "end", "xyz", First(), Second()});
    EXPECT_EQ(unread.Out, Expected(*asTyped));
    EXPECT_NE(unread.Err.find("spells no kana as romaji"), std::string::npos) << unread.Err;
}

TEST_F(LopkinSearch, WithoutMecabKanjiAreSearchedAsTypedAndStderrSaysWhy) {
    const std::string missing = (FDir / "no-dictionary").string();
    const TFindResult asTyped = RunSearch(fmEndVowels, FWords, Sjis("猫"));
    ASSERT_TRUE(asTyped);
    const TRun run = Run({"--mode", "end", "猫", First(), Second()}, {.Dicdir = missing.c_str()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, Expected(*asTyped));
    EXPECT_NE(run.Err.find("searched as typed"), std::string::npos) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    // Nothing to read, nothing to say.
    EXPECT_EQ(Run({"--mode", "end", "ﾈｺ", First(), Second()}, {.Dicdir = missing.c_str()}).Err, "");
}

TEST_F(LopkinSearch, TheDictionaryCanBeChosenAndMustBeUtf8) {
    // Debian installs the IPA dictionary compiled twice: in UTF-8 and in EUC-JP.
    const TRun utf8 =
        Run({"--mode", "end", "猫", First(), Second()}, {.Dicdir = "/var/lib/mecab/dic/ipadic-utf8"});
    EXPECT_EQ(utf8.Out, Run({"--mode", "end", "ﾈｺ", First(), Second()}).Out);
    EXPECT_EQ(utf8.Err, "");
    const TRun eucJp =
        Run({"--mode", "end", "猫", First(), Second()}, {.Dicdir = "/var/lib/mecab/dic/ipadic"});
    EXPECT_EQ(eucJp.Status, 0);
    EXPECT_NE(eucJp.Err.find("is not in UTF-8"), std::string::npos) << eucJp.Err;
    // A kanji the dictionary does not know: the text is searched as typed, and stderr says so.
    const TFindResult asTyped = RunSearch(fmEndVowels, FWords, Sjis("彁"));
    ASSERT_TRUE(asTyped);
    const TRun unknown = Run({"--mode", "end", "彁", First(), Second()});
    EXPECT_EQ(unknown.Out, Expected(*asTyped));
    EXPECT_NE(unknown.Err.find("cannot read every kanji"), std::string::npos) << unknown.Err;
}

TEST_F(LopkinSearch, LongLinesShowReadingVowelsAndLabel) {
    EXPECT_EQ(Run({"--long", "--mode", "end", "ﾀｺ", First(), Second()}).Out,
              "---- ... 後方完全一致 ... ----\n"
              "00001:箱\tﾊｺ\tao\t名詞\n"
              "00005:カタコ\tｶﾀｺ\taao\tなし\n"
              "---- ... 曖昧後方検索 ... ----\n"
              "00000:猫\tﾈｺ\teo\t名詞\n"
              "00003:赤い\tｱｶｲ\taai\t形容詞\n"
              "00004:寝言\tﾈｺﾞﾄ\teoo\t名詞\n");
    EXPECT_EQ(Run({"--long", "--mode", "count", "ｱ", First()}).Out,
              "---- ... 母音数完全一致 ... ----\n-  なし\n"
              "---- ... 曖昧母音一致 ... ----\n-  なし\n"
              "---- ... 文字数のみの一致 ... ----\n-  なし\n");
    EXPECT_EQ(Run({"--long", "--mode", "verb", "--sjis", First()}).Out,
              Sjis("00002:走る\tﾊｼﾙ\taiu\t動詞") + "\n");
}

TEST_F(LopkinSearch, ControlCharactersAreVisibleOnATerminalAndUntouchedElsewhere) {
    // A name that would turn a terminal red and ring its bell, and one with a backspace and
    // DEL. A tab only moves to the next column.
    TTangoList words;
    words.Add("\x1B[31mred\x07", Sjis("ﾈｺ"), Sjis("名詞"));
    words.Add("a\tb\bc\x7F", Sjis("ﾈｺ"), Sjis("名詞"));
    words.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
    const std::string file = (FDir / "controls.tng").string();
    SaveWordFile(words, file);

    const std::string visible = "00000:\\x1B[31mred\\a\n"
                                "00001:a\tb\\bc\\x7F\n"
                                "00002:猫\n";
    EXPECT_EQ(Run({"--mode", "noun", file}, {.Terminal = true}).Out, visible);
    EXPECT_EQ(Run({"--mode", "noun", "--sjis", file}, {.Terminal = true}).Out,
              "00000:\\x1B[31mred\\a\n00001:a\tb\\bc\\x7F\n00002:" + Sjis("猫") + "\n");

    // Into a file or a pipe the bytes go out as they are, for the next program to read.
    EXPECT_EQ(Run({"--mode", "noun", file}).Out,
              "00000:\x1B[31mred\x07\n00001:a\tb\bc\x7F\n00002:猫\n");
    EXPECT_EQ(Run({"--mode", "noun", "--sjis", file}).Out,
              "00000:\x1B[31mred\x07\n00001:a\tb\bc\x7F\n00002:" + Sjis("猫") + "\n");
}

TEST_F(LopkinSearch, RunningOutOfMemorySaysSoOnOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    // A sparse file of a terabyte: reading it asks for more memory than the limit gives.
    const fs::path huge = FDir / "huge.tng";
    std::ofstream(huge).close();
    fs::resize_file(huge, uintmax_t{1} << 40);
    const TRun run = Run({"ﾈｺ", First(), huge.string()}, {.AddressSpace = rlim_t{1} << 30});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "lopkin-search: out of memory\n");
#endif
}
