#pragma once
// Which of a dictionary's entries for one name a word keeps. A dictionary lists a name once for
// each of its uses (僕 as a pronoun, ボク, and as a noun, シモベ) in an order that says nothing
// of which one is usual; the reading MeCab gives the name alone and the entries' costs do.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

struct TDictionaryEntry {
    std::string_view Reading; // half-width katakana CP932
    int Cost = 0;             // the dictionary's word cost: the lower, the likelier
};

// The index in `entries` (not empty, in file order) of the entry to keep: the cheapest entry with
// `parsedReading`, the reading MeCab gives the name alone, when one has it; otherwise the
// cheapest entry. Of entries that cost the same, the first.
size_t PreferredEntry(std::span<const TDictionaryEntry> entries,
                      std::optional<std::string_view> parsedReading);
