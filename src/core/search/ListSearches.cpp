#include "core/search/ListSearches.h"

#include "core/base/FreshMemory.h"
#include "core/base/U_vb.h"
#include "core/search/ByteSearch.h"
#include "core/search/KanaToVowels.h"
#include "core/search/NameBytes.h"
#include "core/search/TCharStartWalk.h"
#include "core/search/TEndRhymeGroups.h"
#include "core/search/TRhymeRanking.h"
#include "core/search/TRhymeSoundStrings.h"
#include "core/search/TSearchTexts.h"
#include "core/search/TVowelKey.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// With 30 exact fits the list is long enough; the vowel fits would only bury them.
constexpr size_t WildcardLimit = 30;

// The index of every word, in list order, once for each of its fields (name, reading, label) in
// which `text` occurs starting at a character: a one-byte text is never found inside a two-byte
// character. An empty text occurs nowhere.
// Two million words are six million short fields, too many for a search each: words that lie
// back to back in memory (a word file as read is one such stretch) are scanned as one stretch
// of bytes, and a hit counts for the field it lies wholly within.
std::vector<int> WordsHoldingText(const TTangoList& list, std::string_view text) {
    std::vector<int> found;
    if (text.empty())
        return found;
    const TTangoList::TColumn names = list.Names();
    const TTangoList::TColumn kanas = list.Kanas();
    const TTangoList::TColumn hinsis = list.Hinsis();
    const auto wordEnd = [&](int i) { return hinsis[i].data() + hinsis[i].size(); };
    const int count = list.Count();
    for (int first = 0; first < count;) {
        // A word joins the stretch when at most a line break lies between it and the word
        // before: two separate blocks of memory are never that close (a heap block is preceded
        // by its own bookkeeping), so every byte scanned belongs to the list's blocks.
        const char* const begin = names[first].data();
        const char* end = wordEnd(first);
        int last = first + 1;
        for (; last < count; ++last) {
            const char* next = names[last].data();
            if (next < end || next - end > 2)
                break;
            end = wordEnd(last);
        }
        int word = first;
        TCharStartWalk charStarts;
        for (const char* from = begin;;) {
            const char* hit = FindBytes(from, end, text);
            if (!hit)
                break;
            from = hit + 1;
            while (hit >= wordEnd(word))
                ++word;
            for (std::string_view field : {names[word], kanas[word], hinsis[word]}) {
                if (hit < field.data() || hit + text.size() > field.data() + field.size())
                    continue; // not this field; a hit across two fields is in none
                if (charStarts.StartsChar(field, static_cast<size_t>(hit - field.data()))) {
                    found.push_back(word);
                    from = field.data() + field.size(); // listed once, however many hits
                }
                break;
            }
        }
        first = last;
    }
    return found;
}

bool HasTwoByteChar(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return IsSjisLeadByte(static_cast<unsigned char>(c)); });
}

// The agreement count in the vowel-count search's lines: two places, a blank before a single
// digit, the last two digits of a larger number.
std::string CountSuffix(int count) {
    std::string digits = std::to_string(count);
    if (digits.size() == 1)
        digits.insert(0, 1, ' ');
    return " (" + digits.substr(digits.size() - 2) + ")";
}
constexpr size_t CountSuffixBytes = 5;

} // namespace

