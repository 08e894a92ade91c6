#include "core/search/Searches.h"

#include "core/search/KanaToVowels.h"
#include "core/search/TVowelStrings.h"
#include "core/words/Cp932Codec.h"
#include "core/words/SjisText.h"
#include "core/words/TWordFileLines.h"
#include "core/words/WordFilePieces.h"
#include "core/words/U_vb.h"
#include "core/words/WordFile.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <utility>

namespace {

// The result list's own texts. The blanks differ from search to search, trailing ones included,
// and every one is kept byte for byte.
struct TSearchTexts {
    static std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

    const std::string VowelExact = Sjis("---- ... 完全一致 ... ---");
    const std::string VowelPrefix = Sjis("---- ... 前方一致 ... ---");
    const std::string VowelSimilar = Sjis("---- ... 似た単語 ... ---");
    const std::string VowelNone = Sjis("-    なし ");
    const std::string VowelPrefixNone = Sjis("-   なし ");
    const std::string General = Sjis("---- ... 一般検索 ... ----");
    const std::string GeneralNone = Sjis("-    なし");
    const std::string EndExact = Sjis("---- ... 後方完全一致 ... ----");
    const std::string EndFuzzy = Sjis("---- ... 曖昧後方検索 ... ----");
    const std::string CountExact = Sjis("---- ... 母音数完全一致 ... ----");
    const std::string CountFuzzy = Sjis("---- ... 曖昧母音一致 ... ----");
    const std::string CountOnly = Sjis("---- ... 文字数のみの一致 ... ----");
    const std::string Wildcard = Sjis("---- ？検索 ----");
    const std::string WildcardVowels = Sjis("---- 母音曖昧検索 ----");
    const std::string None = Sjis("-  なし");
};

const TSearchTexts& Texts() {
    static const TSearchTexts texts;
    return texts;
}

// With 30 exact fits the list is long enough; the vowel fits would only bury them.
constexpr size_t WildcardLimit = 30;

// The first place in [from, end) where `text` (not empty) starts, or null. Sixteen places at a
// time are tested for the text's first and last byte; only where both fit are the bytes
// compared. A two-byte kana is thus found without a call per candidate byte.
const char* FindBytes(const char* from, const char* end, std::string_view text) {
    const size_t size = text.size();
    if (static_cast<size_t>(end - from) < size)
        return nullptr;
    const char* const last = end - size; // the last place the text can start
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(text.front());
    const __m128i final = _mm_set1_epi8(text.back());
    for (; last - from >= 15; from += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 1));
        for (unsigned fits = static_cast<unsigned>(_mm_movemask_epi8(
                 _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, final))));
             fits != 0; fits &= fits - 1) {
            const char* candidate = from + __builtin_ctz(fits);
            if (std::memcmp(candidate, text.data(), size) == 0)
                return candidate;
        }
    }
#endif
    for (; from <= last; ++from)
        if (*from == text.front() && std::memcmp(from, text.data(), size) == 0)
            return from;
    return nullptr;
}

// Whether places in a field start a character, asked in order for the places in each field: the
// field's characters are walked once, however many places are asked about.
class TCharStartWalk {
public:
    bool StartsChar(std::string_view field, size_t offset) {
        if (field.data() != FField) {
            FField = field.data();
            FBoundary = 0;
        }
        while (FBoundary < offset)
            FBoundary += SjisCharLength(field, FBoundary);
        return FBoundary == offset;
    }

private:
    const char* FField = nullptr; // the field whose characters have been walked
    size_t FBoundary = 0;         // a character start in it at or before every place so far
};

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

// The bytes of the names of the words `indexes`, so the lines' texts are reserved at once.
size_t NameBytes(const TTangoList& list, const std::vector<int>& indexes) {
    const TTangoList::TColumn names = list.Names();
    size_t bytes = 0;
    for (int index : indexes)
        bytes += names[static_cast<size_t>(index)].size();
    return bytes;
}

// Room for a few header and none lines besides the words' texts.
constexpr size_t HeaderBytes = 256;

size_t NameBytes(const std::vector<TFoundWord>& words) {
    size_t bytes = 0;
    for (const TFoundWord& word : words)
        bytes += word.Name.size();
    return bytes;
}

// The end-rhyme search over any words: each word's vowels and the key's are compared aligned at
// their ends, over the shorter one's length, and the word joins its group.
class TEndRhymeGroups {
public:
    explicit TEndRhymeGroups(std::string_view searchText)
        : FKey(KanaToVowels(searchText)), FThreshold(EndRhymeThreshold(static_cast<int>(FKey.size()))) {}

    // Each group may hold every word (a short key); room for that costs no memory until it is
    // used, while growing would copy and fault in the groups again and again.
    void Reserve(size_t words) {
        FExact.reserve(words);
        FFuzzy.reserve(words);
    }

