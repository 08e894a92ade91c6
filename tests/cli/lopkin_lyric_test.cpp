// lopkin-lyric as a user runs it: a lyric in UTF-8 or Shift-JIS from a file or the standard
// input, the three ways of printing it, and the inputs it refuses.

#include "FixtureText.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Eight lines rhyming in couplets, so the expected scheme is AABBCCDD. Every line, the last
// included, ends in a bare LF, which WithCrLf relies on.
const std::string Example = "上京したあの日から変わらない状況\n"
                            "眠らない東京 かじかむ指に凍傷\n"
                            "見上げた夜空に 届かない言葉\n"
                            "ショコラみたいな甘い嘘なら そこら\n"
                            "狭い部屋から叫ぶ 見えない世界\n"
                            "出会いと別れを繰り返す世代\n"
                            "ネオンが滲む 午前二時の真夜中\n"
                            "涙は渚に流して さよなら\n";

// Works on its own copy of the text. Inserting the CR moves the LF to at + 1, so the search
// resumes at at + 2; a smaller step would find the same LF again and never end. In "a\nb" the LF
// at 1 moves to 2 and the search goes on from 3. An LF that already has a CR would get a second
// one.
std::string WithCrLf(std::string text) {
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
        text.insert(at, 1, '\r');
    return text;
}

// Counts LF characters, so a last line without one is not counted.
size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not seen
// by another.
class LopkinLyric : public testing::Test {
protected:
    // The strings that setup points to (Stdin, Dicdir) belong to the caller and must outlive the
    // call.
    TRun Run(std::vector<std::string> args, TChildSetup setup = {}) const {
        args.insert(args.begin(), LOPKIN_LYRIC_EXE);
        // Zero means the caller named no limit. It is replaced by 60, so that a run which hangs
        // cannot hold up the tests; a test cannot ask for no limit by passing 0.
        if (setup.TimeLimit == 0)
            setup.TimeLimit = 60;
        return RunProgram(std::move(args), FDir / "", setup);
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = FDir / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before its path goes to the program. Binary mode keeps CR, LF and undecodable bytes
        // as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    TempDir FDir;
};

TEST_F(LopkinLyric, TheSchemeIsTheSameFromAnyEncodingAndFromStandardInput) {
    const std::string utf8 = Write("lyric.txt", Example);
    // The CRs go in after the conversion. That is sound on Shift-JIS bytes, since the second byte
    // of a two-byte character is never 0x0A.
    const std::string sjis = Write("lyric-sjis.txt", WithCrLf(Sjis(Example)));
    const struct {
        const char* why;
        std::vector<std::string> args;
        TChildSetup setup;
    } cases[] = {
        {"UTF-8", {"--scheme", utf8}, {}},
        {"Shift-JIS with CR LF", {"--scheme", sjis}, {}},
        {"standard input", {"--scheme", "-"}, {.Stdin = utf8.c_str()}},
        {"standard input in Shift-JIS", {"--scheme", "-"}, {.Stdin = sjis.c_str()}},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args, c.setup);
        EXPECT_EQ(run.Status, 0) << c.why << ": " << run.Err;
        EXPECT_EQ(run.Out, "AABBCCDD\n") << c.why;
        EXPECT_EQ(run.Err, "") << c.why;
    }
}