TFindResult SearchVowels(const TSearchedList& words, const TSearchQuery& searchText) {
    const TTangoList& list = words.List();
    // Unlike the other searches this one empties the list even when there is nothing to search.
    if (list.Count() == 0)
        return TFindLines();
    const TSearchTexts& texts = TSearchTexts::Shared();
    const TVowelKey key(searchText);
    const TVowelStrings& vowels = words.Vowels();
    // The groups overlap, so a word's tests are made once and each group keeps its own list.
    // Each may hold every word (a short key); room for that costs no memory until it is used,
    // while growing would copy and fault in the lists again and again. An empty key makes every
    // word similar: that group is the prefix group, not gathered again.
    const bool similarIsPrefix = key.SimilarIsPrefix();
    const size_t count = static_cast<size_t>(list.Count());
    std::vector<int> exact, prefix, similar;
    ReserveInHugePages(exact, count);
    ReserveInHugePages(prefix, count);
    if (!similarIsPrefix)
        ReserveInHugePages(similar, count);
    for (int i = 0; i < list.Count(); ++i) {
        const TVowelKey::TMatch match = key.Match(vowels[i]);
        if (match.Exact)
            exact.push_back(i);
        if (match.Prefix)
            prefix.push_back(i);
        if (match.Similar && !similarIsPrefix)
            similar.push_back(i);
    }
    // A key with few letters finds every word both ways: the similar group then repeats the
    // prefix group, and is copied from it as a block.
    const bool similarRepeatsPrefix = !prefix.empty() && (similarIsPrefix || similar == prefix);
    const size_t prefixBytes = NameBytes(list, prefix);
    TFindLines lines = words.StartLines();
    lines.Reserve(exact.size() + prefix.size() + similar.size() + 6,
                  NameBytes(list, exact) + prefixBytes +
                      (similarRepeatsPrefix ? prefixBytes : NameBytes(list, similar)) +
                      HeaderBytes);
    lines.AddGroup(list, texts.VowelExact, exact, texts.VowelNone);
    lines.AddGroup(list, texts.VowelPrefix, prefix, texts.VowelPrefixNone);
    if (similarRepeatsPrefix) {
        const size_t prefixEnd = lines.size();
        lines.Add(texts.VowelSimilar);
        lines.AddCopyOf(prefixEnd - prefix.size(), prefixEnd);
    } else {
        lines.AddGroup(list, texts.VowelSimilar, similar, texts.VowelNone);
    }
    return lines;
}

TFindResult SearchGeneral(const TSearchedList& words, const TSearchQuery& searchText) {
    const TTangoList& list = words.List();
    if (list.Count() == 0)
        return std::nullopt;
    // A word is listed once for every field the text is found in, always by its name.
    const std::vector<int> found = WordsHoldingText(list, searchText);
    const TSearchTexts& texts = TSearchTexts::Shared();
    TFindLines lines = words.StartLines();
    lines.Reserve(found.size() + 2, NameBytes(list, found) + HeaderBytes);
    lines.AddGroup(list, texts.General, found, texts.GeneralNone);
    return lines;
}

TFindResult SearchEndVowels(const TSearchedList& words, const TSearchQuery& searchText) {
    const TTangoList& list = words.List();
    if (list.Count() == 0)
        return std::nullopt;
    const TVowelStrings& vowels = words.Vowels();
    const TTangoList::TColumn names = list.Names();
    TEndRhymeGroups groups(searchText);
    for (int i = 0; i < list.Count(); ++i)
        groups.Add(i, vowels[static_cast<size_t>(i)], [&] { return names[static_cast<size_t>(i)]; });
    return groups.Lines(words.StartLines());
}

TFindResult SearchVowelCount(const TSearchedList& words, const TSearchQuery& searchText) {
    const TTangoList& list = words.List();
    if (list.Count() == 0)
        return std::nullopt;
    const TSearchTexts& texts = TSearchTexts::Shared();
    const std::string key = KanaToVowels(searchText);
    const TVowelStrings& vowels = words.Vowels();
    std::vector<int> exact, countOnly;
    std::vector<std::pair<int, int>> fuzzy; // agreement count, word index
    for (int i = 0; i < list.Count(); ++i) {
        const std::string_view v = vowels[i];
        if (v == key) {
            exact.push_back(i);
        } else if (v.size() == key.size()) {
            const int agreement = MatchCount(v, key);
            if (agreement == 0)
                countOnly.push_back(i);
            else
                fuzzy.emplace_back(agreement, i);
        }
    }
    // Best first; among equals the later word first.
    std::sort(fuzzy.begin(), fuzzy.end(), std::greater<>());

    const TTangoList::TColumn names = list.Names();
    size_t fuzzyBytes = 0;
    for (const auto& [agreement, i] : fuzzy)
        fuzzyBytes += names[static_cast<size_t>(i)].size() + CountSuffixBytes;
    TFindLines lines = words.StartLines();
    lines.Reserve(exact.size() + fuzzy.size() + countOnly.size() + 6,
                  NameBytes(list, exact) + fuzzyBytes + NameBytes(list, countOnly) + HeaderBytes);
    lines.AddGroup(list, texts.CountExact, exact, texts.None);
    lines.Add(texts.CountFuzzy);
    for (const auto& [agreement, i] : fuzzy)
        lines.AddWord(i, names[static_cast<size_t>(i)], CountSuffix(agreement));
    if (fuzzy.empty())
        lines.Add(texts.None);
    lines.AddGroup(list, texts.CountOnly, countOnly, texts.None);
    return lines;
}

