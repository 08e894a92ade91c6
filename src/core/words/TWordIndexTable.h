#pragma once
// A hash table of word indexes, found by a key the caller hashes and recognises (a word's name,
// say): for lists of millions of words, where a standard map would make a node and a copy of
// the key for every word, and free them all again at the end.
//
// Open addressing, at most half full. Each slot keeps the upper half of its key's hash, which
// also places it: a slot of another key is passed without reading that key, and the table grows
// without hashing a key again.

#include <cstddef>
#include <cstdint>
#include <vector>

class TWordIndexTable {
public:
    // The index stored under the key that `sameKey(index)` recognises; otherwise `index` is
    // stored under that key, whose hash is `hash`, and -1 returned.
    template <typename SameKey> int FindOrAdd(uint64_t hash, int index, SameKey&& sameKey) {
        if (2 * (FCount + 1) > FSlots.size())
            Grow();
        const uint32_t tag = TagOf(hash);
        for (size_t slot = SlotOf(tag);; slot = (slot + 1) & (FSlots.size() - 1)) {
            TSlot& s = FSlots[slot];
            if (s.Index < 0) {
                s = {index, tag};
                ++FCount;
                return -1;
            }
            if (s.Tag == tag && sameKey(s.Index))
                return s.Index;
        }
    }

    // The index stored under the key that `sameKey(index)` recognises, or -1.
    template <typename SameKey> int Find(uint64_t hash, SameKey&& sameKey) const {
        if (FSlots.empty())
            return -1;
        const uint32_t tag = TagOf(hash);
        for (size_t slot = SlotOf(tag);; slot = (slot + 1) & (FSlots.size() - 1)) {
            const TSlot& s = FSlots[slot];
            if (s.Index < 0)
                return -1;
            if (s.Tag == tag && sameKey(s.Index))
                return s.Index;
        }
    }

    // Makes room for `count` keys at once.
    void Reserve(size_t count);

private:
    struct TSlot {
        int Index = -1; // -1: empty
        uint32_t Tag = 0;
    };

    static uint32_t TagOf(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    // The top bits of the tag: a table twice the size splits each slot's keys in two by the
    // next bit, which the tag still has.
    size_t SlotOf(uint32_t tag) const { return static_cast<size_t>(tag) >> (32 - FBits); }
    void Grow() { Rebuild(FBits == 0 ? 4 : FBits + 1); }
    void Rebuild(unsigned bits);

    std::vector<TSlot> FSlots;
    unsigned FBits = 0; // FSlots.size() is 2^FBits
    size_t FCount = 0;
};
