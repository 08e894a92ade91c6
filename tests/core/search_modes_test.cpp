// The table of search modes that the window's selector, lopkin-search's --mode, RunSearch and
// the kanji rule all read: a row out of place or paired with another row's search would send
// one of them to the wrong search.

#include "FixtureText.h"
#include "core/readings/TMecabModel.h"
#include "core/search/FileSearches.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"
#include "core/search/SoundSearchText.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Words on which the six searches all answer differently: ネコ eo, ハコ ao, ネゴト eoo, テ e,
// ナ a, and a name that holds the text itself.
TTangoList ModeFixture() {
    TTangoList list;
    const char* const words[][3] = {
        {"猫", "ﾈｺ", "名詞"},    {"箱", "ﾊｺ", "名詞"}, {"寝言", "ﾈｺﾞﾄ", "名詞"},
        {"手", "ﾃ", "名詞"},     {"名", "ﾅ", "名詞"},  {"ﾈｺ柳", "ﾈｺﾔﾅｷﾞ", "なし"},
    };
    for (const auto& word : words)
        list.Add(Sjis(word[0]), Sjis(word[1]), Sjis(word[2]));
    return list;
}

const char* const FixtureTexts[] = {"ﾈｺ", "ｺ", "ﾈ?", ""};

// Each item of the selector, as the window has always shown it and as scripts name it, with the
// searches it runs.
const struct TExpectedRow {
    TFindMode mode;
    const char* caption;
    const char* commandName;
    TListSearch search;
    TFileSearch searchInFiles;
} ExpectedRows[] = {
    {fmVowels, "母音検索", "vowel", SearchVowels, SearchVowelsInFiles},
    {fmGeneral, "一般検索", "general", SearchGeneral, SearchGeneralInFiles},
    {fmEndVowels, "後方母音検索", "end", SearchEndVowels, SearchEndVowelsInFiles},
    {fmVowelCount, "文字数検索", "count", SearchVowelCount, nullptr},
    {fmWildcard, "？検索", "wildcard", SearchWildcard, nullptr},
    {fmRhyme, "韻の強さ順", "rhyme", SearchRhymeStrength, SearchRhymeStrengthInFiles},
};

} // namespace

TEST(SearchModes, RowsAreTheSelectorsItemsInOrder) {
    ASSERT_EQ(SearchModes().size(), std::size(ExpectedRows));
    for (size_t i = 0; i < std::size(ExpectedRows); ++i) {
        const TSearchMode& row = SearchModes()[i];
        const TExpectedRow& expected = ExpectedRows[i];
        EXPECT_EQ(row.Mode, expected.mode) << i;
        EXPECT_EQ(row.Caption, expected.caption) << i;
        EXPECT_EQ(row.CommandName, expected.commandName) << i;
        EXPECT_EQ(row.Search, expected.search) << expected.commandName;
        EXPECT_EQ(row.SearchInFiles, expected.searchInFiles) << expected.commandName;
        EXPECT_EQ(SearchModeAt(static_cast<int>(i)), &row) << i;
    }
    for (int index : {-1, static_cast<int>(SearchModes().size())})
        EXPECT_EQ(SearchModeAt(index), nullptr) << index;
}

TEST(SearchModes, CaptionsAndCommandNamesAreDistinctAndEveryRowSearches) {
    std::set<std::string_view> captions, commandNames;
    std::set<TListSearch> searches;
    for (const TSearchMode& row : SearchModes()) {
        EXPECT_FALSE(row.Caption.empty()) << row.CommandName;
        EXPECT_FALSE(row.CommandName.empty()) << row.Caption;
        EXPECT_TRUE(captions.insert(row.Caption).second) << row.Caption;
        EXPECT_TRUE(commandNames.insert(row.CommandName).second) << row.CommandName;
        ASSERT_NE(row.Search, nullptr) << row.CommandName;
        EXPECT_TRUE(searches.insert(row.Search).second) << row.CommandName;
    }
}

TEST(SearchModes, OnlyTheGeneralSearchKeepsKanjiAsTyped) {
    std::vector<TFindMode> asTyped;
    for (const TSearchMode& row : SearchModes())
        if (!row.ReadsKanji)
            asTyped.push_back(row.Mode);
    EXPECT_EQ(asTyped, std::vector<TFindMode>{fmGeneral});
}

TEST(SearchModes, SoundSearchReadingReadsKanjiForTheRowsThatSaySo) {
    ASSERT_NE(TMecabModel::Shared(), nullptr) << TMecabModel::LoadError();
    for (const TSearchMode& row : SearchModes()) {
        const std::optional<std::string> reading = SoundSearchReading(row.Mode, Sjis("?猫"));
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
    for (const TExpectedRow& expected : ExpectedRows) {
        const TFindResult result = expected.search(list, text);
        for (size_t other = 0; other < results.size(); ++other)
            EXPECT_NE(result, results[other]) << expected.commandName << " and "
                                              << ExpectedRows[other].commandName;
        results.push_back(result);
    }
}

TEST(SearchModes, RunSearchGivesTheLinesOfTheItemsSearch) {
    const TTangoList list = ModeFixture();
    for (const char* utf8 : FixtureTexts) {
        const std::string text = Sjis(utf8);
        for (const TExpectedRow& expected : ExpectedRows) {
            const TFindResult direct = expected.search(list, text);
            EXPECT_EQ(RunSearch(expected.mode, list, text), direct)
                << expected.commandName << " " << utf8;
            EXPECT_EQ(SearchModeAt(expected.mode)->Search(list, text), direct)
                << expected.commandName << " " << utf8;
        }
    }
}

TEST(SearchModes, SearchInFilesGivesTheLinesOfTheRowsListSearch) {
    // lopkin-search takes a row's file search in place of its list search.
    const TTangoList list = ModeFixture();
    const std::string file = WordFileText(list);
    const std::vector<std::string_view> files = {file};
    for (const TSearchMode& row : SearchModes()) {
        if (!row.SearchInFiles)
            continue;
        for (const char* utf8 : FixtureTexts) {
            const std::string text = Sjis(utf8);
            EXPECT_EQ(row.SearchInFiles(files, text), row.Search(list, text))
                << row.CommandName << " " << utf8;
        }
    }
}
