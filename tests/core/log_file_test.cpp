/*
 * Checks the path of a log from memo text to CP932 bytes with CR LF ends, from bytes to a file,
 * and back into paragraphs of runs. The encoder is tried on strings alone; the saving tests work
 * in a temporary directory of their own and compare raw bytes with ReadWholeFile, so a mistake in
 * the reader cannot hide one in the writer. One test then ties both directions together.
 */
#include "TempDir.h"
#include "core/base/LopkinErrors.h"
#include "core/files/WholeFile.h"
#include "core/log/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace std::string_literals;

namespace fs = std::filesystem;

namespace {

// Joins the runs of a paragraph, so a comparison does not depend on how the reader split the text.
// An empty paragraph stays as "".
std::vector<std::string> LinesOf(const TRichText& rich) {
    std::vector<std::string> lines;
    for (const TRichParagraph& paragraph : rich.Paragraphs) {
        std::string text;
        for (const TRichRun& run : paragraph.Runs)
            text += run.Text;
        lines.push_back(text);
    }
    return lines;
}

} // namespace

TEST(EncodeLogText, EndsEveryLineWithCrLf) {
    struct {
        const char* memo;
        const char* file;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},               // a last line the user typed without a break
        {"a\n", "a\r\n"},             // the empty paragraph after a break is no line
        {"a\n\n", "a\r\n\r\n"},
        {"\n", "\r\n"},
        {"いたっ\n", "\x82\xA2\x82\xBD\x82\xC1\r\n"},
    };
    for (const auto& c : cases) {
        const TCp932Encoding encoding = EncodeLogText(c.memo);
        EXPECT_TRUE(encoding.Ok()) << c.memo;
        EXPECT_EQ(encoding.Bytes, c.file) << c.memo;
    }
}

TEST(SaveLogFile, RefusesTextWithoutAShiftJisFormAndWritesNothing) {
    TempDir dir;
    const fs::path fresh = dir / "fresh.txt";
    const fs::path old = dir / "old.txt";
    WriteFileReplacing(old, "old log\r\n");
    for (const fs::path& path : {fresh, old}) {
        // The kana have a CP932 form and the emoji has none, so the emoji alone is reported, in
        // UTF-8.
        const TCp932Encoding result = SaveLogFile(path, "Lopkin\nうさぎ😀です\n");
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.Unencodable, "😀");
    }
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(ReadWholeFile(old), "old log\r\n");
    // One entry means old.txt alone: a refused save leaves no temporary file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / ""), fs::directory_iterator()), 1);
}

TEST(SaveLogFile, SavedLogsReadBackAsTheSameLines) {
    TempDir dir;
    const fs::path path = dir / "log.txt";
    const std::string memo = "Lopkin\nBy Morifune\n\n\nいたっ-----------------\n\"犬\"って素敵！\n";
    ASSERT_TRUE(SaveLogFile(path, memo).Ok());
    // 25 bytes are 8 for "Lopkin" with its CR LF, 13 for "By Morifune" with its own, and 4 for two
    // empty lines.
    EXPECT_EQ(ReadWholeFile(path).substr(0, 25), "Lopkin\r\nBy Morifune\r\n\r\n\r\n");

    const TRichText read = ReadLogFile(path);
    // Six breaks give seven paragraphs; the last is the empty one after the final break.
    EXPECT_EQ(LinesOf(read), (std::vector<std::string>{"Lopkin", "By Morifune", "", "",
                                                       "いたっ-----------------",
                                                       "\"犬\"って素敵！", ""}));
    for (const TRichParagraph& paragraph : read.Paragraphs)
        for (const TRichRun& run : paragraph.Runs)
            EXPECT_EQ(run.Format, TRichFormat{}) << "a plain log carries no format";

    // The memo shows the paragraphs one per line: the same text that was saved.
    const std::vector<std::string> lines = LinesOf(read);
    // Breaks go between lines only, so the empty last paragraph yields the memo's closing "\n".
    std::string shown = lines.front();
    for (size_t i = 1; i < lines.size(); ++i)
        shown += "\n" + lines[i];
    EXPECT_EQ(shown, memo);
}

// The log is saved by the same routine as word files; one case shows it is used.
TEST(SaveLogFile, SavesThroughALinkAndKeepsTheLink) {
    TempDir dir;
    WriteFileReplacing(dir / "real.txt", "old log\r\n");
    fs::create_symlink("real.txt", dir / "log.txt");
    ASSERT_TRUE(SaveLogFile(dir / "log.txt", "new log\n").Ok());
    // symlink_status looks at the link itself, where status would follow it to real.txt.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "log.txt")));
    EXPECT_EQ(ReadWholeFile(dir / "real.txt"), "new log\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / ""), fs::directory_iterator()), 2);
}

TEST(ReadLogBytes, ReadsPlainShiftJisWithAnyLineEnds) {
    // The s suffix keeps the bytes after the NUL in the string, so the reader does receive
    // "hidden" and has to stop before it.
    const TRichText read = ReadLogBytes("\x82\xA0\r\nb\rc\nd\0hidden"s);
    EXPECT_EQ(LinesOf(read), (std::vector<std::string>{"あ", "b", "c", "d"}));
    EXPECT_EQ(LinesOf(ReadLogBytes("{\\rtf1 rich\\par}")), (std::vector<std::string>{"rich", ""}));
}

TEST(ReadLogFile, AFileThatCannotBeReadEndsTheCommand) {
    TempDir dir;
    EXPECT_THROW(ReadLogFile(dir / "missing.txt"), TFileOpenError);
    // An empty last part names the directory itself, which must fail like a missing file.
    EXPECT_THROW(ReadLogFile(dir / ""), TFileOpenError);
}
