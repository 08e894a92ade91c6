#pragma once
// The transcriptions of the readings of one list that never changes (a reference dictionary):
// made for it alone and kept as long as it is. The searches otherwise keep the transcriptions of
// the last list they searched, and a dictionary searched after the notebook at every Find would
// have its two million readings transcribed again each time.

#include "core/search/TRhymeSoundStrings.h"
#include "core/search/TVowelStrings.h"
#include "core/words/TTangoList.h"

#include <future>
#include <memory>

class TListTranscriptions {
public:
    // The vowel strings are made at once: every sound search but one needs them, and the first
    // Find after opening should cost no more than the next. The rhyme sounds are begun on a
    // thread of their own: for four million words they take several times a rhyme-strength
    // search, which the first one would otherwise wait for. `list` must not change while these
    // are kept.
    explicit TListTranscriptions(const TTangoList& list);

    const TVowelStrings& Vowels() const { return FVowels; }
    // Waits for the rhyme sounds begun at construction; their failure (memory running out)
    // comes out here, and the next call tries again.
    const TRhymeSoundStrings& RhymeSounds() const;

private:
    const TTangoList& FList;
    TVowelStrings FVowels;
    mutable std::unique_ptr<TRhymeSoundStrings> FRhymeSounds;
    // Declared last, so that it is destroyed first: its destruction waits for the thread, which
    // reads the list.
    mutable std::future<std::unique_ptr<TRhymeSoundStrings>> FMakingRhymeSounds;
};
