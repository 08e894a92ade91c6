#include "core/log/DisplayBlocks.h"

#include "core/text/Utf8Chars.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view LineSeparator = "\xE2\x80\xA8";

// Marks drawn on the character before them: cut off from it, they would stand alone.
bool LeansOnPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0000 && c <= 0xE01EF) || c == 0x200D;
}

constexpr char32_t ZeroWidthJoiner = 0x200D;

bool IsBlank(std::string_view text, size_t end) {
    return (end >= 1 && text[end - 1] == ' ') ||
           (end >= 3 && text.substr(end - 3, 3) == "\xE3\x80\x80"); // ideographic space
}

// Where the piece of `text` that starts at `from` ends: after at most DisplayBlockBytes, just
// after a blank near the end if there is one (where a line may wrap anyway), otherwise between
// two characters that are drawn apart.
size_t PieceEnd(std::string_view text, size_t from) {
    const size_t limit = from + DisplayBlockBytes;
    if (text.size() <= limit)
        return text.size();
    for (size_t end = limit; end > limit - DisplayBlockBytes / 8; --end) {
        if (IsBlank(text, end))
            return end;
    }
    size_t previous = 0; // the start of the character before `end`, once known
    for (size_t end = limit; end > from; --end) {
        if (!IsCharacterStart(text, end))
            continue;
        for (previous = end - 1; !IsCharacterStart(text, previous); --previous) {
        }
        if (!LeansOnPrevious(CodePointAt(text, end)) && CodePointAt(text, previous) != ZeroWidthJoiner)
            return end;
    }
    // Nothing but marks: any character start will do.
    size_t end = limit;
    while (!IsCharacterStart(text, end))
        --end;
    return end > from ? end : limit;
}

size_t TextBytes(const TRichParagraph& paragraph) {
    size_t bytes = 0;
    for (const TRichRun& run : paragraph.Runs)
        bytes += run.Text.size();
    return bytes;
}

void AddPieces(std::vector<TDisplayBlock>& blocks, const TRichParagraph& paragraph) {
    std::string text;
    text.reserve(TextBytes(paragraph));
    for (const TRichRun& run : paragraph.Runs)
        text += run.Text;
    blocks.push_back({paragraph.Alignment, false, {}});
    size_t pieceEnd = PieceEnd(text, 0);
    size_t position = 0;
    for (const TRichRun& run : paragraph.Runs) {
        size_t at = 0;
        do {
            if (position == pieceEnd && position < text.size()) {
                blocks.push_back({paragraph.Alignment, true, {}});
                pieceEnd = PieceEnd(text, position);
            }
            const size_t length = std::min(run.Text.size() - at, pieceEnd - position);
            blocks.back().Runs.push_back({run.Text.substr(at, length), run.Format});
            at += length;
            position += length;
        } while (at < run.Text.size());
    }
}

void AddLineSeparator(TDisplayBlock& block, const TRichFormat& format) {
    if (!block.Runs.empty() && block.Runs.back().Format == format)
        block.Runs.back().Text += LineSeparator;
    else
        block.Runs.push_back({std::string(LineSeparator), format});
}

} // namespace

std::vector<TDisplayBlock> DisplayBlocksOf(const TRichText& text) {
    std::vector<TDisplayBlock> blocks;
    const bool joinLines = text.Paragraphs.size() > ParagraphsKeptApart;
    bool blockTakesLines = false; // the last block holds whole short lines and may take more
    size_t blockBytes = 0;
    TRichFormat formatBefore; // of the last run so far, which a break takes
    for (size_t i = 0; i < text.Paragraphs.size(); ++i) {
        const TRichParagraph& paragraph = text.Paragraphs[i];
        const size_t bytes = TextBytes(paragraph);
        const bool last = i + 1 == text.Paragraphs.size();
        if (bytes > DisplayBlockBytes) {
            AddPieces(blocks, paragraph);
            blockTakesLines = false;
        } else if (blockTakesLines && !last && paragraph.Alignment == blocks.back().Alignment &&
                   blockBytes + LineSeparator.size() + bytes <= DisplayBlockBytes) {
            TDisplayBlock& block = blocks.back();
            AddLineSeparator(block, formatBefore);
            block.Runs.insert(block.Runs.end(), paragraph.Runs.begin(), paragraph.Runs.end());
            blockBytes += LineSeparator.size() + bytes;
        } else {
            blocks.push_back({paragraph.Alignment, false, paragraph.Runs});
            blockTakesLines = joinLines;
            blockBytes = bytes;
        }
        if (!paragraph.Runs.empty())
            formatBefore = paragraph.Runs.back().Format;
    }
    return blocks;
}
