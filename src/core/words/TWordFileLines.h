#pragma once
// The lines of a word file's text, as ForEachLine splits them, for a reader that jumps to the
// places a search found instead of walking every line: the line around a place, the line before
// a line, and how many lines lie before a line. Only the bytes between two places asked about
// are read, and the count of all lines is made with a pass that looks at sixteen bytes at a time.

#include <cstddef>
#include <optional>
#include <string_view>

class TWordFileLines {
public:
    // A line's bytes are [Start, End) of Text(); its break (if any) follows.
    struct TLine {
        size_t Start = 0;
        size_t End = 0;
    };

    explicit TWordFileLines(std::string_view fileBytes);

    // The file's text: its bytes up to the first NUL.
    std::string_view Text() const { return FText; }
    // How many lines the text holds.
    size_t Count();
    std::string_view View(TLine line) const { return FText.substr(line.Start, line.End - line.Start); }

    // The line holding the byte at `pos`, which is no CR or LF.
    TLine LineAt(size_t pos);
    // The line before `line`, which is not the first.
    TLine LineBefore(TLine line) const;
    // The line after `line`, which must not end the text. A break at the very end gives an
    // empty line that starts at the end: no line.
    TLine LineAfter(TLine line) const;
    // How many lines come before `line`. Asked in the order of the text, each answer costs only
    // the bytes since the one before.
    size_t IndexOf(TLine line);

private:
    // The line breaks among the bytes [from, to), where `to` starts a line or ends the text.
    size_t BreaksIn(size_t from, size_t to) const;

    std::string_view FText;
    std::optional<size_t> FCount; // counted when first asked for: it takes a pass over the text
    TLine FLast;              // the line LineAt found last, asked again for the next hits in it
    bool FHasLast = false;
    size_t FCountedTo = 0;    // a line start up to which the lines are counted
    size_t FCountedLines = 0; // the lines before it
};
