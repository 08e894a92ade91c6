#include "core/search/TVowelGroups.h"

#include "core/search/TSearchTexts.h"

void TVowelGroups::Append(TVowelGroups&& later, int firstIndex) {
    AppendFoundWords(FExact, later.FExact, firstIndex);
    AppendFoundWords(FPrefix, later.FPrefix, firstIndex);
    AppendFoundWords(FSimilar, later.FSimilar, firstIndex);
}

TFindLines TVowelGroups::LinesPointingIntoNames() && {
    const TSearchTexts& texts = TSearchTexts::Shared();
    TFindLines lines;
    lines.AddGroupPointingInto(texts.VowelExact, std::move(FExact), texts.VowelNone);
    lines.AddGroupPointingInto(texts.VowelPrefix, std::move(FPrefix), texts.VowelPrefixNone);
    lines.AddGroupPointingInto(texts.VowelSimilar, std::move(FSimilar), texts.VowelNone);
    return lines;
}
