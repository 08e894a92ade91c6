#pragma once
// The words lopkin-import gathers from all its sources, in order: a name seen before is left
// out, so the first source wins, as the List tab's organise pass would leave the list. Within
// one dictionary the entry it prefers may replace the first one's reading (Reread).

#include "core/words/TTangoList.h"

#include <string>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

// What one source gave, for the summary.
struct TImportCounts {
    size_t Words = 0;    // added to the word file
    size_t Repeated = 0; // names seen before, left out
    size_t NoSjis = 0;   // a name or reading without a Shift-JIS form, left out
    size_t Unread = 0;   // text words MeCab has no reading for, left out
    size_t Damaged = 0;  // damaged lines, each reported where it was found
};

class TWordCollector {
public:
    // `labels` are the part-of-speech labels (CP932) kept from dictionaries and texts.
    explicit TWordCollector(std::vector<std::string_view> labels) : FLabels(std::move(labels)) {
        // Room for a whole dictionary's names: growing step by step rehashes them again and again.
        FNames.reserve(1 << 18);
    }

    bool KeepsLabel(std::string_view label) const;
    bool Seen(std::string_view name) const { return FNames.contains(name); }
    // Where the word of `name` is in Words(); nullopt when the name was not seen.
    std::optional<int> IndexOf(std::string_view name) const;

    // Adds the word (CP932) unless its name was seen before.
    void Add(const std::string& name, const std::string& reading, std::string_view label,
             TImportCounts& counts);

    // Gives word `index` another of its name's readings, with that reading's label.
    void Reread(int index, std::string_view reading, std::string_view label);

    const TTangoList& Words() const { return FWords; }

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    std::vector<std::string_view> FLabels;
    std::unordered_map<std::string, int, THash, std::equal_to<>> FNames; // the index of each
    TTangoList FWords;
};
