/*
 * Turns the search text into its vowel key and threshold once, joins groups that were filled
 * separately, and writes both groups as result lines, exact before fuzzy.
 */
#include "core/search/TEndRhymeGroups.h"

#include "core/search/KanaToVowels.h"
#include "core/search/NameBytes.h"
#include "core/search/TSearchTexts.h"

#include <utility>

// Up to four letters, all but one must agree (4 gives 3); from five on, half rounded down (7 gives
// 3).
int EndRhymeThreshold(int keyLength) {
    return keyLength <= 4 ? keyLength - 1 : keyLength / 2;
}

// FKey is declared first, so its size is known when FThreshold is computed.
TEndRhymeGroups::TEndRhymeGroups(std::string_view searchText)
    : FKey(KanaToVowels(searchText)), FThreshold(EndRhymeThreshold(static_cast<int>(FKey.size()))) {}

void TEndRhymeGroups::Append(TEndRhymeGroups&& later, int firstIndex) {
    FExact.Append(std::move(later.FExact), firstIndex);
    FFuzzy.Append(std::move(later.FFuzzy), firstIndex);
}

TFindLines TEndRhymeGroups::Lines(TFindLines lines) const {
    const TSearchTexts& texts = TSearchTexts::Shared();
    // At most four more lines: two headers and two none lines.
    lines.Reserve(FExact.size() + FFuzzy.size() + 4,
                  NameBytes(FExact) + NameBytes(FFuzzy) + HeaderBytes);
    lines.AddGroup(texts.EndExact, FExact, texts.None);
    lines.AddGroup(texts.EndFuzzy, FFuzzy, texts.None);
    return lines;
}

TFindLines TEndRhymeGroups::LinesPointingIntoNames() && {
    const TSearchTexts& texts = TSearchTexts::Shared();
    TFindLines lines;
    lines.AddGroupPointingInto(texts.EndExact, std::move(FExact), texts.None);
    lines.AddGroupPointingInto(texts.EndFuzzy, std::move(FFuzzy), texts.None);
    return lines;
}
