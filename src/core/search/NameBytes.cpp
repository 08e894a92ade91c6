/*
 * Sums name lengths, looked up by index or carried by the found words.
 */
#include "core/search/NameBytes.h"

size_t NameBytes(const TTangoList& list, const std::vector<int>& indexes) {
    const TTangoList::TColumn names = list.Names();
    size_t bytes = 0;
    // An index that occurs twice counts twice, as SearchGeneral lists a word per matching field.
    for (int index : indexes)
        bytes += names[static_cast<size_t>(index)].size();
    return bytes;
}

size_t NameBytes(const TFoundWords& words) {
    size_t bytes = 0;
    for (const TFoundWord& word : words)
        bytes += word.NameSize;
    return bytes;
}
