#pragma once
// How well a word rhymes with a text as a lyricist hears it: vowel sounds compared from the
// end, where a long vowel is one sound and ﾝ and ｯ are none. The rhyme-strength search orders
// its lines by this score and nothing else.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One vowel sound: the mora that starts it and every mora that only lengthens it.
struct TRhymeSound {
    char Vowel;        // a i u e o
    uint8_t Consonant; // the starting mora's consonant, voicing and ｬｭｮ; 0 for a bare vowel
};

// The vowel sounds of a reading and its morae (ﾝ, ｯ and ｰ count as morae of their own).
struct TRhymeSounds {
    std::vector<TRhymeSound> Sounds;
    int Morae = 0;
};

// Transcribes `reading` (kana in any form, as KanaToVowels reads them) into `sounds`, reusing
// its memory: a search transcribes every word's reading.
void RhymeSoundsOf(std::string_view reading, TRhymeSounds& sounds);
TRhymeSounds RhymeSoundsOf(std::string_view reading);

// The vowel of the last of RhymeSoundsOf(reading)'s sounds, 0 when it has none, read back from
// the reading's end without transcribing it: a word whose last vowel differs from the text's
// rhymes not at all, and most words of a list do. None for a reading with a byte that may start
// a two-byte character, as the bytes of such a reading cannot be told apart from its end.
std::optional<char> LastRhymeVowelOf(std::string_view reading);

struct TRhymeScore {
    int Vowels = 0;        // vowel sounds that agree, counted from the end
    bool Longer = false;   // every sound of the text agrees, and the word has more
    int MoraGap = 0;       // how far the word's morae are from the text's
    int Consonants = 0;    // agreeing sounds whose consonants agree too
};

// The word as a search keeps it: its sounds and morae transcribed once for many searches.
TRhymeScore RhymeScore(const TRhymeSounds& text, std::span<const TRhymeSound> wordSounds,
                       int wordMorae);
TRhymeScore RhymeScore(const TRhymeSounds& text, const TRhymeSounds& word);
TRhymeScore RhymeScore(std::string_view textReading, std::string_view wordReading);

// The place of a score in the list, lowest first: more agreeing sounds; within the full match,
// no more sounds than the text; a mora count nearer the text's; more agreeing consonants. One
// number, so that tens of thousands of rhymes sort as integers.
uint32_t RhymeRank(const TRhymeScore& score);
