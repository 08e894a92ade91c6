#pragma once
// The words a search walks, and where the sound searches find their readings transcribed: for
// a list as such, the transcriptions the searches keep of the last list searched; for a list
// that keeps its own (a reference dictionary), those.

#include "core/search/TFindLines.h"
#include "core/search/TListTranscriptions.h"
#include "core/search/TRhymeSoundStrings.h"
#include "core/search/TVowelStrings.h"
#include "core/words/TTangoList.h"
#include "core/words/TWordTraits.h"

#include <span>

class TSearchedList {
public:
    // Not explicit: every search is called with a list as it always was.
    TSearchedList(const TTangoList& list) : FList(list) {}
    // `kept` must be the transcriptions of `list`.
    TSearchedList(const TTangoList& list, const TListTranscriptions& kept)
        : FList(list), FKept(&kept) {}
    // `traits`, when not empty, has one entry per word of `list`.
    TSearchedList(const TTangoList& list, std::span<const TWordTraits> traits)
        : FList(list), FTraits(traits) {}
    TSearchedList(const TTangoList& list, const TListTranscriptions& kept,
                  std::span<const TWordTraits> traits)
        : FList(list), FKept(&kept), FTraits(traits) {}

    const TTangoList& List() const { return FList; }
    const TVowelStrings& Vowels() const {
        return FKept ? FKept->Vowels() : TVowelStrings::Of(FList);
    }
    const TRhymeSoundStrings& RhymeSounds() const {
        return FKept ? FKept->RhymeSounds() : TRhymeSoundStrings::Of(FList);
    }
    // One per word, or none: then every word is common and of no special kind.
    std::span<const TWordTraits> Traits() const { return FTraits; }

    // Lines the search's own lines are to follow (a dictionary's follow the notebook's and its
    // header): the search takes them and writes after them, instead of into lines of its own
    // that would then be copied behind them, two million lines at a time. A search of an empty
    // list may leave them where they are.
    TSearchedList& After(TFindLines& lines) {
        FBefore = &lines;
        return *this;
    }
    // The lines a search starts from: those given to After, or none.
    TFindLines StartLines() const { return FBefore ? std::move(*FBefore) : TFindLines(); }

private:
    const TTangoList& FList;
    const TListTranscriptions* FKept = nullptr;
    std::span<const TWordTraits> FTraits;
    TFindLines* FBefore = nullptr;
};
