#pragma once
// A word file's text cut into pieces of whole words, so that a search that looks at every word
// can run on every processor at once.

#include <cstddef>
#include <string_view>
#include <vector>

// Part of a word file's text holding whole words: `Text`, whose first word is the word numbered
// `FirstWord` in the file.
struct TWordFilePiece {
    std::string_view Text;
    int FirstWord = 0;
};

// At most `count` pieces of about the same size, in order, which together hold the words of
// the file's text and nothing else but breaks: the text up to its first NUL, a last word short
// of a line or two included, as ForEachWord reads it.
std::vector<TWordFilePiece> WordFilePieces(std::string_view fileBytes, size_t count);
