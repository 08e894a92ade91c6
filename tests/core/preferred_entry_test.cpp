// The entry a dictionary prefers among a name's entries, with the entries and costs of Debian's
// IPA dictionary (in its file order) and the reading MeCab gives the name alone.

#include "FixtureText.h"
#include "core/readings/PreferredEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct TEntryFixture {
    const char* Reading; // UTF-8 half-width katakana
    int Cost;
};

// Marks a case in which MeCab gave no reading. It becomes std::nullopt at the call, which is not
// the same as a reading that is empty.
constexpr const char* NoParse = nullptr;

// Entries with MeCab's reading go first, and the cheapest of them wins. With no reading, or one
// that no entry has, the cheapest of all wins, and the lower index settles a tie, so the order of
// the entries matters. For 来る the reading ｸﾙ leaves indexes 1 and 3 at 8527 and 6064, which gives
// 3. For 八幡 no entry reads ﾔﾊﾀ, so 4636 at index 0 wins.
TEST(PreferredEntry, MecabsReadingThenTheCheapestThenTheFirst) {
    const struct {
        const char* name;
        std::vector<TEntryFixture> entries;
        const char* parsed; // MeCab's reading of the name alone, or NoParse
        size_t chosen;
        const char* why;
    } cases[] = {
        {"僕", {{"ｼﾓﾍﾞ", 7253}, {"ﾎﾞｸ", 2029}}, "ﾎﾞｸ", 1, "MeCab's reading"},
        {"君", {{"ｸﾝ", 7457}, {"ｷﾐ", 3391}, {"ｸﾝ", 5809}}, "ｷﾐ", 1, "MeCab's reading"},
        {"月",
         {{"ｶﾞﾂ", 11949}, {"ﾂｷ", 8537}, {"ｹﾞﾂ", 10225}, {"ｶﾞﾂ", 12535}, {"ﾂｷ", 13170},
          {"ﾂｷ", 17099}, {"ｶﾞﾂ", 14894}},
         "ﾂｷ", 1, "the cheapest of MeCab's reading"},
        {"来る", {{"ｷﾀﾙ", 6845}, {"ｸﾙ", 8527}, {"ｷﾀﾙ", 8664}, {"ｸﾙ", 6064}}, "ｸﾙ", 3,
         "the cheapest of MeCab's reading, not its first"},
        {"下", {{"ﾓﾄ", 8067}, {"ｼﾀ", 6322}, {"ﾓﾄ", 7533}, {"ｹﾞ", 10625}, {"ｼﾓ", 10894}}, "ｼﾀ",
         1, "MeCab's reading"},
        {"中", {{"ﾁｭｳ", 7149}, {"ﾅｶ", 7135}, {"ﾅｶ", 6528}, {"ﾁｭｳ", 7480}}, "ﾅｶ", 2,
         "the cheapest of MeCab's reading"},
        {"明日", {{"ｱｼﾀ", 3114}, {"ｱｽ", 6891}, {"ｱｹﾋﾞ", 9019}}, "ｱｼﾀ", 0, "MeCab's reading"},
        {"空", {{"ｿﾗ", 7439}, {"ｶﾗ", 8558}, {"ｸｳ", 9670}}, "ｿﾗ", 0, "MeCab's reading"},
        {"私", {{"ﾜﾀｼ", 3480}, {"ﾜﾀｸｼ", 7802}, {"ｼ", 9771}}, "ﾜﾀｼ", 0, "MeCab's reading"},
        {"人", {{"ﾋﾄ", 7118}, {"ﾆﾝ", 8672}, {"ｼﾞﾝ", 8979}}, "ﾋﾄ", 0, "MeCab's reading"},
        {"一寸", {{"ﾁｮｯﾄ", 4165}, {"ｲｯｽﾝ", 4249}}, "ｲｯｽﾝ", 1,
         "MeCab's reading beats a cheaper entry"},
        {"一寸", {{"ﾁｮｯﾄ", 4165}, {"ｲｯｽﾝ", 4249}}, NoParse, 0, "no MeCab: the cheapest"},
        {"僕", {{"ｼﾓﾍﾞ", 7253}, {"ﾎﾞｸ", 2029}}, NoParse, 1, "no MeCab: the cheapest, not the first"},
        {"八幡", {{"ﾊﾁﾏﾝ", 4636}, {"ﾊﾁﾏﾝ", 6296}, {"ﾔﾜﾀ", 8289}}, "ﾔﾊﾀ", 0,
         "MeCab's reading is none of the entries: the cheapest"},
        {"酷い", {{"ﾋﾄﾞｲ", 5262}, {"ﾑｺﾞｲ", 5262}}, NoParse, 0, "a tie: the first"},
        {"酷い", {{"ﾑｺﾞｲ", 5262}, {"ﾋﾄﾞｲ", 5262}}, NoParse, 0, "a tie: the first, whichever"},
        {"稠密",
         {{"ﾁｮｳﾐﾂ", 5622}, {"ﾁｭｳﾐﾂ", 5622}, {"ﾁｮｳﾐﾂ", 4845}, {"ﾁｭｳﾐﾂ", 4845}},
         "ﾁｭｳﾐﾂ", 3, "MeCab's reading tied with another: its cheapest"},
        {"稠密",
         {{"ﾁｮｳﾐﾂ", 5622}, {"ﾁｭｳﾐﾂ", 4845}, {"ﾁｭｳﾐﾂ", 4845}}, "ﾁｭｳﾐﾂ", 1,
         "MeCab's reading at one cost twice: the first of them"},
        {"ｰ", {{"ｰ", 100}, {"ｰ", -2000}}, NoParse, 1, "costs below zero are cheaper still"},
        {"猫", {{"ﾈｺ", 5687}}, "ﾋﾞｮｳ", 0, "one entry"},
    };
    for (const auto& c : cases) {
        // Entries and MeCab's reading both pass through Sjis, so equal readings are equal byte for
        // byte.
        std::vector<std::string> readings;
        for (const TEntryFixture& e : c.entries)
            readings.push_back(Sjis(e.Reading));
        std::vector<TDictionaryEntry> entries;
        // A second loop, because a growing vector may move its strings: a view of one may be taken
        // only once the last has been added.
        for (size_t i = 0; i < readings.size(); ++i)
            entries.push_back({readings[i], c.entries[i].Cost});
        // A named string, since the string_view passed below must not outlive the text it looks
        // at.
        const std::string parsed = c.parsed ? Sjis(c.parsed) : std::string();
        EXPECT_EQ(PreferredEntry(entries, c.parsed ? std::optional<std::string_view>(parsed)
                                                   : std::nullopt),
                  c.chosen)
            << c.name << ": " << c.why;
    }
}

} // namespace
