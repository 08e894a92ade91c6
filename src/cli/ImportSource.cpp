#include "cli/ImportSource.h"

#include "cli/VisibleControls.h"
#include "core/words/HinsiLabels.h"

std::string_view WordLabelOf(std::string_view posUtf8) {
    if (posUtf8 == "名詞")
        return HinsiMeisi;
    if (posUtf8 == "動詞")
        return HinsiDousi;
    if (posUtf8 == "形容詞")
        return HinsiKeiyousi;
    return {};
}

void TImportSource::ReportDamage(size_t lineNumber, std::string_view why) {
    ++Counts.Damaged;
    Messages << "lopkin-import: " << WithVisibleControls(Path.string()) << ':' << lineNumber
             << ": damaged line (" << why << "); left out\n";
}