TFindResult SearchWildcard(const TSearchedList& words, const TSearchQuery& searchText) {
    const TTangoList& list = words.List();
    if (list.Count() == 0)
        return std::nullopt;
    const TSearchTexts& texts = TSearchTexts::Shared();
    // Kana in any form: the byte steps below work on the half-width spelling of both sides. The
    // pattern's ？ is the "?" an input method in hiragana mode types.
    const std::string pattern = ToHalfWidthSearchText(searchText);
    const size_t patternVowelCount = KanaToVowels(pattern).size();
    // Deleting every "?" from the pattern, and the byte under it from a reading, leaves the
    // pattern's other bytes and the reading's bytes at those same places.
    std::string fixedBytes;
    for (char c : pattern)
        if (c != '?')
            fixedBytes += c;
    const std::string fixedVowels = KanaToVowels(fixedBytes);

    std::vector<int> exact, vowelFits;
    std::string halfWidth, readingBytes, letters; // reused for every word
    for (int i = 0; i < list.Count(); ++i) {
        std::string_view reading = list.Kanas()[i];
        if (reading.size() < pattern.size()) // the half-width spelling is never longer
            continue;
        if (HasTwoByteChar(reading)) {
            halfWidth = ToHalfWidthKana(reading);
            reading = halfWidth;
        }
        if (reading.size() != pattern.size())
            continue;
        letters.clear();
        AppendVowels(reading, letters);
        if (letters.size() != patternVowelCount)
            continue;
        readingBytes.clear();
        for (size_t p = 0; p < pattern.size(); ++p)
            if (pattern[p] != '?')
                readingBytes += reading[p];
        if (readingBytes == fixedBytes) {
            exact.push_back(i);
            continue;
        }
        letters.clear();
        AppendVowels(readingBytes, letters);
        if (letters == fixedVowels)
            vowelFits.push_back(i);
    }
    TFindLines lines = words.StartLines();
    lines.Reserve(exact.size() + vowelFits.size() + 4,
                  NameBytes(list, exact) + NameBytes(list, vowelFits) + HeaderBytes);
    lines.AddGroup(list, texts.Wildcard, exact, texts.None);
    if (exact.size() < WildcardLimit)
        lines.AddGroup(list, texts.WildcardVowels, vowelFits, texts.None);
    return lines;
}

TFindResult SearchRhymeStrength(const TSearchedList& words, const TSearchQuery& searchText) {
    const TTangoList& list = words.List();
    if (list.Count() == 0)
        return std::nullopt;
    const TRhymeSoundStrings& sounds = words.RhymeSounds();
    const TTangoList::TColumn names = list.Names();
    const TTangoList::TColumn kanas = list.Kanas();
    const std::span<const TWordTraits> traits = words.Traits();
    const TWordTraits common;
    TRhymeRanking ranking(searchText);
    for (int i = 0; i < list.Count(); ++i) {
        const size_t word = static_cast<size_t>(i);
        ranking.Add(i, sounds.Sounds(word), traits.empty() ? common : traits[word],
                    [&] { return names[word]; }, [&] { return kanas[word]; });
    }
    return std::move(ranking).Lines(words.StartLines());
}

TFindLines ListHinsi(const TTangoList& list, std::string_view hinsi) {
    std::vector<int> labelled;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Hinsis()[i] == hinsi)
            labelled.push_back(i);
    TFindLines lines;
    lines.Reserve(labelled.size(), NameBytes(list, labelled));
    const TTangoList::TColumn names = list.Names();
    for (int i : labelled)
        lines.AddWord(i, names[static_cast<size_t>(i)]);
    return lines;
}
