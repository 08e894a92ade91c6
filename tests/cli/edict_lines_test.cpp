// EDICT's lines as lopkin-import reads them: the written form, the kana, whether the word is
// marked common, and the part of speech its first tags give.

#include "cli/EdictSource.h"
#include "core/text/Cp932Codec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EdictLines, GiveTheNameTheKanaTheMarkAndThePartOfSpeech) {
    const struct {
        const char* line;
        const char* name;
        const char* reading;
        bool common;
        const char* label; // UTF-8
    } cases[] = {
        {"言葉 [ことば] /(n) (1) language/(n) (2) word/(P)/", "言葉", "ことば", true, "名詞"},
        // Written in kana alone: the name is its own reading.
        {"スマホ /(n) (abbr) smartphone/(P)/", "スマホ", "スマホ", true, "名詞"},
        {"エモい /(adj-i) (sl) emotional/", "エモい", "エモい", false, "形容詞"},
        {"いい /(adj-ix) good/(P)/", "いい", "いい", true, "形容詞"},
        {"ググる /(v5r,vt) (col) to google/", "ググる", "ググる", false, "動詞"},
        {"愛する [あいする] /(vs-s,vt) to love/(P)/", "愛する", "あいする", true, "動詞"},
        // The first tag that names a part of speech decides, in any group of the first sense.
        {"勉強 [べんきょう] /(n,vs) (1) study/(P)/", "勉強", "べんきょう", true, "名詞"},
        {"静か [しずか] /(adj-na,n) quiet/(P)/", "静か", "しずか", true, "名詞"},
        {"ＤＱＮ [ドキュン] /(ik) (n) (sl) delinquent/", "ＤＱＮ", "ドキュン", false, "名詞"},
        {"すみません /(exp,int) excuse me/(P)/", "すみません", "すみません", true, "なし"},
        // vs says a noun takes する, vt and vi a verb's transitivity, vulg a register: none is
        // a verb's class.
        {"糞 [くそ] /(int) (vulg) damn/", "糞", "くそ", false, "なし"},
        {"ＸＸ [えっくすえっくす] /(vs) something/", "ＸＸ", "えっくすえっくす", false, "なし"},
        // Only the first sense's tags count: this word's second sense is a noun.
        {"ゆっくり /(adv,adv-to,vs) (1) slowly/(n) (2) rest/(P)/", "ゆっくり", "ゆっくり", true, "なし"},
        // No gloss at all is still a word.
        {"４° [しど] /", "４°", "しど", false, "なし"},
        // (P) marks the word only as a gloss of its own at the end.
        {"外 [そと] /(n) outside (P) box/", "外", "そと", false, "名詞"},
    };
    for (const auto& c : cases) {
        const std::optional<TEdictEntry> entry = ParseEdictLine(c.line);
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->Name, c.name) << c.line;
        EXPECT_EQ(entry->Reading, c.reading) << c.line;
        EXPECT_EQ(entry->Common, c.common) << c.line;
        EXPECT_EQ(Cp932ToUtf8(LabelOfEdictTags(entry->Glosses)), c.label) << c.line;
    }
}

TEST(EdictLines, ALineOfAnotherLayoutIsNoEntry) {
    const char* lines[] = {
        "",
        "a line of text",                     // no slash-closed glosses
        "猫 [ねこ] (n) cat",                  // glosses must open and close with a slash
        "猫 [ねこ /(n) cat/",                 // a bracket left open
        "猫 [] /(n) cat/",                    // brackets without kana
        " [ねこ] /(n) cat/",                  // no written form
        "猫,1285,1285,5687,名詞,一般,*,*,*,*,猫,ネコ,ネコ", // an IPA dictionary row
    };
    for (const char* line : lines)
        EXPECT_FALSE(ParseEdictLine(line)) << line;
}

} // namespace