    // `nameOf()` gives the word's name; it is asked only for a word that joins a group.
    template <typename NameOf>
    void Add(int index, std::string_view vowels, NameOf&& nameOf) {
        const size_t m = std::min(vowels.size(), FKey.size());
        const char* wordTail = vowels.data() + (vowels.size() - m);
        const char* keyTail = FKey.data() + (FKey.size() - m);
        // The tails are equal when they agree in every place: one count, no call per word.
        size_t agreement = 0;
        for (size_t p = 0; p < m; ++p)
            agreement += wordTail[p] == keyTail[p];
        if (agreement == m)
            FExact.push_back({index, nameOf()});
        else if (static_cast<int>(agreement) >= FThreshold)
            FFuzzy.push_back({index, nameOf()});
    }

    // The words of `later`, numbered on from `firstIndex`, after these.
    void Append(TEndRhymeGroups&& later, int firstIndex) {
        for (auto [group, more] : {std::pair{&FExact, &later.FExact}, {&FFuzzy, &later.FFuzzy}}) {
            if (group->empty() && firstIndex == 0) {
                *group = std::move(*more);
                continue;
            }
            for (const TFoundWord& word : *more)
                group->push_back({firstIndex + word.Index, word.Name});
        }
    }

    TFindLines Lines() const {
        const TSearchTexts& texts = Texts();
        TFindLines lines;
        lines.Reserve(FExact.size() + FFuzzy.size() + 4,
                      NameBytes(FExact) + NameBytes(FFuzzy) + HeaderBytes);
        lines.AddGroup(texts.EndExact, FExact, texts.None);
        lines.AddGroup(texts.EndFuzzy, FFuzzy, texts.None);
        return lines;
    }

private:
    const std::string FKey;
    const int FThreshold;
    std::vector<TFoundWord> FExact, FFuzzy;
};

// WordsHoldingText over one word file's bytes, for the words numbered from `firstIndex`: the
// text is searched in the file as a whole, and only where it is found are the lines around it
// read. Returns the number of words in the file.
int FindTextInWordFile(std::string_view fileBytes, std::string_view text, int firstIndex,
                       std::vector<TFoundWord>& found) {
    TWordFileLines lines(fileBytes);
    // One or two lines left over make one more word, as ForEachWord reads them.
    const int words = static_cast<int>((lines.Count() + 2) / 3);
    // No field holds a line break, and a hit holding one would lie across two fields.
    if (text.empty() || text.find_first_of("\r\n") != std::string_view::npos)
        return words;
    const std::string_view bytes = lines.Text();
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    TCharStartWalk charStarts;
    const char* from = begin;
    while (const char* hit = FindBytes(from, end, text)) {
        from = hit + 1;
        const size_t at = static_cast<size_t>(hit - begin);
        const TWordFileLines::TLine line = lines.LineAt(at);
        const size_t lineIndex = lines.IndexOf(line);
        if (!charStarts.StartsChar(lines.View(line), at - line.Start))
            continue;
        TWordFileLines::TLine name = line;
        for (size_t field = lineIndex % 3; field > 0; --field)
            name = lines.LineBefore(name);
        found.push_back({firstIndex + static_cast<int>(lineIndex / 3), lines.View(name)});
        from = begin + line.End; // listed once, however many hits
    }
    return words;
}

} // namespace

int SimilarThreshold(int keyLength) {
    if (keyLength <= 2)
        return keyLength;
    if (keyLength == 3)
        return 2;
    return keyLength / 2;
}

int EndRhymeThreshold(int keyLength) {
    return keyLength <= 4 ? keyLength - 1 : keyLength / 2;
}

TFindResult RunSearch(int findComboIndex, const TTangoList& list, std::string_view searchText) {
    switch (findComboIndex) {
    case fmVowels:
        return SearchVowels(list, searchText);
    case fmGeneral:
        return SearchGeneral(list, searchText);
    case fmEndVowels:
        return SearchEndVowels(list, searchText);
    case fmVowelCount:
        return SearchVowelCount(list, searchText);
    case fmWildcard:
        return SearchWildcard(list, searchText);
    default:
        return std::nullopt;
    }
}

TFindResult SearchVowels(const TTangoList& list, std::string_view searchText) {
    // Unlike the other searches this one empties the list even when there is nothing to search.
    if (list.Count() == 0)
        return TFindLines();
    const TSearchTexts& texts = Texts();
    const std::string keyLetters = KanaToVowels(searchText);
    const std::string_view key = keyLetters;
    const int threshold = SimilarThreshold(static_cast<int>(key.size()));
    const TVowelStrings& vowels = TVowelStrings::Of(list);
    // The groups overlap, so a word's tests are made once and each group keeps its own list.
    // Each may hold every word (a short key); room for that costs no memory until it is used,
    // while growing would copy and fault in the lists again and again.
    std::vector<int> exact, prefix, similar;
    for (std::vector<int>* group : {&exact, &prefix, &similar})
        group->reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const std::string_view v = vowels[i];
        if (v == key)
            exact.push_back(i);
        // Agreement up to the end of the shorter of the two: an empty string agrees with all.
        const size_t m = std::min(v.size(), key.size());
        if (v.substr(0, m) == key.substr(0, m))
            prefix.push_back(i);
        if (MatchCount(v, key) >= threshold)
            similar.push_back(i);
    }
    // A key with few letters finds every word both ways: the similar group then repeats the
    // prefix group, and is copied from it as a block.
    const bool similarRepeatsPrefix = !prefix.empty() && similar == prefix;
    const size_t prefixBytes = NameBytes(list, prefix);
    TFindLines lines;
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

