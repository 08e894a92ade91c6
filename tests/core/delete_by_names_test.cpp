// Deleting the words that grid rows name: each name takes the first word of that name, ignoring
// case, among the words still there, exactly as deleting IndexOf's word name by name would.

#include "FixtureText.h"
#include "core/base/LopkinErrors.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/words/DeleteByNames.h"

#include <gtest/gtest.h>

namespace {

TTangoList ListOf(const std::vector<const char*>& names) {
    TTangoList list;
    int n = 0;
    for (const char* name : names)
        list.Add(Sjis(name), std::to_string(n++), "");
    return list;
}

// What is left, as "name/reading" of each word.
std::vector<std::string> Left(const TTangoList& list) {
    std::vector<std::string> left;
    for (int i = 0; i < list.Count(); ++i)
        left.push_back(Cp932ToUtf8(list.Names()[i]) + "/" + std::string(list.Kanas()[i]));
    return left;
}

TEST(DeleteByNames, TakesTheFirstWordStillThereForEachName) {
    const struct {
        std::vector<const char*> words;
        std::vector<const char*> names;
        std::vector<std::string> left;
        const char* why;
    } cases[] = {
        {{"a", "b", "c"}, {"b"}, {"a/0", "c/2"}, "one row"},
        {{"x", "y", "x"}, {"x"}, {"y/1", "x/2"}, "the first of a repeated name, not the row's own"},
        {{"x", "x", "z"}, {"x", "x"}, {"z/2"}, "two rows of one name take both words"},
        {{"Apple", "apple"}, {"APPLE"}, {"apple/1"}, "letter case is ignored"},
        {{"ｂ", "Ｂ"}, {"Ｂ"}, {"Ｂ/1"}, "full-width letters fold too"},
        {{"ア", "ｱ"}, {"ｱ"}, {"ア/0"}, "full-width and half-width kana stay apart"},
        {{"テ", "ウ"}, {"ウ"}, {"テ/0"}, "the second byte of テ is no letter"},
        {{"a", "b", "c", "d"}, {"d", "a", "c"}, {"b/1"}, "rows in any order"},
        {{"", "a"}, {""}, {"a/1"}, "an empty name names a word with an empty name"},
    };
    for (const auto& c : cases) {
        TTangoList list = ListOf(c.words);
        std::vector<std::string> names;
        for (const char* name : c.names)
            names.push_back(Sjis(name));
        DeleteByNames(list, names);
        EXPECT_EQ(Left(list), c.left) << c.why;
    }
}

TEST(DeleteByNames, ANameWithNoWordLeftEndsWithTheIndexError) {
    TTangoList list = ListOf({"a", "b", "a", "c"});
    try {
        // The third "a" finds none: the two before it are gone, "c" is never reached.
        DeleteByNames(list, {"a", "a", "a", "c"});
        FAIL() << "no error";
    } catch (const TListIndexError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
    }
    EXPECT_EQ(Left(list), (std::vector<std::string>{"b/1", "c/3"}));
}

TEST(SjisText, FoldCaseAgreesWithSameTextIgnoringCase) {
    const char* texts[] = {"apple", "APPLE", "ａｂｃ", "ＡＢＣ", "αβ", "ΑΒ", "жп", "ЖП",
                           "テ",    "ウ",    "abc",    "ア",     "ｱ",  "",   "z9"};
    for (const char* a : texts)
        for (const char* b : texts)
            EXPECT_EQ(FoldCase(Sjis(a)) == FoldCase(Sjis(b)), SameTextIgnoringCase(Sjis(a), Sjis(b)))
                << a << " " << b;
}

} // namespace
