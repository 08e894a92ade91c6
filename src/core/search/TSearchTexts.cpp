/*
 * Converts the result list's headers and none lines from UTF-8 literals to CP932 when Shared is
 * first called.
 */
#include "core/search/TSearchTexts.h"

#include "core/text/Cp932Codec.h"

namespace {

std::string Sjis(std::string_view utf8) {
    return Utf8ToCp932(utf8).Bytes;
}

} // namespace

const TSearchTexts& TSearchTexts::Shared() {
    // Initialised once even if threads race here. Designators must follow the members' declaration
    // order. RhymeVowels is only a fragment: for three agreeing vowels TRhymeRanking builds "----
    // 3音一致 ----" around it.
    static const TSearchTexts texts{
        .VowelExact = Sjis("---- ... 完全一致 ... ---"),
        .VowelPrefix = Sjis("---- ... 前方一致 ... ---"),
        .VowelSimilar = Sjis("---- ... 似た単語 ... ---"),
        .VowelNone = Sjis("-    なし "),
        .VowelPrefixNone = Sjis("-   なし "),
        .General = Sjis("---- ... 一般検索 ... ----"),
        .GeneralNone = Sjis("-    なし"),
        .EndExact = Sjis("---- ... 後方完全一致 ... ----"),
        .EndFuzzy = Sjis("---- ... 曖昧後方検索 ... ----"),
        .CountExact = Sjis("---- ... 母音数完全一致 ... ----"),
        .CountFuzzy = Sjis("---- ... 曖昧母音一致 ... ----"),
        .CountOnly = Sjis("---- ... 文字数のみの一致 ... ----"),
        .Wildcard = Sjis("---- ？検索 ----"),
        .WildcardVowels = Sjis("---- 母音曖昧検索 ----"),
        .RhymeVowels = Sjis("音一致"),
        .RhymeHomophones = Sjis("---- 同音 ----"),
        .None = Sjis("-  なし"),
    };
    return texts;
}
