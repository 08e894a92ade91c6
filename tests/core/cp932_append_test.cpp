#include "core/text/Cp932Codec.h"

#include <gtest/gtest.h>

TEST(AppendCp932ToUtf8, AppendsAfterWhatIsThereAndMatchesCp932ToUtf8) {
    const char* const texts[] = {
        "", "abc", "\xC8\xBA",                // ﾈｺ
        "\x94\x4C\x81\x5B\x5C",               // 猫ー and the backslash
        "\x87\x40\xED\x40",                   // NEC row ①, IBM row 纊
        "a\x81", "\xFD\xFD\xFD",              // damaged: lone lead byte, unassigned bytes
    };
    for (const char* text : texts) {
        std::string utf8 = "x";
        AppendCp932ToUtf8(text, utf8);
        EXPECT_EQ(utf8, "x" + Cp932ToUtf8(text)) << text;
    }
    std::string utf8 = "x";
    AppendCp932ToUtf8("\xFD\xFD\xFD", utf8);
    EXPECT_EQ(utf8, "x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") << "three bytes out for one in";
    EXPECT_EQ(Cp932ToUtf8("\x94\x4C\x87\x40"), "猫①");
}
