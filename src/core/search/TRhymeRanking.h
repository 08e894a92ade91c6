#pragma once
// The rhyme-strength search's lines, filled from a list or straight from word files' bytes:
// each word is scored against the text (RhymeScore) and kept when it rhymes at all, and the
// kept words are listed strongest first under a header for each count of agreeing vowel sounds.

#include "core/search/RhymeScore.h"
#include "core/search/TFindLines.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TRhymeRanking {
public:
    explicit TRhymeRanking(std::string_view searchText);

    // Whether a word of `reading` can rhyme with the text at all, told without transcribing the
    // reading: most words end in another vowel and need not be transcribed to be passed over.
    bool MayRhyme(std::string_view reading) const {
        const std::optional<char> lastVowel = LastRhymeVowelOf(reading);
        return !lastVowel || (*lastVowel != 0 && *lastVowel == FLastVowel);
    }

    // Word `index`, of the sounds and morae of its reading: `nameOf()` and `readingOf()` are
    // asked only for a word that rhymes. Called for every word of two million, so it stays in
    // the header to be inlined.
    template <typename NameOf, typename ReadingOf>
    void Add(int index, std::span<const TRhymeSound> sounds, int morae, NameOf&& nameOf,
             ReadingOf&& readingOf) {
        // Most words end in another vowel and score nothing: they are passed over without the
        // call that scores them.
        if (sounds.empty() || sounds.back().Vowel != FLastVowel)
            return;
        const TRhymeScore score = RhymeScore(FKey, sounds, morae);
        // The line's text is copied while the words are walked in order: read in rank order,
        // every line would cost a cache miss in the words' bytes.
        FTexts += nameOf();
        FTexts += ' ';
        FTexts += readingOf();
        FFound.push_back({index, score.Vowels, RhymeRank(score), FTexts.size()});
    }

    // The words of `later`, numbered on from `firstIndex`, after these.
    void Append(TRhymeRanking&& later, int firstIndex);

    // The lines, pointing into the copies of the texts made while the words were walked (so
    // they read the same after the words change), after `lines`.
    TFindLines Lines(TFindLines lines = {}) &&;

private:
    struct TRhyme {
        int Index;
        int Vowels;
        uint32_t Rank;
        size_t TextEnd; // in FTexts
    };

    const TRhymeSounds FKey;
    const char FLastVowel; // of the text's last sound; 0 when it has none
    std::vector<TRhyme> FFound;
    std::string FTexts; // each kept word's name, a blank and its reading, end to end
};
