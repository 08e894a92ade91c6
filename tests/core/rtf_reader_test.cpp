/*
 * Checks how RTF bytes become paragraphs of formatted runs, from whole documents by real writers
 * down to single control words and damaged input. Tests that care about formatting go through
 * ExpectParagraphs, which compares alignment, run boundaries and each run's format. Those that
 * care about characters alone flatten the result with TextsOf and compare one string, where "|"
 * stands between paragraphs. The reader's text is compared as UTF-8 throughout, whatever code page
 * or escape the RTF used.
 */
#include "core/files/WholeFile.h"
#include "core/log/TRtfReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TextOf(const TRichParagraph& paragraph) {
    std::string text;
    for (const TRichRun& run : paragraph.Runs)
        text += run.Text;
    return text;
}

// The paragraphs' texts joined by "|", for compact expectations.
std::string TextsOf(const TRichText& rich) {
    std::string text;
    // The separator depends on the paragraph's position, so an empty first paragraph still shows:
    // an empty one followed by x gives "|x". No paragraphs and one empty paragraph both give an
    // empty string, so a test that must tell them apart has to look at Paragraphs itself.
    for (const TRichParagraph& paragraph : rich.Paragraphs)
        text += (text.empty() && &paragraph == &rich.Paragraphs.front() ? "" : "|") + TextOf(paragraph);
    return text;
}

TRichText ReadFixture(const char* name) {
    return TRtfReader::Read(ReadWholeFile(std::string(LOPKIN_TEST_DATA_DIR) + "/" + name));
}

// The colour is 0xRRGGBB, or Auto. The size is in half points, so 18 means 9 points, and 0 is
// expected where the text is given no size.
TRichFormat Format(int colour, int size, bool bold = false, bool italic = false,
                   bool underline = false) {
    // The values are matched to the fields by position. Swapping two of the bool fields in
    // TRichFormat would still compile and mix up the styles expected here.
    return TRichFormat{colour, size, bold, italic, underline};
}

struct TExpectedRun {
    const char* text;
    TRichFormat format;
};

struct TExpectedParagraph {
    TRichAlignment alignment;
    std::vector<TExpectedRun> runs;
};

// ASSERT macros need a function that returns void, and they leave only this function: a test that
// calls it carries on afterwards. Both counts are asserted before anything is indexed, so a
// missing paragraph or run ends the comparison instead of reading past the end.
void ExpectParagraphs(const TRichText& rich, const std::vector<TExpectedParagraph>& expected) {
    ASSERT_EQ(rich.Paragraphs.size(), expected.size()) << TextsOf(rich);
    for (size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE("paragraph " + std::to_string(p));
        const TRichParagraph& paragraph = rich.Paragraphs[p];
        EXPECT_EQ(paragraph.Alignment, expected[p].alignment);
        ASSERT_EQ(paragraph.Runs.size(), expected[p].runs.size()) << TextOf(paragraph);
        for (size_t r = 0; r < expected[p].runs.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r));
            // The fields are compared one by one so that a failure names the attribute that
            // differs.
            const TRichFormat& want = expected[p].runs[r].format;
            const TRichFormat& got = paragraph.Runs[r].Format;
            EXPECT_EQ(paragraph.Runs[r].Text, expected[p].runs[r].text);
            EXPECT_EQ(got.Colour, want.Colour);
            EXPECT_EQ(got.SizeHalfPoints, want.SizeHalfPoints);
            EXPECT_EQ(got.Bold, want.Bold);
            EXPECT_EQ(got.Italic, want.Italic);
            EXPECT_EQ(got.Underline, want.Underline);
        }
    }
}

// No colour chosen, which is not the same as black: text under a \cf that names a black entry has
// 0x000000, and \plain brings it back to this.
constexpr int Auto = -1;

} // namespace

// Written by LibreOffice Writer 7.4 from log_libreoffice.html:
//   soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf log_libreoffice.html
// Japanese comes as \uN with "?" fallbacks, its size and weight as double-byte \afs and \ab.
TEST(TRtfReader, ReadsALogWrittenByLibreOffice) {
    ExpectParagraphs(
        ReadFixture("log_libreoffice.rtf"),
        {
            {raCenter, {{"Lopkin", Format(0x0000FF, 64)}}},
            {raCenter, {{"By Morifune", Format(0x000000, 18)}}},
            {raLeft, {{"健康状態チェック！", Format(0xFF0000, 24)}}},
            {raLeft, {{"現在の単語数 = 3", Format(Auto, 18)}}},
            {raLeft,
             {{"太字", Format(Auto, 0, true)},
              {"と", Format(Auto, 0)},
              {"斜体", Format(Auto, 0, false, true)},
              {"と", Format(Auto, 0)},
              {"下線", Format(Auto, 0, false, false, true)},
              {"、ソ\\表{}", Format(Auto, 0)}}},
            {raRight, {{"緑の右寄せ", Format(0x008000, 0)}}},
            {raRight, {}}, // the last paragraph's format stays in force after it
        });
}

