#pragma once
// A line of a lyric read whole with MeCab, so that a word gets the reading of its sentence
// (今日は → ｷｮｳﾊ, 明日の朝 → ｱｼﾀﾉｱｻ), and cut into the phrases rhymes are heard in: a word with
// the particles and endings sung after it (流して, 嘘なら).

#include "core/lyric/TLyricLine.h"
#include "core/search/RhymeScore.h"

#include <string>
#include <vector>

struct TLyricPhrase {
    int Start = 0;           // in characters of the line
    int Length = 0;          // in characters, the particles after the word included
    int WordLength = 0;      // in characters, the word alone
    std::string WordReading; // half-width katakana CP932, of the word alone
    TRhymeSounds Sounds;     // of the whole phrase, as sung
    TRhymeSounds WordSounds; // of the word alone
    int TailMorae = 0;       // of the particles and endings after the word
};

// Fills `line`'s Reading, Vowels and Blank from its Text, and gives its phrases that have a
// sound, in order. Latin letters, digits, symbols, and a word the dictionary cannot read, are
// kept as written in the reading, have no sound, and end the phrase before them. Without MeCab
// only kana are read.
std::vector<TLyricPhrase> ReadLyricLine(TLyricLine& line);
