#include "core/lyric/LyricRhymes.h"

namespace {

// Particles left out of a line end at most: よ, ね, かな, のさ; more is what is heard.
constexpr int LongestLeftOutParticles = 4;

// Whether the particles at the end may be left out (a phrase without any may too).
bool CanLeaveOutParticles(const TLyricPhrase& phrase) {
    return phrase.ParticleMorae <= LongestLeftOutParticles && !phrase.BareSounds.Sounds.empty();
}

} // namespace

std::optional<TEndRhyme> EndRhymeOf(const TLyricPhrase& first, const TLyricPhrase& second) {
    // Particles are left out of both ends or of neither: 空よ rhymes with 空, but 裏か does not
    // with 歌うさ by leaving out the か and keeping the さ.
    const TRhymeScore sung = RhymeScore(first.Sounds, second.Sounds);
    std::optional<TEndRhyme> best;
    if (sung.Vowels >= EndRhymeSounds)
        best = TEndRhyme{sung.Vowels, RhymeRank(sung), false, false};
    const bool firstBare = first.ParticleMorae > 0, secondBare = second.ParticleMorae > 0;
    if (!(firstBare || secondBare) || !CanLeaveOutParticles(first) ||
        !CanLeaveOutParticles(second))
        return best;
    const TRhymeScore bare = RhymeScore(first.BareSounds, second.BareSounds);
    const uint32_t rank = RhymeRank(bare);
    if (bare.Vowels >= EndRhymeSounds && (!best || rank < best->Rank))
        best = TEndRhyme{bare.Vowels, rank, firstBare, secondBare};
    return best;
}

int InnerRhymeOf(const TLyricPhrase& first, const TLyricPhrase& second) {
    // 正解 and 不正解 are one word said again, not a rhyme.
    if (first.WordReading.ends_with(second.WordReading) ||
        second.WordReading.ends_with(first.WordReading))
        return 0;
    const int shared = RhymeScore(first.WordSounds, second.WordSounds).Vowels;
    return shared >= InnerRhymeSounds ? shared : 0;
}
