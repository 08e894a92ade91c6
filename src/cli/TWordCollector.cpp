#include "cli/TWordCollector.h"

#include <algorithm>

bool TWordCollector::KeepsLabel(std::string_view label) const {
    return std::find(FLabels.begin(), FLabels.end(), label) != FLabels.end();
}

void TWordCollector::Add(const std::string& name, const std::string& reading,
                         std::string_view label, TImportCounts& counts) {
    if (!FNames.insert(name).second) {
        ++counts.Repeated;
        return;
    }
    FWords.Add(name, reading, std::string(label));
    ++counts.Words;
}
