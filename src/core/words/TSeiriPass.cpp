#include "core/words/TSeiriPass.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

TSeiriPass::TSeiriPass(TTangoList& list) : FList(list), FTotal(list.Count()) {}

TSeiriPass::~TSeiriPass() { Settle(); }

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

bool TSeiriPass::Step() {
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
    // Each slot keeps the upper half of its name's hash, so a slot of another name is passed
    // without reading that name, and the slot of each name a few words ahead is fetched early:
    // at two million words a table of 32 MB misses the cache at nearly every name.
    size_t slots = 16;
    while (slots < 2 * FRepeatOf.size())
        slots *= 2;
    struct TSlot {
        int First = -1; // index into FFirsts, or -1 for an empty slot
        uint32_t Tag = 0;
    };
    std::vector<TSlot> table(slots);
    const std::hash<std::string_view> hash;
    std::vector<size_t> hashes(FRepeatOf.size());
    for (size_t k = 0; k < hashes.size(); ++k)
        hashes[k] = hash(names[FPlanStart + k]);
    constexpr size_t Ahead = 16;
    for (size_t k = 0; k < hashes.size(); ++k) {
        if (k + Ahead < hashes.size())
            __builtin_prefetch(&table[hashes[k + Ahead] & (slots - 1)]);
        const int q = FPlanStart + static_cast<int>(k);
        const std::string_view name = names[q];
        const uint32_t tag = static_cast<uint32_t>(static_cast<uint64_t>(hashes[k]) >> 32);
        size_t slot = hashes[k] & (slots - 1);
        while (table[slot].First >= 0 &&
               (table[slot].Tag != tag || names[FFirsts[table[slot].First]] != name))
            slot = (slot + 1) & (slots - 1);
        if (table[slot].First < 0) {
            table[slot] = {static_cast<int>(FFirsts.size()), tag};
            FFirsts.push_back(q);
            FRepeatCounts.push_back(0);
        } else {
            ++FRepeatCounts[table[slot].First];
            FRepeatOf[k] = table[slot].First;
        }
    }
    FPlanned = true;
}

// Removals are pending only while nobody else has touched the list (whoever lets others at it
// settles the pass first), so the planned positions still hold here.
void TSeiriPass::Settle() {
    if (FPending == 0)
        return;
    std::vector<int> doomed;
    doomed.reserve(FPending);
    for (size_t k = 0; k < FRepeatOf.size(); ++k)
        if (FRepeatOf[k] >= 0 && static_cast<size_t>(FRepeatOf[k]) < FNextFirst)
            doomed.push_back(FPlanStart + static_cast<int>(k));
    FList.DeleteIndexes(doomed);
    FPending = 0;
    FPlanned = false;
}
