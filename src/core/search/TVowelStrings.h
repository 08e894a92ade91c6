#pragma once
// The vowel strings of many readings, each transcribed once and kept in one buffer: a search
// over two million words should not make two million small strings, nor transcribe every
// reading again when the list has not changed since the last search.

#include "core/words/TTangoList.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TVowelStrings {
public:
    // Throws std::length_error when the readings hold more than 4 GiB. Big lists are transcribed
    // on every processor, a piece of the readings each.
    explicit TVowelStrings(const TTangoList::TColumn& readings);

    // The vowel strings of the readings of `list` as it is now, made once for each state of a
    // list. Those of the last few lists asked for are kept (a notebook searched beside a
    // dictionary is not transcribed again at every turn), each until its list changes; a
    // reference stays valid until the same list is asked for in another state, or a few others
    // have been asked for since.
    static const TVowelStrings& Of(const TTangoList& list);

    std::string_view operator[](size_t index) const {
        const uint32_t begin = index == 0 ? 0 : FEnds[index - 1];
        return {FLetters.get() + begin, FEnds[index] - begin};
    }
    size_t Count() const { return FCount; }

private:
    // Transcribes readings begin..end-1 into the letters from `into` on, noting their ends.
    void TranscribePiece(const TTangoList::TColumn& readings, size_t begin, size_t end,
                         size_t into);

    // Memory fresh from the system costs a page fault and a page of zeros for every 4 KiB
    // touched, so the letters and the ends go into room never written before they are (by the
    // processor that writes them), and each end takes four bytes.
    std::unique_ptr<char[]> FLetters;
    std::unique_ptr<uint32_t[]> FEnds; // where the letters of each reading end in FLetters
    size_t FCount = 0;
};
