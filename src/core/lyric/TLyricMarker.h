#pragma once
// The lyric engine: reads a lyric line by line in context (LyricLineReading) and marks its
// rhymes. Line ends that rhyme within a window of lines form groups, lettered A, B, C … in the
// order they first come in their stanza (a blank line ends a stanza), "x" for an end that rhymes
// with none; words that rhyme inside a line or with a word of the next line form inner groups.
//
// An edit reads again only the lines it brings, and compares again only the lines whose window
// reaches them: the window of an editor marks as one types. Lettering is redone over the
// stanzas around the edit, as a new rhyme may join groups a verse apart.

#include "core/lyric/LyricLineReading.h"
#include "core/lyric/LyricRhymes.h"
#include "core/lyric/TLyricLine.h"

#include <cstddef>
#include <string>
#include <vector>

struct TLineRange {
    size_t First = 0;
    size_t Count = 0;

    bool operator==(const TLineRange&) const = default;
};

class TLyricMarker {
public:
    // A line end is compared with the ends of the lines up to this many lines on, itself
    // counted: eight lines make the usual verse.
    static constexpr int DefaultWindow = 8;

    explicit TLyricMarker(int window = DefaultWindow);

    // Reads and marks a whole lyric: one UTF-8 string per line, without its line break.
    void SetLines(std::vector<std::string> lines);

    // Replaces the `removed` lines from `first` by `added` (an edit of one line is 1 and one
    // line). Returns the lines, numbered after the edit, whose marks may differ from before:
    // the added lines and every line whose letter or spans changed.
    TLineRange ReplaceLines(size_t first, size_t removed, std::vector<std::string> added);

    const std::vector<TLyricLine>& Lines() const { return FLines; }

    // The end letters of the lines that are not blank, in order, each stanza on a line of its
    // own: "AABBCCDD\nABAB\n".
    std::string Scheme() const;

private:
    struct TEndEdge {
        int Ahead; // the other line is this many lines on
        TEndRhyme Rhyme;
    };
    struct TInnerEdge {
        int Phrase;
        int Ahead; // 0: the same line; 1: the next
        int OtherPhrase;
        int Strength;
    };
    // What is kept of a line between edits: its phrases and how it rhymes with the lines after.
    struct TLineState {
        std::vector<TLyricPhrase> Phrases;
        std::vector<TEndEdge> EndEdges;
        std::vector<TInnerEdge> InnerEdges;
    };

    void CompareFrom(size_t line);
    // Letters and spans of the stanzas with a line in [first, end); widens `changed` to every
    // line whose marks changed.
    void MarkStanzasAround(size_t first, size_t end, TLineRange& changed);
    void MarkStanza(size_t first, size_t end, TLineRange& changed);

    int FWindow;
    std::vector<TLyricLine> FLines;
    std::vector<TLineState> FStates;
};

// The letter of end group `group` (from 0): A to Z, then AA, AB …
std::string EndGroupLetter(int group);
