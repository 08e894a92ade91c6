/*
 * Gathers words in order and decides which are left out as repeats. A hash table leads from a name
 * to its first word; in a dictionary FNextOfName links that word to the later ones of the same
 * name. FNextOfName and FClasses run parallel to the word list, so in a dictionary Add extends all
 * three together. With A, B and A again under another reading, the links are 2, -1, -1.
 */
#include "cli/TWordCollector.h"

#include "core/search/KanaToVowels.h"

#include <algorithm>
#include <functional>

namespace {

// A reading of marks, letters or a lone ﾝ has none of the five vowel sounds a rhyme is made of.
bool HasVowelSound(std::string_view reading) {
    return KanaToVowels(reading).find_first_of("aiueo") != std::string::npos;
}

} // namespace

TWordCollector::TWordCollector(std::vector<std::string_view> labels, bool dictionary)
    : FLabels(std::move(labels)), FDictionary(dictionary) {
    // Room for a whole dictionary's names: growing step by step moves them again and again.
    FFirstOfName.Reserve(size_t{1} << 18);
}

uint64_t TWordCollector::HashOf(std::string_view name) {
    return std::hash<std::string_view>()(name);
}

bool TWordCollector::KeepsLabel(std::string_view label) const {
    return std::find(FLabels.begin(), FLabels.end(), label) != FLabels.end();
}

std::optional<int> TWordCollector::IndexOf(std::string_view name) const {
    const int found =
        FFirstOfName.Find(HashOf(name), [&](int index) { return NameOf(index) == name; });
    if (found < 0)
        return std::nullopt;
    return found;
}

// Links lead to higher indexes, as new words are appended, so the first one that reaches the bound
// is the lowest. A notebook has one word to a name and no links to follow.
std::optional<int> TWordCollector::IndexOf(std::string_view name, int first) const {
    std::optional<int> word = IndexOf(name);
    while (word && *word < first) {
        const int next = FDictionary ? FNextOfName[static_cast<size_t>(*word)] : -1;
        word = next < 0 ? std::nullopt : std::optional<int>(next);
    }
    return word;
}

std::optional<int> TWordCollector::IndexOf(std::string_view name, std::string_view reading) const {
    for (std::optional<int> word = IndexOf(name); word;) {
        if (FWords.Kanas()[static_cast<size_t>(*word)] == reading)
            return word;
        const int next = FDictionary ? FNextOfName[static_cast<size_t>(*word)] : -1;
        word = next < 0 ? std::nullopt : std::optional<int>(next);
    }
    return std::nullopt;
}

bool TWordCollector::Add(std::string_view name, std::string_view reading, std::string_view label,
                         TImportCounts& counts, TWordClass wordClass) {
    // Tested before the name enters the table, which would otherwise hold an index no word was
    // added for.
    if (FDictionary && !HasVowelSound(reading)) {
        ++counts.NoVowel;
        return false;
    }
    // The place the new word will take, entered in the table before the word itself exists.
    const int index = FWords.Count();
    const int first =
        FFirstOfName.FindOrAdd(HashOf(name), index, [&](int i) { return NameOf(i) == name; });
    if (first >= 0) {
        if (!FDictionary) {
            ++counts.Repeated;
            return false;
        }
        // Another reading of a name seen before: a word of its own, last of its name's.
        int last = first;
        // Walks all readings of the name; a match is a repeat, otherwise the walk ends on the word
        // to link from.
        for (int word = first; word >= 0; word = FNextOfName[static_cast<size_t>(word)]) {
            if (FWords.Kanas()[static_cast<size_t>(word)] == reading) {
                ++counts.Repeated;
                return false;
            }
            last = word;
        }
        FNextOfName[static_cast<size_t>(last)] = index;
    }
    FWords.Add(name, reading, label);
    if (FDictionary) {
        FNextOfName.push_back(-1);
        FClasses.push_back(wordClass);
    }
    ++counts.Words;
    return true;
}

void TWordCollector::Reread(int index, std::string_view reading, std::string_view label,
                            TWordClass wordClass) {
    const auto i = static_cast<size_t>(index);
    // The name is copied out of the list before Put rewrites that entry. It stays the same, so the
    // table and the links still hold.
    FWords.Put(index, std::string(FWords.Names()[i]), reading, label);
    if (FDictionary)
        FClasses[i] = wordClass;
}
