// The table of search modes that the window's selector, lopkin-search's --mode, RunSearch and
// the kanji rule all read: a row out of place or paired with another row's search would send
// one of them to the wrong search.

#include "ExpectedSearchModes.h"
#include "FixtureText.h"
#include "core/readings/TMecabModel.h"
#include "core/search/SearchModes.h"
#include "core/search/SoundSearchText.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Words on which the searches all answer differently: ネコ eo, ハコ ao, ネゴト eoo, テ e,
// ナ a, and a name that holds the text itself.
TTangoList ModeFixture() {
    TTangoList list;
    // Each row is name, reading and part of speech. For the text ﾈｺ the general search finds the
    // last word in both its name and its reading, and so lists it twice.
    const char* const words[][3] = {
        {"猫", "ﾈｺ", "名詞"},    {"箱", "ﾊｺ", "名詞"}, {"寝言", "ﾈｺﾞﾄ", "名詞"},
        {"手", "ﾃ", "名詞"},     {"名", "ﾅ", "名詞"},  {"ﾈｺ柳", "ﾈｺﾔﾅｷﾞ", "なし"},
    };
    // The literals are UTF-8 and Sjis turns them into the encoding the list holds. The order of
    // adding fixes the number in each result line, so 猫 is 00000 and 手 is 00003.
    for (const auto& word : words)
        list.Add(Sjis(word[0]), Sjis(word[1]), Sjis(word[2]));
    return list;
}

// Two sounds, one sound, a wildcard and no text at all. ﾈ? means something special to the wildcard
// search, where it fits ﾈｺ, while the vowel search takes the question mark as an ordinary letter.
const char* const FixtureTexts[] = {"ﾈｺ", "ｺ", "ﾈ?", ""};

} // namespace

TEST(SearchModes, RowsAreTheSelectorsItemsInOrder) {
    // This runs before the size check because a failed ASSERT ends the test: a row that the
    // expected table lacks is then still reported by name.
    for (const TSearchMode& row : SearchModes())
        EXPECT_NE(ExpectedModeOf(row.Mode), nullptr) << MissingExpectedMode(row);
    // Equal sizes are a precondition of the loop below, which indexes both tables with the same i.
    ASSERT_EQ(SearchModes().size(), std::size(ExpectedModes));
    for (size_t i = 0; i < std::size(ExpectedModes); ++i) {
        const TSearchMode& row = SearchModes()[i];
        const TExpectedMode& expected = ExpectedModes[i];
        EXPECT_EQ(row.Mode, expected.Mode) << i;
        EXPECT_EQ(row.Caption, expected.Caption) << i;
        EXPECT_EQ(row.CommandName, expected.CommandName) << i;
        EXPECT_EQ(row.Search, expected.Search) << expected.CommandName;
        EXPECT_EQ(row.SearchInFiles, expected.SearchInFiles) << expected.CommandName;
        EXPECT_EQ(FindModeAt(static_cast<int>(i)), expected.Mode) << i;
        // Compares addresses, so the lookup must return the table's own row and not an equal copy.
        EXPECT_EQ(&SearchModeAt(expected.Mode), &row) << i;
    }
}

