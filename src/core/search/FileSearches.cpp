#include "core/search/FileSearches.h"

#include "core/search/ByteSearch.h"
#include "core/search/KanaToVowels.h"
#include "core/search/RhymeScore.h"
#include "core/search/TCharStartWalk.h"
#include "core/search/TEndRhymeGroups.h"
#include "core/search/TRhymeRanking.h"
#include "core/search/TSearchTexts.h"
#include "core/search/TVowelGroups.h"
#include "core/words/TWordFileLines.h"
#include "core/words/WordFilePieces.h"
#include "core/words/WordFileWalk.h"

#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

// The list search's general scan over one word file's bytes, for the words numbered from
// `firstIndex`: the text is searched in the file as a whole, and only where it is found are the
// lines around it read. Returns the number of words in the file.
int FindTextInWordFile(std::string_view fileBytes, std::string_view text, int firstIndex,
                       TFoundWords& found) {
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

// Every word of the files, each file cut into pieces searched by every processor at once:
// `searchPiece(results, piece)` adds the words of a piece to `results` (a TEndRhymeGroups or
// TRhymeRanking of the text) and returns the number the word after the piece would have; the
// pieces' results are joined in order. None when the files hold no word.
template <typename Results, typename SearchPiece>
std::optional<Results> SearchEveryWord(const std::vector<std::string_view>& files,
                                       const TSearchQuery& searchText, SearchPiece searchPiece) {
    const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const auto search = [&](TWordFilePiece piece) {
        Results results(searchText);
        const int end = searchPiece(results, piece);
        return std::make_pair(std::move(results), end);
    };
    Results results(searchText);
    int words = 0; // in the files before
    for (std::string_view file : files) {
        // The first piece is this thread's own; a file of one piece starts no other. Starting a
        // thread costs as much as searching a few thousand words, so a small file stays whole.
        constexpr size_t bytesPerPiece = 1 << 20;
        const std::vector<TWordFilePiece> filePieces =
            WordFilePieces(file, std::min(processors, 1 + file.size() / bytesPerPiece));
        std::vector<std::future<std::pair<Results, int>>> searches;
        for (size_t piece = 1; piece < filePieces.size(); ++piece)
            searches.push_back(std::async(std::launch::async, search, filePieces[piece]));
        auto [firstResults, fileWords] = search(filePieces.front());
        results.Append(std::move(firstResults), words);
        for (auto& later : searches) {
            auto [pieceResults, pieceEnd] = later.get();
            results.Append(std::move(pieceResults), words);
            fileWords = pieceEnd;
        }
        words += fileWords;
    }
    if (words == 0)
        return std::nullopt;
    return results;
}

// The groups (TVowelGroups, TEndRhymeGroups) of a search that compares the vowels of every word
// of the files with the text's. Transcribing two million readings is most of its work.
template <typename Groups>
std::optional<Groups> GroupByVowels(const std::vector<std::string_view>& files,
                                    const TSearchQuery& searchText) {
    return SearchEveryWord<Groups>(files, searchText, [](Groups& groups, TWordFilePiece piece) {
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
        return index;
    });
}

} // namespace

TFindResult SearchGeneralInFiles(const std::vector<std::string_view>& files,
                                 const TSearchQuery& searchText) {
    TFoundWords found;
    int words = 0;
    for (std::string_view file : files)
        words += FindTextInWordFile(file, searchText, words, found);
    if (words == 0)
        return std::nullopt;
    const TSearchTexts& texts = TSearchTexts::Shared();
    TFindLines lines;
    lines.AddGroupPointingInto(texts.General, std::move(found), texts.GeneralNone);
    return lines;
}

TFindResult SearchVowelsInFiles(const std::vector<std::string_view>& files,
                                const TSearchQuery& searchText) {
    std::optional<TVowelGroups> groups = GroupByVowels<TVowelGroups>(files, searchText);
    // Unlike the other searches this one empties the list even when there is nothing to search.
    if (!groups)
        return TFindLines();
    return std::move(*groups).LinesPointingIntoNames();
}

TFindResult SearchEndVowelsInFiles(const std::vector<std::string_view>& files,
                                   const TSearchQuery& searchText) {
    std::optional<TEndRhymeGroups> groups = GroupByVowels<TEndRhymeGroups>(files, searchText);
    if (!groups)
        return std::nullopt;
    return std::move(*groups).LinesPointingIntoNames();
}

TFindResult SearchRhymeStrengthInFiles(const std::vector<std::string_view>& files,
                                       const TSearchQuery& searchText) {
    std::optional<TRhymeRanking> ranking = SearchEveryWord<TRhymeRanking>(
        files, searchText, [](TRhymeRanking& ranking, TWordFilePiece piece) {
            TRhymeSounds sounds; // one reading's, its memory kept from word to word
            int index = piece.FirstWord;
            ForEachWord(piece.Text, [&](std::string_view name, std::string_view reading,
                                        std::string_view) __attribute__((always_inline)) {
                if (ranking.MayRhyme(reading)) {
                    RhymeSoundsOf(reading, sounds);
                    // A word file has no traits: its words are all common.
                    ranking.Add(index, sounds.Sounds, TWordTraits(), [&] { return name; },
                                [&] { return reading; });
                }
                ++index;
            });
            return index;
        });
    if (!ranking)
        return std::nullopt;
    return std::move(*ranking).Lines();
}
