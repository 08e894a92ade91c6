/*
 * Makes the vowel strings in the constructor and the rhyme sounds on a thread, collected at first
 * use.
 */
#include "core/search/TListTranscriptions.h"

TListTranscriptions::TListTranscriptions(const TTangoList& list)
    : FList(list), FVowels(list.Kanas()) {
    FMakingRhymeSounds = std::async(std::launch::async, [readings = list.Kanas()] {
        return std::make_unique<TRhymeSoundStrings>(readings);
    });
}

const TRhymeSoundStrings& TListTranscriptions::RhymeSounds() const {
    // get() empties the future even when it throws, so the next call transcribes here.
    if (FMakingRhymeSounds.valid())
        FRhymeSounds = FMakingRhymeSounds.get();
    if (!FRhymeSounds)
        FRhymeSounds = std::make_unique<TRhymeSoundStrings>(FList.Kanas());
    return *FRhymeSounds;
}
