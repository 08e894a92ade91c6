#pragma once
// The search tab's searches: what the result list holds after Find, as a pure function of the
// word list and the search text (CP932 bytes). The window only shows the lines; the command-line
// search prints them.

#include "core/search/TFindLines.h"
#include "core/words/TTangoList.h"

#include <optional>
#include <string_view>
#include <vector>

// The result list's new lines. nullopt: the list is left as it was (most searches do that on an
// empty word list). No lines: the list is emptied.
using TFindResult = std::optional<TFindLines>;

// The items of the mode selector, in its order.
enum TFindMode { fmVowels, fmGeneral, fmEndVowels, fmVowelCount, fmWildcard };

// Find: the search of the selector's item `findComboIndex`. Any other index (no item selected)
// runs no search and leaves the list as it was.
TFindResult RunSearch(int findComboIndex, const TTangoList& list, std::string_view searchText);

// Same vowels, same start, enough vowels in the same places; every word visited in list order.
TFindResult SearchVowels(const TTangoList& list, std::string_view searchText);
// The text as typed, found in a name, reading or label, but only where a character starts.
TFindResult SearchGeneral(const TTangoList& list, std::string_view searchText);
// Rhymes: the same vowels at the end, then enough of them.
TFindResult SearchEndVowels(const TTangoList& list, std::string_view searchText);

// The general and the end-rhyme search made straight over word files' bytes, as read or mapped
// and in the order a list would load them, for a run that searches once: the same lines as over
// the list the files load into, without building that list. A list refuses a file holding a
// field of 4 GiB or more; such files must go to a list.
TFindResult SearchGeneralInFiles(const std::vector<std::string_view>& files,
                                 std::string_view searchText);
TFindResult SearchEndVowelsInFiles(const std::vector<std::string_view>& files,
                                   std::string_view searchText);
// The same number of morae: same vowels, then most vowels in common, then none in common.
TFindResult SearchVowelCount(const TTangoList& list, std::string_view searchText);
// A reading pattern in which each "?" stands for any one byte: exact fits, then vowel fits.
TFindResult SearchWildcard(const TTangoList& list, std::string_view searchText);

// The words labelled `hinsi` (byte for byte), in list order, without header or none line.
TFindLines ListHinsi(const TTangoList& list, std::string_view hinsi);

// How many letters in the same places make a word similar in the vowel search, for a key of
// `keyLength` letters.
int SimilarThreshold(int keyLength);
// How many letters of the ending must agree for the end-rhyme search's fuzzy group.
int EndRhymeThreshold(int keyLength);
