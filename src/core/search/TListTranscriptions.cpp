#include "core/search/TListTranscriptions.h"

TListTranscriptions::TListTranscriptions(const TTangoList& list)
    : FList(list), FVowels(list.Kanas()) {}

const TRhymeSoundStrings& TListTranscriptions::RhymeSounds() const {
    if (!FRhymeSounds)
        FRhymeSounds = std::make_unique<TRhymeSoundStrings>(FList.Kanas());
    return *FRhymeSounds;
}