// Written the way the Windows rich-edit control writes Japanese: Shift-JIS bytes as \'hh pairs
// under \ansicpg932 and a font of character set 128.
TEST(TRtfReader, ReadsShiftJisBytesAndSkipsWhatIsNotText) {
    // The second Shift-JIS byte of both ソ and 表 is 5C, the code of the backslash. Taking it for
    // the start of a control word would lose the character and the text after it.
    ExpectParagraphs(
        ReadFixture("log_richedit.rtf"),
        {
            {raCenter, {{"Lopkin", Format(0x0000FF, 64)}}},
            {raCenter, {{"By Morifune", Format(Auto, 18)}}},
            {raCenter, {}},
            {raLeft, {{"いたっ-----------------", Format(0xFF0000, 18)}}},
            {raLeft,
             {{"ソ表\t", Format(Auto, 24)},
              {"太字", Format(Auto, 24, true)},
              {" ", Format(Auto, 24)},
              {"斜体", Format(Auto, 24, false, true)}}},
            // \u with its two fallback bytes, \~, \emdash and \line
            {raLeft, {{"あx\u00A0y\u2014z\u2028w", Format(Auto, 24)}}},
            // a font of character set 0 reads its bytes as Windows-1252
            {raLeft, {{"café", Format(Auto, 24)}}},
            {raLeft, {}},
        });
}

// A writer that names the double-byte font (\dbch\af1) and then puts \loch\f0 last before its
// Shift-JIS text: the lead bytes say the text is double-byte, and \hich marks Western bytes.
TEST(TRtfReader, ReadsDoubleByteTextMarkedBeforeALoch) {
    ExpectParagraphs(ReadFixture("log_loch_dbch.rtf"),
                     {
                         {raCenter, {{"Lopkin", Format(0x0000FF, 64)}}},
                         {raLeft, {{"いたっ-----", Format(0xFF0000, 18)}}},
                         {raLeft, {{"現在の単語数 = 3", Format(Auto, 18)}}},
                         {raLeft, {{"café ±", Format(Auto, 18)}}},
                         {raLeft, {}},
                     });
}

TEST(TRtfReader, TheCharacterKindAndItsFontDecideTheCodePage) {
    // As Shift-JIS, 82 A0 is あ and B1 is the half-width ｱ; as Windows-1252 the three bytes are a
    // low quotation mark, a no-break space and ±. The first case mixes both: 82 is a lead byte and
    // takes A0 with it, while B1 is none and so falls back to the Western ±.
    struct {
        const char* marks; // put before the bytes 82 A0 B1: あ in Shift-JIS, then ｱ or ±
        const char* text;
        const char* why;
    } cases[] = {
        {R"(\dbch\af1\loch\f0)", "あ±", "after \\loch only a lead byte starts a double-byte character"},
        {R"(\loch\f0\dbch\af1)", "あｱ", "\\dbch last: all of it is Shift-JIS"},
        {R"(\f1)", "あｱ", "a font of character set 128"},
        {R"(\dbch\af1\hich\f0)", "‚\u00A0±", "\\hich: single-byte Western"},
        {R"(\loch\f0)", "‚\u00A0±", "no double-byte font named"},
        {R"(\dbch\af0\loch\f0)", "‚\u00A0±", "the font named for double-byte text is Western"},
    };
    for (const auto& c : cases) {
        // Font 0 is Western and font 1 Japanese in each case, so the marks alone make the
        // difference. The blank after them ends the last control word and is not text.
        const std::string rtf = std::string(R"({\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset128 B;}})") +
                                c.marks + R"( \'82\'a0\'b1})";
        EXPECT_EQ(TextsOf(TRtfReader::Read(rtf)), c.text) << c.why;
    }
}

