// The companion file of a dictionary: what lopkin-import writes is what a dictionary reads back,
// and a companion that is damaged or belongs to other words is not used at all.

#include "FixtureText.h"
#include "TempDir.h"
#include "core/dictionaries/TDictionary.h"
#include "core/files/WholeFile.h"
#include "core/words/WordFile.h"
#include "core/words/WordTraitsFile.h"

#include <gtest/gtest.h>

namespace {

// One entry for each word SetUp adds, in the same order. No two entries share a class or a
// commonness, so a swapped or shifted entry would show in the comparison.
const std::vector<TWordTraits> ThreeWords = {
    {TWordClass::Other, TCommonness::Common},
    {TWordClass::ProperNoun, TCommonness::Rare},
    {TWordClass::Suffix, TCommonness::Known},
};

class WordTraitsFile : public testing::Test {
protected:
    void SetUp() override {
        TTangoList words;
        words.Add(Sjis("世界"), Sjis("ｾｶｲ"), Sjis("名詞"));
        words.Add(Sjis("東京"), Sjis("ﾄｳｷｮｳ"), Sjis("名詞"));
        words.Add(Sjis("どころ"), Sjis("ﾄﾞｺﾛ"), Sjis("名詞"));
        // A companion is tied to the exact text of its word file, so the tests make it from the
        // very string written to disk here.
        FText = WordFileText(words);
        WriteFileReplacing(FWordFile, FText);
    }
    void WriteCompanion(std::string_view bytes) const {
        WriteFileReplacing(WordTraitsPath(FWordFile), bytes);
    }

    // Must stay declared before FWordFile, whose initializer uses it: members are initialized in
    // declaration order.
    TempDir FDir;
    std::filesystem::path FWordFile = FDir / "dictionary.tng";
    std::string FText;
};

TEST_F(WordTraitsFile, ADictionaryReadsWhatWasWrittenForItsWords) {
    WriteCompanion(WordTraitsFileBytes(FText, ThreeWords));
    // The suffix goes after the whole file name, so ".tng" stays in it.
    EXPECT_EQ(WordTraitsPath(FWordFile), FDir / "dictionary.tng.traits");
    const TDictionary dictionary(FWordFile);
    EXPECT_EQ(dictionary.TraitsState(), TWordTraitsState::Read);
    EXPECT_EQ(dictionary.Traits(), ThreeWords);
    EXPECT_EQ(dictionary.Searched().Traits().size(), 3u);
}

TEST_F(WordTraitsFile, WithoutACompanionEveryWordIsCommon) {
    const TDictionary dictionary(FWordFile);
    EXPECT_EQ(dictionary.TraitsState(), TWordTraitsState::Absent);
    // Without a companion the list is empty, not filled with three default entries, so nobody may
    // index it by word without checking.
    EXPECT_TRUE(dictionary.Traits().empty());
    EXPECT_TRUE(dictionary.Searched().Traits().empty());
}

TEST_F(WordTraitsFile, ACompanionThatCannotBeUsedIsIgnored) {
    const std::string sound = WordTraitsFileBytes(FText, ThreeWords);
    // Only the first byte changes, so the size still matches and the contents alone can give the
    // mismatch away.
    std::string otherText = FText;
    otherText[0] = 'X'; // another word file of the same size and count
    std::string badByte = sound;
    badByte.back() = static_cast<char>(3); // a class no word has
    std::string badCommonness = sound;
    // The class sits in the low two bits and the commonness above them: 3 << 2 is 12, which leaves
    // the class bits at 0, so only the commonness is out of range.
    badCommonness.back() = static_cast<char>(3 << 2);
    std::string badVersion = sound;
    badVersion[8] = 2;
    // Damaged is expected where the bytes are wrong in themselves, OtherWords where a well-formed
    // companion was made for another text or number of words.
    const struct {
        std::string bytes;
        TWordTraitsState state;
        const char* why;
    } cases[] = {
        {"", TWordTraitsState::Damaged, "empty"},
        {sound.substr(0, 20), TWordTraitsState::Damaged, "cut inside the header"},
        {sound.substr(0, sound.size() - 1), TWordTraitsState::Damaged, "a word's byte cut off"},
        {sound + '\0', TWordTraitsState::Damaged, "a byte too many"},
        {"X" + sound.substr(1), TWordTraitsState::Damaged, "not a companion"},
        {badVersion, TWordTraitsState::Damaged, "a layout this program does not know"},
        {badByte, TWordTraitsState::Damaged, "a class no word has"},
        {badCommonness, TWordTraitsState::Damaged, "a commonness no word has"},
        {WordTraitsFileBytes(FText, {ThreeWords.data(), 2}), TWordTraitsState::OtherWords,
         "made for two words"},
        {WordTraitsFileBytes(otherText, ThreeWords), TWordTraitsState::OtherWords,
         "made for another text of the same size"},
        {WordTraitsFileBytes(FText + "x\r\n", ThreeWords), TWordTraitsState::OtherWords,
         "made for a longer text"},
    };
    for (const auto& c : cases) {
        WriteCompanion(c.bytes);
        const TDictionary dictionary(FWordFile);
        EXPECT_EQ(dictionary.TraitsState(), c.state) << c.why;
        EXPECT_TRUE(dictionary.Traits().empty()) << c.why;
        // A rejected companion costs only the traits: the words themselves still load.
        EXPECT_EQ(dictionary.Words().Count(), 3) << c.why;
    }
}

// The mark reads the start and the end of a big word file: a change at either end is seen.
TEST(WordFileMark, TellsBigTextsApartByTheirEnds) {
    const std::string text(300 * 1024, 'a');
    std::string changedStart = text, changedEnd = text;
    changedStart[10] = 'b';
    // Offset 307,190 of 307,200. All three texts have the same size, so only the stamp can tell
    // them apart.
    changedEnd[text.size() - 10] = 'b';
    EXPECT_EQ(MarkOf(text).Size, text.size());
    EXPECT_NE(MarkOf(text).Stamp, MarkOf(changedStart).Stamp);
    EXPECT_NE(MarkOf(text).Stamp, MarkOf(changedEnd).Stamp);
    // Both changes put in the same letter, so this also fails a stamp that ignores at which end
    // the change lies.
    EXPECT_NE(MarkOf(changedStart).Stamp, MarkOf(changedEnd).Stamp);
}

} // namespace
