#include "core/lyric/LyricRhymes.h"

namespace {

// Particles left out of a line end at most: よ, ね, から, だけど; a longer ending is what is heard.
constexpr int LongestLeftOutTail = 4;

bool HasBareEnd(const TLyricPhrase& phrase) {
    return phrase.TailMorae > 0 && phrase.TailMorae <= LongestLeftOutTail &&
           !phrase.WordSounds.Sounds.empty();
}

} // namespace

std::optional<TEndRhyme> EndRhymeOf(const TLyricPhrase& first, const TLyricPhrase& second) {
    std::optional<TEndRhyme> best;
    for (const bool firstBare : {false, true}) {
        if (firstBare && !HasBareEnd(first))
            continue;
        for (const bool secondBare : {false, true}) {
            if (secondBare && !HasBareEnd(second))
                continue;
            const TRhymeScore score = RhymeScore(firstBare ? first.WordSounds : first.Sounds,
                                                 secondBare ? second.WordSounds : second.Sounds);
            const uint32_t rank = RhymeRank(score);
            if (score.Vowels >= EndRhymeSounds && (!best || rank < best->Rank))
                best = TEndRhyme{score.Vowels, rank, firstBare, secondBare};
        }
    }
    return best;
}

int InnerRhymeOf(const TLyricPhrase& first, const TLyricPhrase& second) {
    if (first.WordReading == second.WordReading)
        return 0;
    const int shared = RhymeScore(first.WordSounds, second.WordSounds).Vowels;
    return shared >= InnerRhymeSounds ? shared : 0;
}
