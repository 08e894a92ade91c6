#pragma once
// How the log memo holds an opened log. The memo's editor costs microseconds for every
// paragraph it is given and lays a paragraph out as a whole, all of it at once, so a log of
// hundreds of thousands of lines, or of one line of megabytes, froze the window. Such a log goes
// in as display blocks of a few kilobytes: the short lines of a long log share a block, joined
// by line separators (U+2028), and a very long paragraph is cut into several blocks, each after
// the first marked as continuing it, so that it reads back as the one line it is.

#include "core/log/TRichText.h"

#include <cstddef>
#include <vector>

struct TDisplayBlock {
    TRichAlignment Alignment = raLeft;
    bool ContinuesParagraph = false; // no line break before it when the memo is read back
    std::vector<TRichRun> Runs;
};

// Bytes of UTF-8 beyond which a paragraph is cut, and up to which short lines share a block.
constexpr size_t DisplayBlockBytes = 4096;

// A log of at most this many paragraphs keeps one block per paragraph, as typed text has.
constexpr size_t ParagraphsKeptApart = 5000;

// The log's paragraphs as display blocks. Joined and cut, they hold the same runs in the same
// formats; a line separator between two joined paragraphs takes the format of the text before
// it, as a paragraph break would. The last paragraph is always a block of its own, as the
// place where new lines are written.
std::vector<TDisplayBlock> DisplayBlocksOf(const TRichText& text);
