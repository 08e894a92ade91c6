#pragma once
// The rhyme sounds of many readings, each transcribed once and kept in one buffer: the
// rhyme-strength search compares every word's sounds, and transcribing two hundred thousand
// readings again for every search would cost several times the comparison.

#include "core/search/RhymeScore.h"
#include "core/words/TTangoList.h"

#include <cstdint>
#include <span>
#include <vector>

class TRhymeSoundStrings {
public:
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
    std::vector<TRhymeSound> FSounds;
    std::vector<uint32_t> FEnds; // where the sounds of each reading end in FSounds
};
