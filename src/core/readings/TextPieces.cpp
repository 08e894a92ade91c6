#include "core/readings/TextPieces.h"

namespace {

enum TLetterKind { lkOther, lkHiragana, lkKanji, lkKatakana, lkLatin, lkDigit, lkBreak };

struct TLetter {
    size_t Length;
    char32_t Code;
};

// The text is valid UTF-8 (a Shift-JIS text is converted first); a cut sequence is still taken
// byte by byte so that the cutter never reads past the end.
TLetter LetterAt(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    if (lead >= 0x80 && lead < 0xC0)
        length = 1;
    if (pos + length > text.size())
        return {1, lead};
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0) != 0x80)
            return {1, lead};
        code = (code << 6) | (next & 0x3F);
    }
    return {length, code};
}

bool EndsSentence(char32_t c) {
    return c == U'。' || c == U'．' || c == U'！' || c == U'？' || c == U'｡' || c == '.' ||
           c == '!' || c == '?';
}

TLetterKind KindOf(char32_t c) {
    if (c == ' ' || c == '\t' || c == U'　' || c == U'、' || c == U'，' || c == ',' || c == U'､')
        return lkBreak;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= U'ａ' && c <= U'ｚ') ||
        (c >= U'Ａ' && c <= U'Ｚ'))
        return lkLatin;
    if ((c >= '0' && c <= '9') || (c >= U'０' && c <= U'９'))
        return lkDigit;
    if (c >= 0x3041 && c <= 0x309F)
        return lkHiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return lkKatakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        c == U'々')
        return lkKanji;
    return lkOther;
}

// Hiragana and kanji are never joined into one unknown word, so their runs cost nothing extra;
// a run of spaces is skipped from each of its letters, as a run of letters is looked at.
bool RunsAreJoined(TLetterKind kind) {
    return kind != lkHiragana && kind != lkKanji;
}

} // namespace

size_t TextPieceEnd(std::string_view line) {
    // Cuts found in the last half only, so that every piece but a line's last is at least half
    // the longest: the pieces of a line stay few.
    const size_t earliestCut = LongestTextPiece / 2;
    size_t afterSentence = 0;
    size_t afterBreak = 0;
    size_t kindChange = 0;
    TLetterKind runKind = lkBreak;
    size_t runLength = 0;
    size_t pos = 0;
    while (pos < line.size()) {
        const TLetter letter = LetterAt(line, pos);
        if (pos + letter.Length > LongestTextPiece && pos > 0)
            break;
        const TLetterKind kind = KindOf(letter.Code);
        if (kind == runKind) {
            if (++runLength > LongestTextRun && RunsAreJoined(kind))
                return pos;
        } else {
            if (pos >= earliestCut)
                kindChange = pos;
            runKind = kind;
            runLength = 1;
        }
        pos += letter.Length;
        if (pos >= earliestCut) {
            if (EndsSentence(letter.Code))
                afterSentence = pos;
            else if (kind == lkBreak)
                afterBreak = pos;
        }
    }
    if (pos == line.size())
        return pos;
    for (const size_t cut : {afterSentence, afterBreak, kindChange})
        if (cut > 0)
            return cut;
    return pos;
}
