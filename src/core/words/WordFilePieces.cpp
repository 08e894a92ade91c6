/*
 * Aims each cut at an even share of the bytes, then moves it forward to a line whose index divides
 * by three, where a word starts.
 */
#include "core/words/WordFilePieces.h"

#include "core/words/TWordFileLines.h"

std::vector<TWordFilePiece> WordFilePieces(std::string_view fileBytes, size_t count) {
    TWordFileLines lines(fileBytes);
    const std::string_view text = lines.Text();
    std::vector<TWordFilePiece> pieces;
    TWordFilePiece next{text, 0};
    for (size_t piece = 1; piece < count; ++piece) {
        size_t at = text.size() * piece / count;
        while (at < text.size() && (text[at] == '\r' || text[at] == '\n'))
            ++at;
        if (at >= text.size() || text.data() + at < next.Text.data())
            continue; // past the text, or inside the piece before
        // On from the line around `at` to the first line that starts a word.
        TWordFileLines::TLine line = lines.LineAt(at);
        size_t lineIndex = lines.IndexOf(line);
        for (; lineIndex % 3 != 0; ++lineIndex) {
            if (line.End == text.size())
                break;
            line = lines.LineAfter(line);
        }
        // No word starts after this cut, so later cuts would find none either; next keeps the
        // rest.
        if (lineIndex % 3 != 0 || line.Start >= text.size())
            break;
        const size_t pieceStart = static_cast<size_t>(next.Text.data() - text.data());
        // A cut can land on the current piece's own start; skipping it avoids an empty piece.
        if (line.Start <= pieceStart)
            continue;
        pieces.push_back({text.substr(pieceStart, line.Start - pieceStart), next.FirstWord});
        next = {text.substr(line.Start), static_cast<int>(lineIndex / 3)};
    }
    pieces.push_back(next);
    return pieces;
}
