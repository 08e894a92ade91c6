#pragma once
// The search tab's searches over the word list: what the result list holds after Find, as a
// pure function of the list and the search text (CP932 bytes). The window only shows the lines;
// the command-line search prints them.

#include "core/search/TFindLines.h"
#include "core/search/TFindResult.h"
#include "core/search/TSearchedList.h"
#include "core/search/TSearchQuery.h"
#include "core/words/TTangoList.h"

#include <string_view>

// Same vowels, same start, enough vowels in the same places; every word visited in list order.
TFindResult SearchVowels(const TSearchedList& words, const TSearchQuery& searchText);
// The text as typed, found in a name, reading or label, but only where a character starts.
TFindResult SearchGeneral(const TSearchedList& words, const TSearchQuery& searchText);
// Rhymes: the same vowels at the end, then enough of them.
TFindResult SearchEndVowels(const TSearchedList& words, const TSearchQuery& searchText);
// The same number of morae: same vowels, then most vowels in common, then none in common.
TFindResult SearchVowelCount(const TSearchedList& words, const TSearchQuery& searchText);
// A reading pattern in which each "?" stands for any one byte: exact fits, then vowel fits.
TFindResult SearchWildcard(const TSearchedList& words, const TSearchQuery& searchText);
// Every word that rhymes at all, strongest rhyme first (RhymeScore), under a header for each
// count of agreeing vowel sounds; each line shows the word's reading after its name.
TFindResult SearchRhymeStrength(const TSearchedList& words, const TSearchQuery& searchText);

// The words labelled `hinsi` (byte for byte), in list order, without header or none line.
TFindLines ListHinsi(const TTangoList& list, std::string_view hinsi);
