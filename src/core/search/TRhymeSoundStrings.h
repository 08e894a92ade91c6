#pragma once
// The rhyme sounds of many readings, each transcribed once and kept in one buffer: the
// rhyme-strength search compares every word's sounds, and transcribing two hundred thousand
// readings again for every search would cost several times the comparison.

#include "core/base/FreshMemory.h"
#include "core/search/RhymeScore.h"
#include "core/words/TTangoList.h"

#include <cstdint>
#include <span>
#include <vector>

class TRhymeSoundStrings {
public:
    // Big lists are transcribed on every processor, a piece of the readings each.
    explicit TRhymeSoundStrings(const TTangoList::TColumn& readings);

    // The sounds of the readings of `list` as it is now, made once for each state of a list and
    // kept until another list or another state is asked for.
    static const TRhymeSoundStrings& Of(const TTangoList& list);

    std::span<const TRhymeSound> Sounds(size_t index) const {
        const uint32_t begin = index == 0 ? 0 : FEnds[index - 1];
        return {FSounds.data() + begin, FEnds[index] - begin};
    }
    size_t Count() const { return FEnds.size(); }

private:
    // Memory of tens of megabytes, written whole once: left unset until then, in huge pages.
    TFreshVector<TRhymeSound> FSounds;
    TFreshVector<uint32_t> FEnds; // where the sounds of each reading end in FSounds
};
