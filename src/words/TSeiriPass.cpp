#include "words/TSeiriPass.h"

#include <string_view>
#include <unordered_map>

TSeiriPass::TSeiriPass(TTangoList& list) : FList(list), FTotal(list.Count()) {}

bool TSeiriPass::Step() {
    if (FPlanned && FList.Version() != FPlanVersion)
        Settle();
    if (!FPlanned)
        Plan();
    if (FTaken >= FList.Count() - FPending)
        return false;
    const size_t first = FNextFirst++;
    FTakenNames.insert(FList.Names()[FFirsts[first]]);
    FRemoved += FRepeatCounts[first];
    FPending += FRepeatCounts[first];
    ++FTaken;
    return true;
}

void TSeiriPass::Plan() {
    const std::vector<std::string>& names = FList.Names();
    const int count = FList.Count();
    FPlanStart = FTaken;
    FPlanVersion = FList.Version();
    FFirsts.clear();
    FRepeatCounts.clear();
    FRepeatOf.assign(static_cast<size_t>(std::max(0, count - FPlanStart)), -1);
    FNextFirst = 0;
    std::unordered_map<std::string_view, int> firstOf;
    firstOf.reserve(FRepeatOf.size());
    for (int q = FPlanStart; q < count; ++q) {
        auto [it, isFirst] = firstOf.try_emplace(names[q], static_cast<int>(FFirsts.size()));
        if (isFirst) {
            FFirsts.push_back(q);
            FRepeatCounts.push_back(0);
        } else {
            ++FRepeatCounts[it->second];
            FRepeatOf[q - FPlanStart] = it->second;
        }
    }
    FPlanned = true;
}

void TSeiriPass::Settle() {
    if (FPlanned && FList.Version() == FPlanVersion) {
        std::vector<int> doomed;
        doomed.reserve(FPending);
        for (size_t k = 0; k < FRepeatOf.size(); ++k)
            if (FRepeatOf[k] >= 0 && static_cast<size_t>(FRepeatOf[k]) < FNextFirst)
                doomed.push_back(FPlanStart + static_cast<int>(k));
        FList.DeleteIndexes(doomed);
    } else if (FPending > 0) {
        SettleByName();
    }
    FPending = 0;
    FPlanned = false;
}

// The list changed under the pass, so the planned positions mean nothing any more: remove every
// word whose name was taken, except the first word of that name.
void TSeiriPass::SettleByName() {
    const std::vector<std::string>& names = FList.Names();
    std::unordered_set<std::string_view> seen;
    std::vector<int> doomed;
    for (int q = 0; q < FList.Count(); ++q) {
        if (FTakenNames.count(names[q]) && !seen.insert(names[q]).second)
            doomed.push_back(q);
    }
    FList.DeleteIndexes(doomed);
}
