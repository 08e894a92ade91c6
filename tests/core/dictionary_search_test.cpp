// Find beside the reference dictionaries, asked before each dictionary whether to go on: a Find
// given up stops where it was asked and finds nothing, rather than pass off the dictionaries up
// to there as all of them; one that goes on finds what a Find never asked finds.
#include "FixtureText.h"
#include "TempDir.h"
#include "core/dictionaries/DictionarySearch.h"
#include "core/dictionaries/TDictionary.h"
#include "core/search/SearchModes.h"
#include "core/words/TTangoList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace {

class DictionarySearchTest : public testing::Test {
protected:
    void SetUp() override {
        FNotebook.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
        const char* names[] = {"箱", "空", "夜"};
        const char* readings[] = {"ﾊｺ", "ｿﾗ", "ﾖﾙ"};
        for (int d = 0; d < 3; ++d) {
            const std::filesystem::path path = FDir / ("dict" + std::to_string(d) + ".tng");
            std::ofstream(path, std::ios::binary)
                << Sjis(names[d]) << "\r\n" << Sjis(readings[d]) << "\r\n" << Sjis("名詞") << "\r\n";
            FOpen.push_back(std::make_unique<TDictionary>(path));
            FDictionaries.push_back(FOpen.back().get());
        }
    }

    // The lines as the result list reads them.
    static std::vector<std::string> LinesOf(const TSearchBeside& found) {
        std::vector<std::string> lines;
        for (size_t row = 0; found.Lines && row < found.Lines->size(); ++row)
            lines.push_back(found.Lines->Line(row));
        return lines;
    }

    TempDir FDir;
    TTangoList FNotebook;
    std::vector<std::unique_ptr<TDictionary>> FOpen;
    std::vector<const TDictionary*> FDictionaries;
};

TEST_F(DictionarySearchTest, AFindGivenUpFindsNothingAndAsksNoFurther) {
    for (size_t stopAt = 0; stopAt < FDictionaries.size(); ++stopAt) {
        std::vector<std::pair<size_t, size_t>> asked;
        const TSearchBeside found =
            SearchBeside(fmGeneral, FNotebook, FDictionaries, "", [&](size_t searched, size_t all) {
                asked.emplace_back(searched, all);
                return searched < stopAt;
            });
        std::vector<std::pair<size_t, size_t>> expected;
        for (size_t d = 0; d <= stopAt; ++d)
            expected.emplace_back(d, FDictionaries.size());
        EXPECT_EQ(asked, expected) << "stopped before dictionary " << stopAt;
        EXPECT_TRUE(found.Stopped);
        EXPECT_FALSE(found.Lines.has_value());
        EXPECT_TRUE(found.Sections.empty());
    }
}

TEST_F(DictionarySearchTest, AFindThatGoesOnFindsWhatAFindNeverAskedFinds) {
    for (const TSearchMode& mode : SearchModes()) {
        const TSearchBeside unasked = SearchBeside(mode.Mode, FNotebook, FDictionaries, Sjis("ｿﾗ"));
        const TSearchBeside asked = SearchBeside(mode.Mode, FNotebook, FDictionaries, Sjis("ｿﾗ"),
                                                 [](size_t, size_t) { return true; });
        EXPECT_FALSE(asked.Stopped);
        EXPECT_EQ(LinesOf(asked), LinesOf(unasked)) << mode.CommandName;
        ASSERT_EQ(asked.Sections.size(), FDictionaries.size());
        EXPECT_EQ(asked.Lines->Line(asked.Sections.back().HeaderRow), "==== " + Sjis("辞書") + ": dict2.tng ====");
    }
}

} // namespace
