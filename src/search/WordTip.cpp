/*
 * Turns a result line back into its word's fields and vowels; header lines and indexes past the
 * list's end give nothing.
 */
#include "search/WordTip.h"

#include "search/KanaToVowels.h"
#include "search/TFindLines.h"

std::optional<TWordTip> WordTip(const TTangoList& list, std::string_view line) {
    const std::optional<int> index = FindLineIndex(line);
    if (!index || *index >= list.Count())
        return std::nullopt;
    TWordTip tip;
    list.Get(*index, tip.Name, tip.Kana, tip.Hinsi);
    tip.Vowels = KanaToVowels(tip.Kana);
    return tip;
}
