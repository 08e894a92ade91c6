#pragma once
// The transcriptions of the readings of one list that never changes (a reference dictionary):
// made for it alone and kept as long as it is. The searches otherwise keep the transcriptions of
// the last list they searched, and a dictionary searched after the notebook at every Find would
// have its two million readings transcribed again each time.

#include "core/search/TRhymeSoundStrings.h"
#include "core/search/TVowelStrings.h"
#include "core/words/TTangoList.h"

#include <memory>

class TListTranscriptions {
public:
    // The vowel strings are made at once: every sound search but one needs them, and the first
    // Find after opening should cost no more than the next.
    explicit TListTranscriptions(const TTangoList& list);

    const TVowelStrings& Vowels() const { return FVowels; }
    // Made at the first rhyme-strength search: they take several times the vowels' memory.
    const TRhymeSoundStrings& RhymeSounds() const;

private:
    const TTangoList& FList;
    TVowelStrings FVowels;
    mutable std::unique_ptr<TRhymeSoundStrings> FRhymeSounds;
};
