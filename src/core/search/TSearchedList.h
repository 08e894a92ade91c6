#pragma once
// The words a search walks, and where the sound searches find their readings transcribed: for
// a list as such, the transcriptions the searches keep of the last list searched; for a list
// that keeps its own (a reference dictionary), those.

#include "core/search/TListTranscriptions.h"
#include "core/search/TRhymeSoundStrings.h"
#include "core/search/TVowelStrings.h"
#include "core/words/TTangoList.h"

class TSearchedList {
public:
    // Not explicit: every search is called with a list as it always was.
    TSearchedList(const TTangoList& list) : FList(list) {}
    // `kept` must be the transcriptions of `list`.
    TSearchedList(const TTangoList& list, const TListTranscriptions& kept)
        : FList(list), FKept(&kept) {}

    const TTangoList& List() const { return FList; }
    const TVowelStrings& Vowels() const {
        return FKept ? FKept->Vowels() : TVowelStrings::Of(FList);
    }
    const TRhymeSoundStrings& RhymeSounds() const {
        return FKept ? FKept->RhymeSounds() : TRhymeSoundStrings::Of(FList);
    }

private:
    const TTangoList& FList;
    const TListTranscriptions* FKept = nullptr;
};
