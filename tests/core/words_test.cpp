#include "FixtureText.h"
#include "TempDir.h"
#include "core/base/LopkinErrors.h"
#include "core/base/TRandom.h"
#include "core/base/U_vb.h"
#include "core/files/TFileBytes.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/words/TSeiriPass.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace

TEST(Cp932Codec, RoundTripsJapaneseAndKeepsBackslash) {
    struct {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"林檎", "\x97\xD1\x8C\xE7"},
        {"ﾘﾝｺﾞ", "\xD8\xDD\xBA\xDE"},
        {"\\~", "\\~"},               // CP932 keeps the ASCII bytes, unlike SHIFT_JIS
        {"①", "\x87\x40"},           // NEC row 13
        {"ⅰ", "\xFA\x40"},           // IBM extension
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sjis(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(Cp932Codec, NamesTheFirstCharacterWithoutCp932Form) {
    TCp932Encoding e = Utf8ToCp932("猫😀犬🐶");
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(e.Unencodable, "😀");
    EXPECT_TRUE(e.Bytes.empty()); // nothing half-converted, no "?"
    EXPECT_EQ(Utf8ToCp932("한").Unencodable, "한");
}

TEST(Cp932Codec, ShowsDamagedBytesAsReplacementCharacter) {
    // A lone lead byte at the end and an unassigned byte.
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");
    EXPECT_EQ(Cp932ToUtf8("\xFD"), "\xEF\xBF\xBD");
}

TEST(SjisText, HalfWidthKanaOfEveryForm) {
    // A reading keeps its full-width question mark; a search text turns it into the wildcard.
    struct {
        const char* in;
        const char* reading;
        const char* search;
    } cases[] = {
        {"ガパヴ", "ｶﾞﾊﾟｳﾞ", "ｶﾞﾊﾟｳﾞ"},
        {"ねこ", "ﾈｺ", "ﾈｺ"},
        {"ゃゎヮ", "ｬﾜﾜ", "ｬﾜﾜ"},
        {"ヵヶヰヱゐゑ", "ｶｹｲｴｲｴ", "ｶｹｲｴｲｴ"},
        {"ー", "ｰ", "ｰ"},
        {"ア　イ", "ｱ ｲ", "ｱ ｲ"},
        {"林檎", "林檎", "林檎"},
        {"ﾈｺ", "ﾈｺ", "ﾈｺ"},
        {"さ？ら", "ｻ？ﾗ", "ｻ?ﾗ"},
        {"？？ね?", "？？ﾈ?", "??ﾈ?"},
        {"？猫", "？猫", "?猫"},
        // 堰 is 89 81: its trail byte and the H after it are not a question mark.
        {"堰H", "堰H", "堰H"},
        {"メH？", "ﾒH？", "ﾒH?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHalfWidthKana(Sjis(c.in)), Sjis(c.reading)) << c.in;
        EXPECT_EQ(ToHalfWidthSearchText(Sjis(c.in)), Sjis(c.search)) << c.in;
    }
}

TEST(SjisText, InputKanaWithoutCp932FormReadAsTheirKatakana) {
    struct {
        const char* utf8;
        const char* halfWidth;
    } cases[] = {
        {"ゔぁいおりん", "ｳﾞｧｲｵﾘﾝ"},
        {"ゕゖ", "ｶｹ"},
        {"ヴゔ林檎", "ｳﾞｳﾞ林檎"},
        {"ねこ", "ﾈｺ"},
    };
    for (const auto& c : cases) {
        const TCp932Encoding encoded = KanaToCp932(c.utf8);
        ASSERT_TRUE(encoded.Ok()) << c.utf8;
        EXPECT_EQ(ToHalfWidthKana(encoded.Bytes), Sjis(c.halfWidth)) << c.utf8;
    }
    EXPECT_EQ(ToFullWidthKatakana(KanaToCp932("ゔ").Bytes), Sjis("ヴ"));
    // Only those three: every other character without a CP932 form is still named.
    EXPECT_EQ(KanaToCp932("ゔ😀").Unencodable, "😀");
}

TEST(SjisText, PrefixCountsCharactersNotBytes) {
    struct {
        std::string text;
        size_t chars;
        std::string prefix;
    } cases[] = {
        {Sjis("猫ｶa箱"), 3, Sjis("猫ｶa")}, // two-byte, one-byte, ASCII
        {Sjis("猫ｶa箱"), 0, ""},
        {Sjis("猫ｶa箱"), 99, Sjis("猫ｶa箱")},
        {"", 5, ""},
        {"a\x82", 2, "a\x82"}, // a lead byte cut off at the end is a character of its own
        {Sjis("ソ表"), 1, Sjis("ソ")}, // the second byte of ソ is 0x5C, no character of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(SjisPrefix(c.text, c.chars), c.prefix) << c.text << " " << c.chars;
}

TEST(SjisText, CaseFoldingFollowsTheJapaneseLocale) {
    struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"apple", "APPLE", true},    {"ａｂｃ", "ＡＢＣ", true}, {"αβ", "ΑΒ", true},
        {"жп", "ЖП", true},          {"ねこ", "ネコ", false},   {"abc", "ＡＢＣ", false},
        {"ア", "ｱ", false},           {"apple", "apples", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameTextIgnoringCase(Sjis(c.a), Sjis(c.b)), c.same) << c.a << " " << c.b;
    // テ is 83 65: its second byte is 'e' but it must not fold to ウ (83 45).
    EXPECT_FALSE(SameTextIgnoringCase(Sjis("テ"), Sjis("ウ")));
}

TEST(U_vb, LeftRightMatchCount) {
    EXPECT_EQ(Left("abcd", 10), "abcd");
    EXPECT_EQ(Left("abcd", 0), "");
    EXPECT_EQ(Left("abcd", -1), "");
    EXPECT_EQ(Left("abcd", 2), "ab");
    EXPECT_EQ(Right("00012", 5), "00012");
    EXPECT_EQ(Right("00012", 3), "012");
    EXPECT_EQ(Right("00012", -2), "");
    EXPECT_EQ(Right(Sjis("猫犬"), 3), Sjis("猫犬").substr(1)); // cuts inside a character
    EXPECT_EQ(MatchCount("aiueo", "aiu"), 3);
    EXPECT_EQ(MatchCount("ab", "ba"), 0);
    EXPECT_EQ(MatchCount("", "abc"), 0);
    EXPECT_EQ(MatchCount(Sjis("猫犬"), Sjis("猫犬")), 4);
    EXPECT_EQ(AppPath().back(), '/');
}

TEST(TTangoList, OperationsAndIndexErrors) {
    TTangoList list;
    list.Add("Apple", "a", "x");
    list.Add("b", "", "");
    list.Add("apple", "c", "y");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf("APPLE"), 0);
    EXPECT_EQ(list.IndexOf("none"), -1);

    std::string name, kana, hinsi;
    list.Put(1, "B", "k", "h");
    list.Get(1, name, kana, hinsi);
    EXPECT_EQ(name + kana + hinsi, "Bkh");

    for (int bad : {-1, 3}) {
        EXPECT_THROW(list.Delete(bad), TListIndexError);
        EXPECT_THROW(list.Put(bad, "n", "k", "h"), TListIndexError);
        EXPECT_THROW(list.Get(bad, name, kana, hinsi), TListIndexError);
    }
    try {
        list.Delete(3);
    } catch (const TListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Kanas().size(), 3u);

    list.Delete(0);
    EXPECT_EQ(list.Names()[0], "B");
    EXPECT_EQ(list.Hinsis()[1], "y");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// The words live in blocks shared by many words (whole files as read, blocks filled by Add and
// Put) and are compacted once removed words leave enough bytes behind. Whatever the mix of
// operations, every word must read back as a plain list of strings would hold it.
TEST(TTangoList, WordsReadBackThroughEditsFilesCopiesAndCompaction) {
    using TWord = std::array<std::string, 3>;
    TempDir dir;
    WriteBytes(dir / "crlf.tng", "f1\r\nk1\r\nh1\r\nf2\r\n\r\nh2\r\n");
    WriteBytes(dir / "mixed.tng", "m1\rk\nh\r\nm2\n\rx");
    const std::vector<TWord> crlf = {{"f1", "k1", "h1"}, {"f2", "", "h2"}};
    const std::vector<TWord> mixed = {{"m1", "k", "h"}, {"m2", "", "x"}};
    const std::string huge(17 * 1024 * 1024, 'z'); // past the bytes left behind before compacting

    TTangoList list;
    std::vector<TWord> model;
    TRandom random(7);
    auto check = [&](const TTangoList& l, int step) {
        ASSERT_EQ(l.Count(), static_cast<int>(model.size())) << step;
        for (size_t i = 0; i < model.size(); ++i)
            ASSERT_TRUE(l.Names()[i] == model[i][0] && l.Kanas()[i] == model[i][1] &&
                        l.Hinsis()[i] == model[i][2])
                << "step " << step << " word " << i;
    };
    for (int step = 0; step < 400; ++step) {
        const int count = static_cast<int>(model.size());
        const std::string tag = std::to_string(step);
        switch (random.Random(8)) {
        case 0:
        case 1:
            list.Add("n" + tag, "k" + tag, tag);
            model.push_back({"n" + tag, "k" + tag, tag});
            break;
        case 2:
            if (count > 0) {
                const int i = random.Random(count);
                // Now and then a huge name, overwritten again later: its bytes go to waste.
                const std::string name = random.Random(12) == 0 ? huge : "p" + tag;
                list.Put(i, name, "", "h" + tag);
                model[i] = {name, "", "h" + tag};
            }
            break;
        case 3:
            if (count > 0) {
                const int i = random.Random(count);
                list.Delete(i);
                model.erase(model.begin() + i);
            }
            break;
        case 4: {
            std::vector<int> doomed;
            for (int i = 0; i < count; ++i)
                if (random.Random(4) == 0)
                    doomed.push_back(i);
            list.DeleteIndexes(doomed);
            for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
                model.erase(model.begin() + *it);
            break;
        }
        case 5: {
            const bool first = random.Random(2) == 0;
            AppendWordFile(list, dir / (first ? "crlf.tng" : "mixed.tng"));
            const std::vector<TWord>& added = first ? crlf : mixed;
            model.insert(model.end(), added.begin(), added.end());
            break;
        }
        case 6: {
            TTangoList copy = list;
            list.Add("after", "", ""); // the copy keeps its own words
            check(copy, step);
            list = copy;
            break;
        }
        case 7:
            if (random.Random(10) == 0) {
                list.Clear();
                model.clear();
            }
            break;
        }
        check(list, step);
    }
}

// The biggest word file's bytes, which the words read from it point into, are handed out
// shared: whoever holds them keeps them after the list has let them go. A copy of a list holds
// words of its own, not files.
TEST(TTangoList, BiggestFileIsSharedAndOutlivesTheList) {
    TempDir dir;
    const std::string big = "b1\r\nk1\r\nh1\r\nb2\r\nk2\r\nh2\r\n";
    WriteBytes(dir / "small.tng", "s\r\nk\r\nh\r\n");
    WriteBytes(dir / "big.tng", big);
    TTangoList list;
    EXPECT_EQ(list.BiggestFile(), nullptr);
    AppendWordFile(list, dir / "small.tng");
    AppendWordFile(list, dir / "big.tng");
    AppendWordFile(list, dir / "small.tng");
    std::shared_ptr<const TFileBytes> file = list.BiggestFile();
    ASSERT_NE(file, nullptr);
    // Read into memory of the list's own, the file's bytes lose their line breaks.
    const std::string fields = "b1k1h1b2k2h2";
    EXPECT_EQ(file->View(), fields);
    EXPECT_EQ(list.Names()[2].data(), file->View().data() + 6);
    EXPECT_EQ(list.Hinsis()[2].data(), file->View().data() + 10);
    EXPECT_EQ(TTangoList(list).BiggestFile(), nullptr);
    list.Clear();
    EXPECT_EQ(list.BiggestFile(), nullptr);
    EXPECT_EQ(file->View(), fields);
}

namespace {

using TWord = std::array<std::string, 3>;

// The words of a word file's text, read the plainest way: one byte at a time.
std::vector<TWord> PlainWordsOf(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    if (!line.empty())
        lines.push_back(line);
    std::vector<TWord> words;
    for (size_t i = 0; i < lines.size(); i += 3)
        words.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : "",
                         i + 2 < lines.size() ? lines[i + 2] : ""});
    return words;
}

std::vector<TWord> WordsOf(const TTangoList& list) {
    std::vector<TWord> words;
    for (int i = 0; i < list.Count(); ++i)
        words.push_back({std::string(list.Names()[i]), std::string(list.Kanas()[i]),
                         std::string(list.Hinsis()[i])});
    return words;
}

std::string SavedTextOf(const std::vector<TWord>& words) {
    std::string text;
    for (const TWord& word : words)
        for (const std::string& field : word)
            text += field + "\r\n";
    return text;
}

} // namespace

// A word file read into memory of the list's own has its words' fields moved back to back over
// the line breaks as it is read, and the rest of the memory given back; a mapped file is left as
// it is. Either way the words are those of the file, whatever its line breaks, and they save
// as they would have. The long file mixes every break with fields of every length around the
// 64-byte blocks the breaks are looked for in, so that fields move over each other by one and
// two bytes at every offset.
TEST(TTangoList, WordsReadIntoOwnMemoryLieBackToBack) {
    using namespace std::string_literals;
    std::string mixedLong;
    TRandom random(11);
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    for (int line = 0; line < 3000; ++line) {
        const int size = random.Random(41);
        for (int i = 0; i < size; ++i)
            mixedLong += static_cast<char>('0' + (line + i) % 64);
        mixedLong += breaks[random.Random(3)];
    }
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR LF", "a\r\n1\r\nx\r\nbb\r\n22\r\nyy\r\n"s},
        {"LF", "a\n1\nx\nbb\n22\nyy\n"s},
        {"lone CR", "a\r1\rx\rbb\r22\ryy\r"s},
        {"mixed breaks", "a\r\n1\nx\rbb\n\r22\r\r\nyy"s},
        {"a last word short of a line", "a\r\n1\r\nx\r\nbb\r\n22"s},
        {"a last word short of two lines", "a\r\n1\r\nx\r\nbb\r\n"s},
        {"a NUL in the middle", "a\r\n1\r\nx\r\nb\0c\r\nd\r\ne\r\n"s},
        {"empty lines", "\r\n\r\n\r\n\n\n\r"s},
        {"no words", ""s},
        {"every break and field length over many blocks", mixedLong},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::vector<TWord> expected = PlainWordsOf(c.text);
        std::string fields;
        for (const TWord& word : expected)
            fields += word[0] + word[1] + word[2];
        WriteBytes(dir / "w.tng", c.text);
        for (const char* how : {"read", "given", "mapped"}) {
            TTangoList list;
            const std::string_view way = how;
            if (way == "read")
                LoadWordFile(list, dir / "w.tng");
            else if (way == "given")
                AppendWordFileText(list, c.text, "w.tng");
            else
                list.AppendFileBytes(TFileBytes::Map(dir / "w.tng"), dir / "w.tng");
            EXPECT_EQ(WordsOf(list), expected) << c.what << ", " << how;
            EXPECT_EQ(WordFileText(list), SavedTextOf(expected)) << c.what << ", " << how;
            const std::shared_ptr<const TFileBytes> file = list.BiggestFile();
            ASSERT_NE(file, nullptr) << c.what << ", " << how;
            if (way == "mapped") {
                EXPECT_EQ(file->View(), c.text.substr(0, c.text.find('\0'))) << c.what;
                continue;
            }
            // Nothing is left of the file but the fields, and each word's fields are where
            // they stand in them: whoever shares the bytes finds every word there.
            ASSERT_EQ(file->View(), fields) << c.what << ", " << how;
            size_t at = 0;
            for (int i = 0; i < list.Count(); ++i)
                for (const std::string_view field :
                     {list.Names()[i], list.Kanas()[i], list.Hinsis()[i]}) {
                    ASSERT_EQ(field.data(), file->View().data() + at)
                        << c.what << ", " << how << ", word " << i;
                    at += field.size();
                }
        }
    }
}