TFindResult SearchGeneral(const TTangoList& list, std::string_view searchText) {
    if (list.Count() == 0)
        return std::nullopt;
    // A word is listed once for every field the text is found in, always by its name.
    const std::vector<int> found = WordsHoldingText(list, searchText);
    TFindLines lines;
    lines.Reserve(found.size() + 2, NameBytes(list, found) + HeaderBytes);
    lines.AddGroup(list, Texts().General, found, Texts().GeneralNone);
    return lines;
}

TFindResult SearchGeneralInFiles(const std::vector<std::string_view>& files,
                                 std::string_view searchText) {
    std::vector<TFoundWord> found;
    int words = 0;
    for (std::string_view file : files)
        words += FindTextInWordFile(file, searchText, words, found);
    if (words == 0)
        return std::nullopt;
    TFindLines lines;
    lines.Reserve(found.size() + 2, NameBytes(found) + HeaderBytes);
    lines.AddGroup(Texts().General, found, Texts().GeneralNone);
    return lines;
}

TFindResult SearchEndVowels(const TTangoList& list, std::string_view searchText) {
    if (list.Count() == 0)
        return std::nullopt;
    const TVowelStrings& vowels = TVowelStrings::Of(list);
    const TTangoList::TColumn names = list.Names();
    TEndRhymeGroups groups(searchText);
    groups.Reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        groups.Add(i, vowels[static_cast<size_t>(i)], [&] { return names[static_cast<size_t>(i)]; });
    return groups.Lines();
}

TFindResult SearchEndVowelsInFiles(const std::vector<std::string_view>& files,
                                   std::string_view searchText) {
    // Transcribing two million readings is most of the work: each processor takes a piece of
    // every file, and the pieces' groups are joined in order.
    const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const auto searchPiece = [searchText](TWordFilePiece piece) {
        TEndRhymeGroups groups(searchText);
        std::string vowels; // room for the letters of the longest reading so far
        int index = piece.FirstWord;
        ForEachWord(piece.Text, [&](std::string_view name, std::string_view reading,
                                    std::string_view) __attribute__((always_inline)) {
            if (vowels.size() < reading.size())
                vowels.resize(reading.size());
            const char* end = WriteVowels(reading, vowels.data());
            groups.Add(index++, {vowels.data(), static_cast<size_t>(end - vowels.data())},
                       [&] { return name; });
        });
        return std::make_pair(std::move(groups), index);
    };
    TEndRhymeGroups groups(searchText);
    int words = 0; // in the files before
    for (std::string_view file : files) {
        // The first piece is this thread's own; a file of one piece starts no other. Starting a
        // thread costs as much as searching a few thousand words, so a small file stays whole.
        constexpr size_t bytesPerPiece = 1 << 20;
        const std::vector<TWordFilePiece> filePieces =
            WordFilePieces(file, std::min(processors, 1 + file.size() / bytesPerPiece));
        std::vector<std::future<std::pair<TEndRhymeGroups, int>>> searches;
        for (size_t piece = 1; piece < filePieces.size(); ++piece)
            searches.push_back(std::async(std::launch::async, searchPiece, filePieces[piece]));
        auto [firstGroups, fileWords] = searchPiece(filePieces.front());
        groups.Append(std::move(firstGroups), words);
        for (auto& search : searches) {
            auto [pieceGroups, pieceEnd] = search.get();
            groups.Append(std::move(pieceGroups), words);
            fileWords = pieceEnd;
        }
        words += fileWords;
    }
    if (words == 0)
        return std::nullopt;
    return groups.Lines();
}

TFindResult SearchVowelCount(const TTangoList& list, std::string_view searchText) {
    if (list.Count() == 0)
        return std::nullopt;
    const TSearchTexts& texts = Texts();
    const std::string key = KanaToVowels(searchText);
    const TVowelStrings& vowels = TVowelStrings::Of(list);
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
    TFindLines lines;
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

TFindResult SearchWildcard(const TTangoList& list, std::string_view searchText) {
    if (list.Count() == 0)
        return std::nullopt;
    const TSearchTexts& texts = Texts();
    // Kana in any form: the byte steps below work on the half-width spelling of both sides.
    const std::string pattern = ToHalfWidthKana(searchText);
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
    TFindLines lines;
    lines.Reserve(exact.size() + vowelFits.size() + 4,
                  NameBytes(list, exact) + NameBytes(list, vowelFits) + HeaderBytes);
    lines.AddGroup(list, texts.Wildcard, exact, texts.None);
    if (exact.size() < WildcardLimit)
        lines.AddGroup(list, texts.WildcardVowels, vowelFits, texts.None);
    return lines;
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
