#include "words/TSeiriPass.h"

#include <algorithm>
#include <string_view>
#include <functional>

TSeiriPass::TSeiriPass(TTangoList& list) : FList(list), FTotal(list.Count()) {}

TSeiriPass::~TSeiriPass() { Settle(); }

bool TSeiriPass::Step() {
    // The pass reads the list with its removals still undone; only others must not.
    FList.SetPendingRemovals({});
    const bool taken = TakeNext();
    if (FPending > 0)
        FList.SetPendingRemovals([this] { Settle(); });
    return taken;
}

bool TSeiriPass::StepFor(std::chrono::steady_clock::duration slice) {
    if (!Step())
        return false;
    using TClock = std::chrono::steady_clock;
    const TClock::time_point end = TClock::now() + slice;
    // The clock is read once every so many words, not for each.
    constexpr int WordsBetweenLooks = 256;
    for (int taken = 1;; ++taken) {
        if (taken % WordsBetweenLooks == 0 && TClock::now() >= end)
            return true;
        if (slice <= TClock::duration::zero() || !Step())
            return true;
    }
}

bool TSeiriPass::TakeNext() {
    if (FPlanned && FList.Version() != FPlanVersion)
        FPlanned = false; // another command changed the list: the planned positions are stale
    if (!FPlanned)
        Plan();
    if (FTaken >= FList.Count() - FPending)
        return false;
    const size_t first = FNextFirst++;
    FRemoved += FRepeatCounts[first];
    FPending += FRepeatCounts[first];
    ++FTaken;
    return true;
}

void TSeiriPass::Plan() {
    const TTangoList::TColumn names = FList.Names();
    const int count = FList.Count();
    FPlanStart = FTaken;
    FPlanVersion = FList.Version();
    FFirsts.clear();
    FRepeatCounts.clear();
    FRepeatOf.assign(static_cast<size_t>(std::max(0, count - FPlanStart)), -1);
    FNextFirst = 0;
    // An open-addressing table of first words, at most half full: a node per name, as a
    // standard map would make, costs two million allocations on a dictionary-sized list.
    size_t slots = 16;
    while (slots < 2 * FRepeatOf.size())
        slots *= 2;
    std::vector<int> firstOf(slots, -1); // index into FFirsts, or -1 for an empty slot
    const std::hash<std::string_view> hash;
    for (int q = FPlanStart; q < count; ++q) {
        const std::string_view name = names[q];
        size_t slot = hash(name) & (slots - 1);
        while (firstOf[slot] >= 0 && names[FFirsts[firstOf[slot]]] != name)
            slot = (slot + 1) & (slots - 1);
        if (firstOf[slot] < 0) {
            firstOf[slot] = static_cast<int>(FFirsts.size());
            FFirsts.push_back(q);
            FRepeatCounts.push_back(0);
        } else {
            ++FRepeatCounts[firstOf[slot]];
            FRepeatOf[q - FPlanStart] = firstOf[slot];
        }
    }
    FPlanned = true;
}

// Removals are pending only while nobody else has touched the list (the list has them carried
// out before anyone does), so the planned positions still hold here.
void TSeiriPass::Settle() {
    FList.SetPendingRemovals({});
    if (FPending > 0) {
        std::vector<int> doomed;
        doomed.reserve(FPending);
        for (size_t k = 0; k < FRepeatOf.size(); ++k)
            if (FRepeatOf[k] >= 0 && static_cast<size_t>(FRepeatOf[k]) < FNextFirst)
                doomed.push_back(FPlanStart + static_cast<int>(k));
        FList.DeleteIndexes(doomed);
    }
    FPending = 0;
    FPlanned = false;
}