TEST_F(LopkinLyric, PrintsEachLineWithItsLetterMoraeVowelsAndInnerRhymes) {
    // The expected columns are letter, morae, vowels and text, with tabs between. 正解を探して has nine
    // morae and so nine vowels, eiaioaaie. 正解 and 限界 share the mark 1 as inner rhymes though their
    // lines end in x. An empty line stays empty, while Yeah, with no kana reading, keeps its row
    // with 0 morae and no vowels.
    const std::string file =
        Write("lyric.txt", "正解を探して\n限界を超えて\n\n涙がこぼれた\nYeah\n想いがあふれた\n");
    const TRun run = Run({file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "x\t9\teiaioaaie\t[正解|1]を探して\n"
                       "x\t8\tenaiooee\t[限界|1]を超えて\n"
                       "\n"
                       "A\t8\taiaaooea\t涙がこぼれた\n"
                       "x\t0\t\tYeah\n"
                       "A\t8\tooiaauea\t想いがあふれた\n");
}

TEST_F(LopkinLyric, JsonHoldsTheWholeAnalysis) {
    // The quotes in the second line must come out escaped in both text and reading, yet add
    // nothing to its 7 morae. A span's start counts characters of the text, not bytes or morae: 空
    // is at 4 in the first line and at 6 in the second, where both quotes count.
    const std::string file = Write("lyric.txt", "見上げた空よ\n君と\"見た\"空\n");
    const TRun run = Run({"--json", file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "{\"window\":8,\"scheme\":\"AA\\n\",\"lines\":[\n"
              "{\"text\":\"見上げた空よ\",\"blank\":false,\"reading\":\"ﾐｱｹﾞﾀｿﾗﾖ\",\"vowels\":"
              "\"iaeaoao\",\"morae\":7,\"end\":\"A\",\"spans\":[{\"kind\":\"end\",\"start\":4,"
              "\"length\":1,\"group\":0,\"strength\":2}]},\n"
              "{\"text\":\"君と\\\"見た\\\"空\",\"blank\":false,\"reading\":\"ｷﾐﾄ\\\"ﾐﾀ\\\"ｿﾗ\","
              "\"vowels\":\"iioiaoa\",\"morae\":7,\"end\":\"A\",\"spans\":[{\"kind\":\"end\","
              "\"start\":6,\"length\":1,\"group\":0,\"strength\":2}]}\n"
              "]}\n");
}

TEST_F(LopkinLyric, TheWindowSaysHowFarEndsAreCompared) {
    // The rhyming lines are the first and the third. A window of 3 lines still holds both; a
    // window of 2 holds only neighbours, so no line gets a letter.
    const std::string file = Write("lyric.txt", "涙がこぼれた\n君がいた\n想いがあふれた\n");
    const struct {
        std::vector<std::string> args;
        const char* scheme;
    } cases[] = {
        {{"--scheme", file}, "AxA\n"},
        {{"--scheme", "--window", "3", file}, "AxA\n"},
        {{"--scheme", "--window=2", file}, "xxx\n"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        EXPECT_EQ(run.Status, 0) << testing::PrintToString(c.args) << run.Err;
        EXPECT_EQ(run.Out, c.scheme) << testing::PrintToString(c.args);
    }
}

// MeCab looks at a run of one kind of letter again from each of its characters: a line pasted
// from somewhere else must not hold the run for hours.
TEST_F(LopkinLyric, ALineOfHalfAMegabyteOfOneLetterIsReadInTime) {
    // The two lines after the long one rhyme, so the A's in the scheme show that reading went on
    // past it.
    const std::string file =
        Write("lyric.txt", std::string(512 * 1024, 'a') + "\n涙がこぼれた\n想いがあふれた\n");
    const TRun run = Run({"--scheme", file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "xAA\n");
}

// A lyric can hold any byte: on a terminal its control characters show as escapes.
TEST_F(LopkinLyric, ControlCharactersReachATerminalAsEscapes) {
    // Written raw to a terminal, ESC [2J would clear the screen.
    const std::string file = Write("lyric.txt", "a\x1B[2Jb\n");
    const TRun terminal = Run({file}, {.Terminal = true});
    EXPECT_EQ(terminal.Status, 0) << terminal.Err;
    EXPECT_EQ(terminal.Out.find('\x1B'), std::string::npos) << terminal.Out;
    EXPECT_NE(terminal.Out.find("a\\x1B[2Jb"), std::string::npos) << terminal.Out;
    // The same file without a terminal: the bytes must pass unchanged, for whatever reads the
    // output next.
    const TRun pipe = Run({file});
    EXPECT_EQ(pipe.Out, "x\t0\t\ta\x1B[2Jb\n");
}

TEST_F(LopkinLyric, WithoutMecabOnlyKanaAreReadAndStderrSaysSo) {
    // Both lines are all kana and end in the vowels a-u (わらう, ひかる), so their rhyme can be found
    // without a dictionary.
    const std::string file = Write("lyric.txt", "きみがわらう\nそらがひかる\n");
    const std::string missing = (FDir / "no-dictionary").string();
    const TRun run = Run({"--scheme", file}, {.Dicdir = missing.c_str()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "AA\n");
    EXPECT_TRUE(run.Err.starts_with("lopkin-lyric: MeCab cannot be loaded, so only kana are read"))
        << run.Err;
    EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
}

TEST_F(LopkinLyric, BadInputIsOneLineOnStderrAndStatusTwo) {
    const std::string dir = (FDir / "").string();
    const fs::path fifo = FDir / "pipe.txt";
    // Nobody writes to this pipe, so opening it for reading would block; the refusal has to come
    // before that.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::mt19937 random(11);
    std::string noisy(16 * 1024, '\0');
    // Values run from 1 to 255, so there is no NUL and the refusal rests on undecodable bytes
    // alone. The fixed seed gives the same bytes on every run.
    for (char& c : noisy)
        c = static_cast<char>(1 + random() % 255);
    // The length is given because a plain C string would stop at the NUL: 12 bytes, the NUL, 12
    // bytes and the LF make 26.
    const std::string nul = Write("nul.txt", std::string("猫が好き\0犬も好き\n", 26));
    const std::string binary = Write("noise.bin", noisy);
    // A good lyric, so the cases that use it can fail only for their options.
    const std::string lyric = Write("lyric.txt", Example);
    const struct {
        std::vector<std::string> args;
        std::string message; // the whole line after "lopkin-lyric: "
        TChildSetup setup;
    } cases[] = {
        {{dir}, "cannot read \"" + dir + "\": it is a folder", {}},
        {{fifo.string()}, "cannot read \"" + fifo.string() + "\"", {}},
        {{"/dev/null"}, "cannot read \"/dev/null\"", {}},
        // A regular file whose reading fails, for root too.
        {{"/proc/self/mem"}, "cannot read \"/proc/self/mem\"", {}},
        {{dir + "missing.txt"}, "cannot read \"" + dir + "missing.txt\": no such file", {}},
        {{nul},
         "\"" + nul + "\" is not a text: it holds NUL bytes, or bytes that are neither UTF-8, "
                      "Shift-JIS nor EUC-JP",
         {}},
        {{binary},
         "\"" + binary + "\" is not a text: it holds NUL bytes, or bytes that are neither "
                         "UTF-8, Shift-JIS nor EUC-JP",
         {}},
        {{"-"},
         "\"the standard input\" is not a text: it holds NUL bytes, or bytes that are neither "
         "UTF-8, Shift-JIS nor EUC-JP",
         {.Stdin = binary.c_str()}},
        {{}, "missing FILE (try --help)", {}},
        {{lyric, lyric}, "one FILE only, not \"" + lyric + "\" too (try --help)", {}},
        {{"--bogus", lyric}, "unknown option \"--bogus\" (try --help)", {}},
        {{"--scheme", "--json", lyric}, "--scheme and --json go one at a time", {}},
        {{"--window", "1", lyric}, "--window takes a number of lines from 2 to 1000, not \"1\"", {}},
        {{"--window=8x", lyric}, "--window takes a number of lines from 2 to 1000, not \"8x\"", {}},
        {{lyric, "--window"}, "--window needs a value (try --help)", {}},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args, c.setup);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.Status, 2) << what << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << what;
        // The whole of stderr is compared, so a second line or a stray warning fails the case too.
        EXPECT_EQ(run.Err, "lopkin-lyric: " + c.message + "\n") << what;
    }
}

TEST_F(LopkinLyric, HelpGoesToStdout) {
    // No FILE is given, which without --help is an error with status 2.
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: lopkin-lyric")) << run.Out;
}

} // namespace