// A word's record has room for the sizes of any field anyone types or imports; bigger fields
// take another way, which must not show in anything done with the word.
TEST(TTangoList, WordsTooBigForACompactRecordWorkAsAnyOther) {
    const struct {
        const char* what;
        TWord word;
    } cases[] = {
        {"a reading of 64 KB", {"name", std::string(65536, 'k'), "h"}},
        {"a label of 300 bytes", {"name", "k", std::string(300, 'h')}},
        {"a name of 16 MB", {std::string(size_t{1} << 24, 'n'), "k", "h"}},
        {"the largest reading and label of a compact record",
         {"name", std::string(65535, 'k'), std::string(255, 'h')}},
        {"every field big", {std::string((size_t{1} << 24) + 1, 'n'), std::string(70000, 'k'),
                             std::string(256, 'h')}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const TWord& big = c.word;
        const TWord other = {"other", "o", "x"};
        TTangoList list;
        std::vector<TWord> model;
        const auto check = [&](const TTangoList& l, const char* after) {
            EXPECT_TRUE(WordsOf(l) == model) << c.what << ", after " << after;
        };
        for (const TWord& word : {other, big, other, big}) {
            list.Add(word[0], word[1], word[2]);
            model.push_back(word);
        }
        check(list, "adding");
        list.Put(0, big[0], big[1], big[2]);
        list.Put(1, other[0], other[1], other[2]);
        model[0] = big;
        model[1] = other;
        check(list, "putting");
        std::string name, kana, hinsi;
        list.Get(0, name, kana, hinsi);
        EXPECT_TRUE((TWord{name, kana, hinsi}) == big) << c.what;
        list.Delete(1);
        model.erase(model.begin() + 1);
        check(list, "deleting");
        check(TTangoList(list), "copying");
        TTangoList assigned;
        assigned.Add("gone", "", "");
        assigned = list;
        check(assigned, "assigning");

        // The organise pass keeps the first word of each name.
        TSeiriPass pass(list);
        while (pass.Step()) {
        }
        pass.Settle();
        model.erase(model.begin() + 2); // the second big word repeats the first one's name
        check(list, "the organise pass");
        list.DeleteIndexes({1});
        list.Add(other[0], other[1], other[2]);
        model.erase(model.begin() + 1);
        model.push_back(other);
        check(list, "deleting by indexes");

        SaveWordFile(list, dir / "big.tng");
        ASSERT_EQ(ReadBytes(dir / "big.tng"), SavedTextOf(model)) << c.what;
        // Loaded back from the file as saved and with other line breaks, read and mapped: the
        // breaks between the fields differ in size.
        std::string lfText = SavedTextOf(model);
        lfText.erase(std::remove(lfText.begin(), lfText.end(), '\r'), lfText.end());
        WriteBytes(dir / "lf.tng", lfText);
        for (const char* file : {"big.tng", "lf.tng"}) {
            TTangoList read;
            LoadWordFile(read, dir / file);
            check(read, file);
            TTangoList mapped;
            mapped.AppendFileBytes(TFileBytes::Map(dir / file), dir / file);
            check(mapped, file);
            mapped.Add("new", "", "");
            EXPECT_EQ(WordFileText(mapped), SavedTextOf(model) + "new\r\n\r\n\r\n") << c.what;
        }
    }
}

TEST(WordFile, SaveWritesCrLfRecordsAndLoadsBackByteForByte) {
    TempDir dir;
    TTangoList list;
    list.Add(Sjis("林檎"), Sjis("ﾘﾝｺﾞ"), Sjis("名詞"));
    list.Add(Sjis("走る"), "", Sjis("動詞"));
    list.Add("", "", "");
    SaveWordFile(list, dir / "a.tng");
    EXPECT_EQ(ReadBytes(dir / "a.tng"),
              Sjis("林檎\r\nﾘﾝｺﾞ\r\n名詞\r\n走る\r\n\r\n動詞\r\n\r\n\r\n\r\n"));

    TTangoList back;
    LoadWordFile(back, dir / "a.tng");
    EXPECT_EQ(back.Names().ToStrings(), list.Names().ToStrings());
    EXPECT_EQ(back.Kanas().ToStrings(), list.Kanas().ToStrings());
    EXPECT_EQ(back.Hinsis().ToStrings(), list.Hinsis().ToStrings());

    TTangoList empty;
    SaveWordFile(empty, dir / "empty.tng");
    EXPECT_EQ(fs::file_size(dir / "empty.tng"), 0u);
    AppendWordFile(back, dir / "empty.tng");
    EXPECT_EQ(back.Count(), 3);
}

// A field with a line break or NUL would shift every later word on the next load: the save is
// refused, naming the word, and the file (old or not yet there) is left alone.
TEST(WordFile, SaveRefusesFieldsWithLineBreaksOrNul) {
    using namespace std::string_literals;
    struct {
        int field;
        std::string value;
        const char* message;
    } cases[] = {
        {0, Sjis("猫") + "\r\n", "単語 1 の名前に改行かNUL文字が含まれているので、保存できません。"},
        {1, Sjis("ﾈ") + "\n" + Sjis("ｺ"), "単語 1 のカナに改行かNUL文字が含まれているので、保存できません。"},
        {2, Sjis("名詞") + "\r", "単語 1 の品詞に改行かNUL文字が含まれているので、保存できません。"},
        {0, "\0"s, "単語 1 の名前に改行かNUL文字が含まれているので、保存できません。"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteBytes(dir / "old.tng", "old\r\n\r\n\r\n");
        TTangoList list;
        list.Add("a", "b", "c");
        std::string fields[3] = {"x", "y", "z"};
        fields[c.field] = c.value;
        list.Add(fields[0], fields[1], fields[2]);
        list.Add("a\r", "b", "c"); // a later culprit is not the one named
        for (const char* name : {"old.tng", "new.tng"}) {
            try {
                SaveWordFile(list, dir / name);
                ADD_FAILURE() << "saved " << c.value;
            } catch (const TUnstorableWordError& e) {
                EXPECT_EQ(e.Index(), 1);
                EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
            }
        }
        EXPECT_EQ(ReadBytes(dir / "old.tng"), "old\r\n\r\n\r\n");
        EXPECT_FALSE(fs::exists(dir / "new.tng"));
    }
}

TEST(WordFile, LineBreaksAndLeftoverLines) {
    using namespace std::string_literals;
    TempDir dir;
    struct {
        std::string bytes;
        std::vector<std::string> names;
        std::vector<std::string> kanas;
        std::vector<std::string> hinsis;
    } cases[] = {
        // a seventh line left over is one more word, its reading and label empty
        {"a\r\n1\r\nx\r\nb\r\n2\r\ny\r\nc"s, {"a", "b", "c"}, {"1", "2", ""}, {"x", "y", ""}},
        {"a\n1\nx\rb\r2\r\ny"s, {"a", "b"}, {"1", "2"}, {"x", "y"}}, // lone LF, lone CR, no final break
        {"a\r\n\r\nx\r\n"s, {"a"}, {""}, {"x"}},                // empty reading
        {"\r\n\r\n\r\n"s, {""}, {""}, {""}},                    // three empty lines: one empty word
        // the text ends at the first NUL, and the line before it is a word of its own
        {"a\r\n1\r\nx\r\nb\0c\r\nd\r\n"s, {"a", "b"}, {"1", ""}, {"x", ""}},
        {"a\r\n1\r\nx\r\nb\r\n2\0c\r\n"s, {"a", "b"}, {"1", "2"}, {"x", ""}},
        {"a\r\n1"s, {"a"}, {"1"}, {""}},                           // two lines: a word without label
        {"a\r\n1\r\n"s, {"a"}, {"1"}, {""}},                     // the same with a final break
        {"a\r\n1\r\nx\r\nb\r\n2"s, {"a", "b"}, {"1", "2"}, {"x", ""}}, // two lines left over
        {"a\r\n1\r\nx\r\nb\n"s, {"a", "b"}, {"1", ""}, {"x", ""}},       // one line left over
        {"a\r\n1\r\nx\r\n\r\n"s, {"a", ""}, {"1", ""}, {"x", ""}},       // an empty line is a line
        {"a\r\n1\r\nx"s, {"a"}, {"1"}, {"x"}}, // a last label without a break is whole
        {""s, {}, {}, {}},
    };
    for (const auto& c : cases) {
        WriteBytes(dir / "f.tng", c.bytes);
        TTangoList list;
        AppendWordFile(list, dir / "f.tng");
        EXPECT_EQ(list.Names().ToStrings(), c.names) << c.bytes;
        EXPECT_EQ(list.Kanas().ToStrings(), c.kanas) << c.bytes;
        EXPECT_EQ(list.Hinsis().ToStrings(), c.hinsis) << c.bytes;
    }
}

// Open then Save: a last word short of its label or reading is written whole, its missing
// fields empty, and the words of a file loaded after it follow it.
TEST(WordFile, AWordShortOfLinesIsKeptThroughSaveAndNumbersTheNextFile) {
    using namespace std::string_literals;
    TempDir dir;
    struct {
        std::string bytes;
        std::string saved;
    } cases[] = {
        {"abc\r\n1\r\nx\r\nabz\r\n2"s, "abc\r\n1\r\nx\r\nabz\r\n2\r\n\r\nnext\r\n3\r\ny\r\n"s},
        {"abc\r\n1\r\nx\r\nabz"s, "abc\r\n1\r\nx\r\nabz\r\n\r\n\r\nnext\r\n3\r\ny\r\n"s},
        {"abc\r\n1\r\nx\r\n"s, "abc\r\n1\r\nx\r\nnext\r\n3\r\ny\r\n"s},
    };
    WriteBytes(dir / "next.tng", "next\r\n3\r\ny\r\n");
    for (const auto& c : cases) {
        WriteBytes(dir / "f.tng", c.bytes);
        TTangoList list;
        LoadWordFile(list, dir / "f.tng");
        AppendWordFile(list, dir / "next.tng");
        SaveWordFile(list, dir / "saved.tng");
        EXPECT_EQ(ReadBytes(dir / "saved.tng"), c.saved) << c.bytes;
        EXPECT_EQ(list.IndexOf("next"), list.Count() - 1) << c.bytes;
    }
}

// A file of a gigabyte whose text ends after two words (the rest a hole of zeros, which costs
// no disk): every reader of word files stops at the text's end instead of holding the zeros.
TEST(WordFile, ASparseFileIsReadOnlyUpToItsText) {
    TempDir dir;
    const fs::path path = dir / "sparse.tng";
    const std::string text = "a\r\n1\r\nx\r\nb\r\n2";
    WriteBytes(path, text);
    fs::resize_file(path, uintmax_t{1} << 30);
    const auto peakKb = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKb();
    TTangoList list;
    AppendWordFile(list, path);
    EXPECT_EQ(list.Names().ToStrings(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Kanas().ToStrings(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(TFileBytes::Read(path, TFileBytes::TReadTo::FirstNul).View(), text);
    EXPECT_EQ(TFileBytes::Map(path).View(), text);
    EXPECT_LT(peakKb() - before, 256 * 1024) << "kB held at once";
}

TEST(WordFile, MissingFilesAndFoldersChangeNothing) {
    TempDir dir;
    fs::create_directory(dir / "folder.tng");
    TTangoList list;
    list.Add("keep", "", "");
    LoadWordFile(list, dir / "missing.tng");
    AppendWordFile(list, dir / "missing.tng");
    LoadWordFile(list, dir / "folder.tng");
    EXPECT_EQ(list.Names().ToStrings(), std::vector<std::string>{"keep"});
}

TEST(WordFile, UnreadableFileThrowsNamingIt) {
    TempDir dir;
    // A bound socket exists but cannot be opened, whoever runs the test (root included).
    const fs::path socketPath = dir / "old.tng";
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    TTangoList list;
    list.Add("kept", "", "");
    try {
        LoadWordFile(list, socketPath);
        ADD_FAILURE() << "an unreadable file must throw";
    } catch (const TFileOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + socketPath.string());
    }
    EXPECT_EQ(list.Count(), 0); // cleared before the read, as the command does
    ::close(fd);
}

TEST(WordFile, PipesAndDevicesAreNotReadAsWordFiles) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.tng").c_str(), 0600), 0);
    // Neither may hang: the pipe has no writer and /dev/zero never ends.
    for (const fs::path& path : {dir / "pipe.tng", fs::path("/dev/zero")}) {
        TTangoList list;
        EXPECT_THROW(AppendWordFile(list, path), TFileOpenError) << path;
        EXPECT_EQ(list.Count(), 0);
    }
}

// A word file's bytes, read or mapped, are the file's bytes, and the list reads its words
// from either the same way.
TEST(TFileBytes, ReadAndMappedBytesAreTheFilesBytes) {
    TempDir dir;
    const std::string words = Sjis("猫\r\nﾈｺ\r\n名詞\r\n犬\nｲﾇ\n名詞");
    WriteBytes(dir / "w.tng", words);
    WriteBytes(dir / "empty.tng", "");
    for (const bool mapped : {false, true}) {
        const auto bytesOf = [&](const fs::path& path) {
            return mapped ? TFileBytes::Map(path) : TFileBytes::Read(path);
        };
        TFileBytes bytes = bytesOf(dir / "w.tng");
        EXPECT_EQ(bytes.View(), words) << mapped;
        const TFileBytes moved = std::move(bytes);
        EXPECT_EQ(moved.View(), words) << mapped;
        EXPECT_EQ(bytesOf(dir / "empty.tng").View(), "") << mapped;
        // A file whose size says nothing is read on to its end.
        EXPECT_NE(bytesOf("/proc/self/status").View().find("Pid:"), std::string_view::npos);
        EXPECT_THROW(bytesOf("/dev/zero"), TFileOpenError) << mapped;
        EXPECT_THROW(bytesOf(dir / "missing.tng"), TFileOpenError) << mapped;

        TTangoList list;
        list.AppendFileBytes(bytesOf(dir / "w.tng"), dir / "w.tng");
        EXPECT_EQ(list.Names().ToStrings(), (std::vector<std::string>{Sjis("猫"), Sjis("犬")}));
        EXPECT_EQ(list.Hinsis().ToStrings(), (std::vector<std::string>{Sjis("名詞"), Sjis("名詞")}));
    }
}

TEST(WordFile, FailedSaveKeepsTheOldFile) {
    TempDir dir;
    fs::create_directory(dir / "sub");
    WriteBytes(dir / "sub" / "w.tng", "old\r\n\r\n\r\n");
    TTangoList list;
    list.Add("new", "", "");
    // A folder at the target and a target in a missing folder cannot be created.
    EXPECT_THROW(SaveWordFile(list, dir / "sub"), TFileCreateError);
    try {
        SaveWordFile(list, dir / "nowhere" / "w.tng");
        ADD_FAILURE() << "a save into a missing folder must throw";
    } catch (const TFileCreateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file " + (dir / "nowhere" / "w.tng").string());
    }
    EXPECT_EQ(ReadBytes(dir / "sub" / "w.tng"), "old\r\n\r\n\r\n");
    SaveWordFile(list, dir / "sub" / "w.tng");
    EXPECT_EQ(ReadBytes(dir / "sub" / "w.tng"), "new\r\n\r\n\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator()), 1);
}
