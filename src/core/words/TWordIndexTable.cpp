/*
 * Grows the slot array in powers of two and places the stored entries again; their keys are
 * already distinct, so none are compared.
 */
#include "core/words/TWordIndexTable.h"

void TWordIndexTable::Reserve(size_t count) {
    unsigned bits = FBits == 0 ? 4 : FBits;
    // For 100 keys bits stops at 8: 256 slots, the first power of two not below 200.
    while ((size_t{1} << bits) < 2 * count)
        ++bits;
    if (bits != FBits)
        Rebuild(bits);
}

void TWordIndexTable::Rebuild(unsigned bits) {
    std::vector<TSlot> old(size_t{1} << bits);
    old.swap(FSlots);
    FBits = bits;
    const size_t mask = FSlots.size() - 1;
    for (const TSlot& s : old) {
        if (s.Index < 0)
            continue;
        size_t slot = SlotOf(s.Tag);
        while (FSlots[slot].Index >= 0)
            slot = (slot + 1) & mask;
        FSlots[slot] = s;
    }
}
