#pragma once
// The rhyme-strength search's lines, filled from a list or straight from word files' bytes:
// each word is scored against the text (RhymeScore) and kept when it rhymes at all, and the
// kept words are listed in the rhyme order (RhymeRank): the text's homophones under their own
// header first, then a header for each count of agreeing vowel sounds.

#include "core/search/RhymeScore.h"
#include "core/search/TFindLines.h"
#include "core/search/TSearchQuery.h"
#include "core/words/TWordTraits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TRhymeRanking {
public:
    explicit TRhymeRanking(const TSearchQuery& query);

    // Whether a word of `reading` can rhyme with the text at all, told without transcribing the
    // reading: most words end in another vowel and need not be transcribed to be passed over.
    bool MayRhyme(std::string_view reading) const {
        const std::optional<char> lastVowel = LastRhymeVowelOf(reading);
        return !lastVowel || (*lastVowel != 0 && *lastVowel == FLastVowel);
    }

    // Word `index`, of the sounds of its reading: `nameOf()` and `readingOf()` are asked only
    // for a word that rhymes. Called for every word of two million, so it stays in the header
    // to be inlined.
    template <typename NameOf, typename ReadingOf>
    void Add(int index, std::span<const TRhymeSound> sounds, const TWordTraits& traits,
             NameOf&& nameOf, ReadingOf&& readingOf) {
        // Most words end in another vowel and score nothing: they are passed over without the
        // call that scores them.
        if (sounds.empty() || sounds.back().Vowel != FLastVowel)
            return;
        const std::string_view name = nameOf();
        if (name == FTyped)
            return; // the text itself
        const TRhymeScore score = RhymeScore(FKey, sounds);
        const std::string_view reading = readingOf();
        const bool homophone = MayBeHomophone(score, sounds.size()) && ReadsAsText(reading);
        // The line's text is copied while the words are walked in order: read in rank order,
        // every line would cost a cache miss in the words' bytes.
        FTexts += name;
        FTexts += ' ';
        FTexts += reading;
        FFound.push_back({index, homophone ? HomophoneGroup : score.Vowels,
                          RhymeRank(score, traits, homophone), FTexts.size()});
    }

    // The words of `later`, numbered on from `firstIndex`, after these.
    void Append(TRhymeRanking&& later, int firstIndex);

    // The lines, pointing into the copies of the texts made while the words were walked (so
    // they read the same after the words change), after `lines`.
    TFindLines Lines(TFindLines lines = {}) &&;

private:
    static constexpr int HomophoneGroup = -1;

    struct TRhyme {
        int Index;
        int Group; // the count of agreeing vowel sounds, or HomophoneGroup
        uint32_t Rank;
        size_t TextEnd; // in FTexts
    };

    // A word read as the text is has its sounds, all agreeing: only such a word's reading is
    // worth comparing.
    bool MayBeHomophone(const TRhymeScore& score, size_t sounds) const {
        return sounds == FKey.Sounds.size() && score.Vowels >= static_cast<int>(sounds);
    }
    bool ReadsAsText(std::string_view reading) const;

    const TRhymeSounds FKey;
    const char FLastVowel; // of the text's last sound; 0 when it has none
    const std::string FTyped;
    const std::string FReading; // the text in half-width kana, as readings are compared
    std::vector<TRhyme> FFound;
    std::string FTexts; // each kept word's name, a blank and its reading, end to end
};
