/*
 * Fetches a word by its index and works out its vowels afresh from the stored reading.
 */
#include "core/search/WordTip.h"

#include "core/search/KanaToVowels.h"

std::optional<TWordTip> WordTip(const TTangoList& list, std::optional<int> index) {
    if (!index || *index >= list.Count())
        return std::nullopt;
    TWordTip tip;
    list.Get(*index, tip.Name, tip.Kana, tip.Hinsi);
    tip.Vowels = KanaToVowels(tip.Kana);
    return tip;
}
