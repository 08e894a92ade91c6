#include "cli/SearchCommand.h"

#include "cli/CommandFiles.h"
#include "cli/TUsageError.h"
#include "cli/VisibleControls.h"
#include "core/base/LopkinErrors.h"
#include "core/dictionaries/DictionarySearch.h"
#include "core/dictionaries/TDictionary.h"
#include "core/files/TFileBytes.h"
#include "core/readings/GuessReading.h"
#include "core/readings/RomajiReading.h"
#include "core/readings/TMecabModel.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"
#include "core/search/SoundSearchText.h"
#include "core/search/TWordFilter.h"
#include "core/search/WithLongColumns.h"
#include "core/text/Cp932Codec.h"
#include "core/words/TTangoList.h"
#include "core/words/WordTraitsFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <thread>

namespace {

TUsageError CannotRead(const std::filesystem::path& file) {
    return TUsageError("cannot read \"" + file.string() + "\"");
}

TTangoList ListOf(std::vector<TFileBytes> files, const std::vector<std::filesystem::path>& paths) {
    TTangoList list;
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            list.AppendFileBytes(std::move(files[i]), paths[i]);
        } catch (const TFileOpenError&) {
            throw CannotRead(paths[i]);
        }
    }
    return list;
}

// The searches that need nothing of a word but one look at it are made over the mapped files
// themselves: two million word records would cost more than the search. The long columns look
// every word up again by its index, so they take a list, and so does a file large enough to
// hold a field a list refuses.
TFileSearch FileSearchOf(const TSearchArguments& arguments,
                         const std::vector<std::string_view>& files) {
    if (arguments.Long || !arguments.Hinsi.empty() || !arguments.Filter.KeepsAll())
        return nullptr;
    for (std::string_view file : files)
        if (file.size() > std::numeric_limits<uint32_t>::max())
            return nullptr;
    return SearchModeAt(arguments.Mode).SearchInFiles;
}

std::string SearchText(const std::string& utf8) {
    TCp932Encoding text = Utf8ToCp932(utf8);
    if (!text.Ok())
        throw TUsageError("TEXT holds \"" + text.Unencodable + "\", which has no Shift-JIS form");
    return std::move(text.Bytes);
}

// The text the search looks for: with its kanji read, or its romaji, in the sound searches.
std::string ReadSearchText(TFindMode mode, const std::string& text, std::ostream& notes) {
    if (std::optional<std::string> reading = SoundSearchReading(mode, text))
        return std::move(*reading);
    if (SearchModeAt(mode).ReadsKanji && IsLatinLettersOnly(text))
        notes << "lopkin-search: TEXT spells no kana as romaji; searched as typed\n";
    if (SearchModeAt(mode).ReadsKanji && HoldsKanji(text)) {
        if (!TMecabModel::Shared())
            notes << "lopkin-search: kanji in TEXT are searched as typed: "
                  << WithVisibleControls(TMecabModel::LoadError()) << '\n';
        else
            notes << "lopkin-search: MeCab cannot read every kanji in TEXT; searched as typed\n";
    }
    return text;
}

// Why a dictionary's companion file that is there is not used, or null.
const char* CompanionProblem(TWordTraitsState state) {
    switch (state) {
    case TWordTraitsState::Damaged:
        return "is damaged";
    case TWordTraitsState::OtherWords:
        return "was made for another word file";
    case TWordTraitsState::Absent:
    case TWordTraitsState::Read:
        break;
    }
    return nullptr;
}

// The search of `arguments` over `list`, whose words have `traits` (or none), with its filters.
TFindResult Search(const TSearchArguments& arguments, const TSearchedList& list,
                   std::span<const TWordTraits> traits, const TCommandText& text) {
    const TSearchQuery query(text.Compared, text.Typed);
    if (arguments.Filter.KeepsAll())
        return RunSearch(arguments.Mode, list, query);
    return RunFilteredSearch(arguments.Mode, list.List(), traits, query, arguments.Filter);
}

// The lines of the search or listing over the mapped `files`: they may point into the files'
// bytes, so the files must outlive them.
TFindLines SearchFiles(const TSearchArguments& arguments, const TCommandText& text,
                       std::vector<TFileBytes>& files) {
    std::vector<std::string_view> views;
    for (const TFileBytes& file : files)
        views.push_back(file.View());
    if (const TFileSearch search = FileSearchOf(arguments, views)) {
        TFindResult result = search(views, {text.Compared, text.Typed});
        return result ? std::move(*result) : TFindLines();
    }
    const TTangoList list = ListOf(std::move(files), arguments.Files);
    TFindLines lines;
    if (!arguments.Hinsi.empty()) {
        lines = ListHinsi(list, arguments.Hinsi);
    } else if (TFindResult result = Search(arguments, list, {}, text)) {
        lines = std::move(*result);
    }
    // A list left untouched and a list emptied both show nothing new.
    if (arguments.Long)
        return WithLongColumns(list, lines);
    return lines;
}

} // namespace

