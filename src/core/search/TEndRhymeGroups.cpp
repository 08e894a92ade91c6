#include "core/search/TEndRhymeGroups.h"

#include "core/search/KanaToVowels.h"
#include "core/search/NameBytes.h"
#include "core/search/TSearchTexts.h"

#include <utility>

int EndRhymeThreshold(int keyLength) {
    return keyLength <= 4 ? keyLength - 1 : keyLength / 2;
}

TEndRhymeGroups::TEndRhymeGroups(std::string_view searchText)
    : FKey(KanaToVowels(searchText)), FThreshold(EndRhymeThreshold(static_cast<int>(FKey.size()))) {}

void TEndRhymeGroups::Reserve(size_t words) {
    FExact.reserve(words);
    FFuzzy.reserve(words);
}

void TEndRhymeGroups::Append(TEndRhymeGroups&& later, int firstIndex) {
    for (auto [group, more] : {std::pair{&FExact, &later.FExact}, {&FFuzzy, &later.FFuzzy}}) {
        if (group->empty() && firstIndex == 0) {
            *group = std::move(*more);
            continue;
        }
        for (const TFoundWord& word : *more)
            group->push_back({firstIndex + word.Index, word.Name});
    }
}

TFindLines TEndRhymeGroups::Lines(TFindLines lines) const {
    const TSearchTexts& texts = TSearchTexts::Shared();
    lines.Reserve(FExact.size() + FFuzzy.size() + 4,
                  NameBytes(FExact) + NameBytes(FFuzzy) + HeaderBytes);
    lines.AddGroup(texts.EndExact, FExact, texts.None);
    lines.AddGroup(texts.EndFuzzy, FFuzzy, texts.None);
    return lines;
}
