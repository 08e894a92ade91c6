/*
 * Joins the groups gathered from successive stretches of words, then turns them into result lines
 * in the order exact, prefix, similar. Both steps move the words out of their groups, so the lines
 * are made once, after the last append.
 */
#include "core/search/TVowelGroups.h"

#include "core/search/TSearchTexts.h"

#include <memory>
#include <utility>

void TVowelGroups::Append(TVowelGroups&& later, int firstIndex) {
    FExact.Append(std::move(later.FExact), firstIndex);
    FPrefix.Append(std::move(later.FPrefix), firstIndex);
    FSimilar.Append(std::move(later.FSimilar), firstIndex);
}

TFindLines TVowelGroups::LinesPointingIntoNames() && {
    const TSearchTexts& texts = TSearchTexts::Shared();
    TFindLines lines;
    lines.AddGroupPointingInto(texts.VowelExact, std::move(FExact), texts.VowelNone);
    // Shared, since an empty key lists these words again as the similar group.
    const auto prefix = std::make_shared<const TFoundWords>(std::move(FPrefix));
    lines.AddGroupPointingInto(texts.VowelPrefix, prefix, texts.VowelPrefixNone);
    lines.AddGroupPointingInto(texts.VowelSimilar,
                               FKey.SimilarIsPrefix()
                                   ? prefix
                                   : std::make_shared<const TFoundWords>(std::move(FSimilar)),
                               texts.VowelNone);
    return lines;
}