std::vector<TFileBytes> MapWordFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<TFileBytes> mapped;
    for (const std::filesystem::path& file : files) {
        // The word list passes over missing files in silence, as the window does; here a
        // missing file is a mistake in the command.
        CheckRegularFile(file);
        try {
            // Mapped, not read: the run ends before anyone could want the file saved, and a
            // two-million-word file read into fresh memory costs more than the search.
            mapped.push_back(TFileBytes::Map(file));
        } catch (const TFileOpenError&) {
            throw CannotRead(file);
        }
    }
    return mapped;
}

TCommandText ReadCommandText(const TSearchArguments& arguments, std::ostream& notes) {
    if (!arguments.Hinsi.empty())
        return {};
    std::string typed = SearchText(arguments.Text);
    std::string compared = ReadSearchText(arguments.Mode, typed, notes);
    return {std::move(typed), std::move(compared)};
}

bool RunSearchCommand(const TSearchArguments& arguments, const TCommandText& text,
                      std::vector<TFileBytes> files, bool visibleControls, std::FILE* out) {
    return PrintLines(SearchFiles(arguments, text, files), arguments.Sjis, visibleControls, out);
}

std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dictionaryFile,
                                            std::ostream& notes) {
    CheckRegularFile(dictionaryFile);
    std::unique_ptr<TDictionary> dictionary;
    try {
        dictionary = std::make_unique<TDictionary>(dictionaryFile, TTranscribed::OnSearch);
    } catch (const TFileOpenError&) {
        throw CannotRead(dictionaryFile);
    }
    // The dictionary still searches as one without its companion: worth a note, not a failure.
    if (const char* problem = CompanionProblem(dictionary->TraitsState()))
        notes << "lopkin-search: \"" << WithVisibleControls(WordTraitsPath(dictionaryFile).string())
              << "\" " << problem << "; the dictionary is searched without it\n";
    return dictionary;
}

bool RunDictionarySearch(const TSearchArguments& arguments, const TCommandText& text,
                         const TDictionary& dictionary, bool visibleControls, std::FILE* out) {
    TFindLines header;
    header.Add(DictionaryHeader(dictionary.Path()));
    if (!PrintLines(header, arguments.Sjis, visibleControls, out))
        return false;
    // An empty dictionary shows its header alone, as the window shows it.
    TFindResult found;
    if (dictionary.Words().Count() > 0)
        found = Search(arguments, dictionary.Searched(), dictionary.Traits(), text);
    if (!found)
        return true;
    const TFindLines lines =
        arguments.Long ? WithLongColumns(dictionary.Words(), *found) : std::move(*found);
    return PrintLines(lines, arguments.Sjis, visibleControls, out);
}

namespace {

// Rows [first, end) as they are printed, each followed by LF, in place of what `printed` held.
void PrintRows(const TFindLines& lines, size_t first, size_t end, bool sjis, bool visibleControls,
               std::string& printed) {
    printed.clear();
    if (!visibleControls) {
        lines.AppendRows(first, end, sjis, printed);
        return;
    }
    std::string line;
    for (size_t row = first; row < end; ++row) {
        // Line by line: a name cut inside a character must not swallow the line break.
        line.clear();
        if (sjis)
            lines.AppendLine(row, line);
        else
            lines.AppendLineAsUtf8(row, line);
        AppendWithVisibleControls(line, printed);
        printed += '\n';
    }
}

} // namespace

bool PrintLines(const TFindLines& lines, bool sjis, bool visibleControls, std::FILE* out) {
    // Lists run to millions of lines, and decoding them takes as long as the search: a batch of
    // rows at a time is shared among the processors, and the shares are written in order. A
    // batch is small enough that the text waiting to be written stays a few megabytes.
    const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    constexpr size_t shareRows = 32 * 1024;
    // Each share's text is written into the same memory batch after batch: fresh memory, and
    // growing a string a batch at a time, would cost more than the writing.
    std::vector<std::string> printed(processors);
    const auto write = [out](const std::string& text) {
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
    };
    for (size_t batch = 0; batch < lines.size(); batch += processors * shareRows) {
        // The first share is this thread's own; a short list starts no other.
        std::vector<std::future<void>> shares;
        for (size_t share = 1; share < processors && batch + share * shareRows < lines.size();
             ++share) {
            const size_t first = batch + share * shareRows;
            shares.push_back(std::async(std::launch::async, PrintRows, std::cref(lines), first,
                                        std::min(first + shareRows, lines.size()), sjis,
                                        visibleControls, std::ref(printed[share])));
        }
        PrintRows(lines, batch, std::min(batch + shareRows, lines.size()), sjis, visibleControls,
                  printed.front());
        if (!write(printed.front()))
            return false;
        for (size_t share = 0; share < shares.size(); ++share) {
            shares[share].get();
            if (!write(printed[share + 1]))
                return false;
        }
    }
    return std::fflush(out) == 0;
}
