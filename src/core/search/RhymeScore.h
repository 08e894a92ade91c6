#pragma once
// How well a word rhymes with a text as a lyricist hears it: vowel sounds compared from the
// end, where a long vowel is one sound and ﾝ and ｯ are none. The rhyme-strength search orders
// its lines by this score and the word's traits (RhymeRank), and nothing else.

#include "core/words/TWordTraits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One vowel sound: the mora that starts it and every mora that only lengthens it.
struct TRhymeSound {
    char Vowel;        // a i u e o
    uint8_t Consonant; // the starting mora's consonant, voicing and ｬｭｮ; 0 for a bare vowel
    // The vowel kana that lengthens it (the い of せい, the お of とお), 0 for none or ｰ: a
    // long vowel written with two kana may also be sung as the two vowels it is written with.
    char Held;
    char Coda; // 'n' for a ﾝ after it, 't' for a ｯ, 0 for neither
};

// The vowel sounds of a reading.
struct TRhymeSounds {
    std::vector<TRhymeSound> Sounds;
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
    int Vowels = 0;     // vowel sounds that agree, counted from the end
    // The word ends otherwise than the text in a ﾝ or ｯ (ねおん against ねこ): heard at once.
    bool OtherEnd = false;
    int SoundGap = 0;   // how far the word's count of vowel sounds is from the text's
    int Codas = 0;      // agreeing sounds followed by the text's ﾝ or ｯ in the word too
    int Consonants = 0; // agreeing sounds whose consonants agree too
};

// Sounds are compared one by one from the end, as long as their vowels agree. A sound written
// with two vowel kana (とお, こう, せい) counts as one sound or as those two, whichever agrees
// further on either side; the last sound of a reading only as far as its vowel stays the same
// (とお), since the held vowel is what ends the word. ﾝ, ｯ and held vowels widen no gap.
TRhymeScore RhymeScore(const TRhymeSounds& text, std::span<const TRhymeSound> wordSounds);
TRhymeScore RhymeScore(const TRhymeSounds& text, const TRhymeSounds& word);
TRhymeScore RhymeScore(std::string_view textReading, std::string_view wordReading);

// The place of a rhyme in the list, lowest first, as one number so that tens of thousands of
// rhymes sort as integers. `homophone`: the word is read as the text is. The order of the keys
// is the table RhymeOrder in RhymeScore.cpp.
uint32_t RhymeRank(const TRhymeScore& score, const TWordTraits& traits = {},
                   bool homophone = false);

// Whether the word is put after the rest of its group whatever its score: a proper noun that
// is not common, a suffix or a form that never stands alone.
bool SetAside(const TWordTraits& traits);
