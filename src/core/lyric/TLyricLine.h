#pragma once
// What the lyric engine says about one line of a lyric: the window paints it, lopkin-lyric
// prints it.

#include <string>
#include <vector>

enum TLyricSpanKind { lsEnd, lsInner };

// A marked stretch of a line: the word that ends it and rhymes with other line ends, or a word
// that rhymes with another inside the line or in the line next to it.
struct TLyricSpan {
    int Start = 0;   // in characters (code points) of the line as given
    int Length = 0;  // in characters
    TLyricSpanKind Kind = lsEnd;
    int Group = 0;   // lsEnd: the end group (0 is A); lsInner: the inner group, from 0
    int Strength = 0; // the most vowel sounds it shares with another of its group

    bool operator==(const TLyricSpan&) const = default;
};

struct TLyricLine {
    std::string Text;    // UTF-8, as given
    std::string Reading; // UTF-8: kana and kanji read as half-width katakana, the rest as written
    std::string Vowels;  // one letter per mora (KanaToVowels' letters)
    bool Blank = false;  // holds nothing but blanks: it ends a stanza
    // The end group's letter ("A", "B", … "Z", "AA", …) within the stanza; "x" for a line whose
    // end rhymes with no other; empty for a blank line.
    std::string EndLetter;
    std::vector<TLyricSpan> Spans; // in order of their start; an end span after an inner one

    int Morae() const { return static_cast<int>(Vowels.size()); }
    bool operator==(const TLyricLine&) const = default;
};
