#include "cli/TWordCollector.h"

#include <algorithm>

bool TWordCollector::KeepsLabel(std::string_view label) const {
    return std::find(FLabels.begin(), FLabels.end(), label) != FLabels.end();
}

void TWordCollector::Add(const std::string& name, const std::string& reading,
                         std::string_view label, TImportCounts& counts) {
    if (!FNames.emplace(name, FWords.Count()).second) {
        ++counts.Repeated;
        return;
    }
    FWords.Add(name, reading, std::string(label));
    ++counts.Words;
}

std::optional<int> TWordCollector::IndexOf(std::string_view name) const {
    const auto found = FNames.find(name);
    if (found == FNames.end())
        return std::nullopt;
    return found->second;
}

void TWordCollector::Reread(int index, std::string_view reading, std::string_view label) {
    FWords.Put(index, std::string(FWords.Names()[static_cast<size_t>(index)]), reading, label);
}
