#pragma once
// A line of a lyric read whole with MeCab, so that a word gets the reading of its sentence
// (今日は → ｷｮｳﾊ, 明日の朝 → ｱｼﾀﾉｱｻ), and cut into the phrases rhymes are heard in: a word with
// the endings and particles sung after it (流して, 嘘なら, 待っているよ).

#include "core/lyric/TLyricLine.h"
#include "core/search/RhymeScore.h"

#include <string>
#include <vector>

struct TLyricPhrase {
    int Start = 0;           // in characters of the line
    int Length = 0;          // in characters, all that is sung after the word included
    int WordLength = 0;      // in characters, the word alone
    int BareLength = 0;      // in characters, without the particles that end it (よ, ね, さ)
    std::string WordReading; // half-width katakana CP932, of the word alone
    TRhymeSounds Sounds;     // of the whole phrase, as sung
    TRhymeSounds BareSounds; // without the particles that end it
    TRhymeSounds WordSounds; // of the word alone
    int ParticleMorae = 0;   // of the particles that end it
};

// Fills `line`'s Reading, Vowels and Blank from its Text, and gives its phrases that have a
// sound, in order. Latin letters, digits, symbols, and a word the dictionary cannot read, are
// kept as written in the reading, have no sound, and end the phrase before them. Without MeCab
// only kana are read.
std::vector<TLyricPhrase> ReadLyricLine(TLyricLine& line);
