#pragma once
// When two phrases of a lyric rhyme: line ends with each other, and words inside lines. Vowel
// sounds are compared from the end as the rhyme-strength search compares them (RhymeScore).

#include "core/lyric/LyricLineReading.h"

#include <cstdint>
#include <optional>

// The fewest final vowel sounds two line ends share to rhyme, and two words inside lines.
constexpr int EndRhymeSounds = 2;
constexpr int InnerRhymeSounds = 3;

// How two line ends rhyme, when they do.
struct TEndRhyme {
    int Strength = 0;     // vowel sounds shared from the end
    uint32_t Rank = 0;    // RhymeRank of the match: lower is better
    bool FirstBare = false;  // the first end matched without the particles after its word
    bool SecondBare = false; // and the second
};

// The two ends are compared as sung and, where each ends in particles of at most four morae or
// none, as their words alone; of the two, the match RhymeRank puts first. Nullopt when they share fewer than
// EndRhymeSounds sounds.
std::optional<TEndRhyme> EndRhymeOf(const TLyricPhrase& first, const TLyricPhrase& second);

// The vowel sounds two words share from the end, the particles after them left out; 0 when
// they share fewer than InnerRhymeSounds or one is the other said again, alone or at the end of a
// longer word (a repeat is no rhyme).
int InnerRhymeOf(const TLyricPhrase& first, const TLyricPhrase& second);
