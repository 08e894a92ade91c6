#pragma once
// Formatted text as the log memo shows it: paragraphs of runs. Text is UTF-8, since a log
// opened from a file may hold characters that Shift-JIS cannot.

#include <string>
#include <vector>

enum TRichAlignment { raLeft, raCenter, raRight, raJustify };

struct TRichFormat {
    int Colour = -1;        // 0xRRGGBB; −1 is the memo's own colour
    int SizeHalfPoints = 0; // 0 is the memo's own size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const TRichFormat&) const = default;
};

struct TRichRun {
    std::string Text;
    TRichFormat Format;
};

struct TRichParagraph {
    TRichAlignment Alignment = raLeft;
    std::vector<TRichRun> Runs;
};

// The last paragraph is what follows the last paragraph break, often empty: a text of whole
// lines ends with an empty paragraph, as a memo whose lines all end with a break does.
struct TRichText {
    std::vector<TRichParagraph> Paragraphs;
};