TEST(TRtfReader, ReadsCharactersInTheirManyForms) {
    struct {
        const char* rtf;
        const char* texts;
        const char* why;
    } cases[] = {
        {R"({\rtf1 a\\b\{c\}d})", "a\\b{c}d", "escaped specials"},
        {R"({\rtf1\ansicpg932 \'83\\\'95\\})", "ソ表", "a trail byte written as an escaped backslash"},
        {"{\\rtf1\\ansicpg932 \x83\\\x95\\}", "ソ表", "Shift-JIS left unescaped"},
        {R"({\rtf1\ansicpg932 \'82\par x})", "\uFFFD|x", "a lead byte without its trail"},
        {R"({\rtf1 \u-10179?\u-8704?!})", "\U0001F600!", "a surrogate pair"},
        {R"({\rtf1 \u-10179?x})", "\uFFFDx", "a high surrogate alone"},
        {R"({\rtf1 {\uc3\u12354 a}bc})", "あbc", "a group ends the fallback"},
        {R"({\rtf1\uc0\u12354 a})", "あa", "no fallback at all"},
        {R"({\rtf1 a\'00\'07b})", "ab", "control characters are dropped"},
        {R"({\rtf1 a{\*\unknown hidden}{\fonttbl{\f0 Name;}}b\tab c})", "ab\tc", "destinations"},
        {"{\\rtf1 a\\\nb\\\rc}", "a|b|c", "a backslash before a line break is a paragraph"},
        {R"({\rtf1 one\par two\row three\cell four})", "one|two|three\tfour", "table rows"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})", "shown", "fields"},
        {R"({\rtf1 a{\pict\bin4 }}}}}b})", "ab", "binary data is never text"},
        {R"({\rtf1 a}b)", "a", "nothing after the document's group"},
        {R"(text {\rtf1 a})", "a", "nothing before it either"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextsOf(TRtfReader::Read(c.rtf)), c.texts) << c.why;
}

TEST(TRtfReader, GroupsScopeCharacterFormatButNotTheParagraph) {
    const TRichText rich = TRtfReader::Read(
        R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue0;}\qc{\cf1\b\fs40 red}plain\par)"
        R"(\pard\cf2\ul under\ulnone  not\ul0\plain\i  it\par})");
    ExpectParagraphs(rich, {
                               {raCenter, {{"red", Format(0xFF0000, 40, true)}, {"plain", Format(Auto, 0)}}},
                               {raLeft,
                                {{"under", Format(0x000000, 0, false, false, true)},
                                 {" not", Format(0x000000, 0)},
                                 {" it", Format(Auto, 0, false, true)}}},
                               {raLeft, {}},
                           });
}

TEST(TRtfReader, DamagedFilesGiveWhatCouldBeRead) {
    // Every cut of a real file reads without harm, and the paragraphs it finished are the
    // file's own.
    const std::string whole = ReadWholeFile(std::string(LOPKIN_TEST_DATA_DIR) + "/log_libreoffice.rtf");
    const TRichText full = TRtfReader::Read(whole);
    // The range includes both ends: a cut at 0 is an empty input, and the last one is the whole
    // file.
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        const TRichText part = TRtfReader::Read(std::string_view(whole).substr(0, cut));
        // Even an input with nothing in it must give one paragraph.
        ASSERT_FALSE(part.Paragraphs.empty());
        // The last paragraph is left out because the cut may fall inside it. Writing p + 1 on the
        // left avoids subtracting from an unsigned size.
        for (size_t p = 0; p + 1 < part.Paragraphs.size(); ++p)
            ASSERT_EQ(TextOf(part.Paragraphs[p]), TextOf(full.Paragraphs[p])) << "cut at " << cut;
    }

    // The first case would exhaust the call stack of a reader that calls itself for each brace.
    // The text after the closing braces shows that the depth is still counted correctly on the way
    // out.
    struct {
        std::string rtf;
        const char* texts;
        const char* why;
    } cases[] = {
        {std::string("{\\rtf1 ") + std::string(200000, '{') + "deep" + std::string(200000, '}') +
             "\\par after}",
         "deep|after", "nesting far beyond any real document"},
        {R"({\rtf1 {\b bold)", "bold", "groups never closed"},
        {R"({\rtf1 \fs99999999999999999999 x\u99999999 ?y})", "x\uFFFDy", "numbers out of range"},
        {"{\\rtf1 \\" + std::string(100, 'x') + " text}", "text", "a control word too long"},
        {R"({\rtf1 a\bin999999999999)", "a", "binary data past the end"},
        {R"({\rtf1 a\'4)", "a", "a hex byte cut short"},
        {R"({\rtf1 a\)", "a", "a backslash at the very end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextsOf(TRtfReader::Read(c.rtf)), c.texts) << c.why;

    // Sizes are capped at 3276 half points, which is 1638 points.
    const TRichText huge = TRtfReader::Read(R"({\rtf1\fs99999 x})");
    EXPECT_EQ(huge.Paragraphs[0].Runs[0].Format.SizeHalfPoints, 3276);
}

// The signature must be the very first bytes. Read is more lenient and skips text before the
// group, so a plain log that merely contains RTF further down has to be told apart here.
TEST(TRtfReader, RecognisesRichTextByItsStart) {
    EXPECT_TRUE(TRtfReader::LooksLikeRtf("{\\rtf1\\ansi}"));
    EXPECT_FALSE(TRtfReader::LooksLikeRtf("Lopkin\r\n{\\rtf1}"));
    EXPECT_FALSE(TRtfReader::LooksLikeRtf(""));
}
