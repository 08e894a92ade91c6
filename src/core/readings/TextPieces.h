#pragma once
// MeCab builds a lattice over all of what it is given at once, and a run of letters of one kind
// (Latin letters, digits, katakana, symbols, spaces) is looked at again from each of its
// characters: a long line, above all a long run, costs far more than its length. Texts reach
// MeCab in pieces that stay short whatever the text, cut where a word is least likely to go on.

#include <cstddef>
#include <string_view>

// The most bytes of a piece.
constexpr size_t LongestTextPiece = 4096;
// MeCab never makes one unknown word of more than 24 characters of a kind, so a longer run is no
// word: it is cut after this many characters.
constexpr size_t LongestTextRun = 64;

// Where the first piece of a line of UTF-8 text (no line break) ends: the whole line when it is
// short enough. A longer one is cut after a sentence end, else after a space or comma, else
// where the kind of letter changes, in the last half of the longest piece; failing all of those
// at the longest piece. The cut is always between two characters and the piece never empty.
size_t TextPieceEnd(std::string_view line);