TEST(SearchModes, NoItemAndIndexesPastTheLastAreNoMode) {
    const int count = static_cast<int>(SearchModes().size());
    // An index of -1 stands for no item, and count is the first index past the last row. The two
    // extremes catch a range check that overflows or looks at one end only.
    for (int item :
         {-1, count, count + 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(FindModeAt(item), std::nullopt) << item;
}

TEST(SearchModes, CaptionsAndCommandNamesAreDistinctAndEveryRowSearches) {
    std::set<std::string_view> captions, commandNames;
    std::set<TListSearch> searches;
    for (const TSearchMode& row : SearchModes()) {
        EXPECT_FALSE(row.Caption.empty()) << row.CommandName;
        EXPECT_FALSE(row.CommandName.empty()) << row.Caption;
        // insert gives false in second when the value is already in the set, so a repeated caption
        // fails at the later of the two rows.
        EXPECT_TRUE(captions.insert(row.Caption).second) << row.Caption;
        EXPECT_TRUE(commandNames.insert(row.CommandName).second) << row.CommandName;
        // Every row needs a list search, whereas SearchInFiles may be null.
        ASSERT_NE(row.Search, nullptr) << row.CommandName;
        EXPECT_TRUE(searches.insert(row.Search).second) << row.CommandName;
    }
}

TEST(SearchModes, OnlyTheGeneralSearchKeepsKanjiAsTyped) {
    std::vector<TFindMode> asTyped;
    for (const TSearchMode& row : SearchModes())
        if (!row.ReadsKanji)
            asTyped.push_back(row.Mode);
    // Comparing the whole collected list fails both when another row stops reading kanji and when
    // the general row starts to.
    EXPECT_EQ(asTyped, std::vector<TFindMode>{fmGeneral});
}

TEST(SearchModes, SoundSearchReadingReadsKanjiForTheRowsThatSaySo) {
    // Kanji can be read only with the MeCab model loaded, so the test stops here with the load
    // error instead of failing once for each row.
    ASSERT_NE(TMecabModel::Shared(), nullptr) << TMecabModel::LoadError();
    for (const TSearchMode& row : SearchModes()) {
        const std::optional<std::string> reading = SoundSearchReading(row.Mode, Sjis("?猫"));
        // The question mark must come through untouched beside the converted kanji. A row that
        // keeps kanji as typed gives no reading at all, not the text unchanged.
        const std::optional<std::string> expected =
            row.ReadsKanji ? std::optional<std::string>(Sjis("?ﾈｺ")) : std::nullopt;
        EXPECT_EQ(reading, expected) << row.CommandName;
    }
}

TEST(SearchModes, FixtureTellsEverySearchApart) {
    // Otherwise the checks below could not see an item run another item's search.
    const TTangoList list = ModeFixture();
    const std::string text = Sjis("ﾈｺ");
    std::vector<TFindResult> results;
    for (const TExpectedMode& expected : ExpectedModes) {
        const TFindResult result = expected.Search(list, text);
        // Each result is compared with all earlier ones, which covers every pair once. One result
        // is added for each mode, so results[other] belongs to ExpectedModes[other].
        for (size_t other = 0; other < results.size(); ++other)
            EXPECT_NE(result, results[other])
                << expected.CommandName << " and " << ExpectedModes[other].CommandName;
        results.push_back(result);
    }
}

TEST(SearchModes, RunSearchGivesTheLinesOfTheItemsSearch) {
    const TTangoList list = ModeFixture();
    for (const char* utf8 : FixtureTexts) {
        const std::string text = Sjis(utf8);
        for (const TExpectedMode& expected : ExpectedModes) {
            // The expected table's function, called directly, is the yardstick for both ways of
            // reaching a search by its mode.
            const TFindResult direct = expected.Search(list, text);
            EXPECT_EQ(RunSearch(expected.Mode, list, text), direct)
                << expected.CommandName << " " << utf8;
            EXPECT_EQ(SearchModeAt(expected.Mode).Search(list, text), direct)
                << expected.CommandName << " " << utf8;
        }
    }
}

TEST(SearchModes, SearchInFilesGivesTheLinesOfTheRowsListSearch) {
    // lopkin-search takes a row's file search in place of its list search.
    const TTangoList list = ModeFixture();
    const std::string file = WordFileText(list);
    // The views point into file, which must stay alive and unchanged while they are used.
    const std::vector<std::string_view> files = {file};
    for (const TSearchMode& row : SearchModes()) {
        // A null SearchInFiles marks a row that has only its list search, so there is nothing to
        // compare.
        if (!row.SearchInFiles)
            continue;
        for (const char* utf8 : FixtureTexts) {
            const std::string text = Sjis(utf8);
            // The lines carry word numbers, so the file search must also count the words in the
            // order the list holds them.
            EXPECT_EQ(row.SearchInFiles(files, text), row.Search(list, text))
                << row.CommandName << " " << utf8;
        }
    }
}
