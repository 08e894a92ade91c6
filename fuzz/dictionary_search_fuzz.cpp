// Feeds a notebook and up to three reference dictionaries, each a word file of fuzzed bytes, and
// a search text to Find over all of them, in every search mode. Whatever the bytes, the lines
// must be the notebook's own search, then for each dictionary its header and exactly the lines
// its own search gives alone, in the order the dictionaries were opened; a Find given up before
// some dictionary finds nothing.
#include "FuzzSupport.h"
#include "core/dictionaries/DictionarySearch.h"
#include "core/dictionaries/TDictionary.h"
#include "core/search/SearchModes.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MostDictionaries = 3;

// Rows [first, end) of `lines` read as the lines of `alone`, a search made on its own: none
// when it left the lines as they were.
void CheckSameLines(const TFindLines& lines, size_t first, size_t end, const TFindResult& alone) {
    Check(end - first == (alone ? alone->size() : 0));
    for (size_t row = first; row < end; ++row)
        Check(lines.Line(row) == alone->Line(row - first));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const TFindMode mode = SearchModes()[input.ConsumeIntegralInRange<size_t>(0, SearchModes().size() - 1)].Mode;
    const std::string text = input.ConsumeRandomLengthString(32);
    const int count = input.ConsumeIntegralInRange(0, MostDictionaries);
    // A Find the user gives up before dictionary `stopAt` (none when it is past the last).
    const size_t stopAt = input.ConsumeIntegralInRange<size_t>(0, MostDictionaries);
    TTangoList notebook;
    AppendWordFile(notebook, MemoryFile(0, input.ConsumeRandomLengthString(1024)));
    std::vector<std::unique_ptr<TDictionary>> dictionaries;
    std::vector<const TDictionary*> open;
    for (int d = 0; d < count; ++d) {
        const std::string bytes = d + 1 == count ? input.ConsumeRemainingBytesAsString()
                                                 : input.ConsumeRandomLengthString(1024);
        dictionaries.push_back(std::make_unique<TDictionary>(MemoryFile(1 + d, bytes)));
        open.push_back(dictionaries.back().get());
    }

    size_t asked = 0;
    const TSearchBeside found = SearchBeside(mode, notebook, open, text, [&](size_t searched, size_t all) {
        Check(searched == asked++ && all == open.size());
        return searched < stopAt;
    });
    if (stopAt < open.size()) {
        Check(found.Stopped && !found.Lines && found.Sections.empty() && asked == stopAt + 1);
        return 0;
    }
    Check(!found.Stopped && asked == open.size());
    const TFindResult notebookAlone = RunSearch(mode, notebook, text);
    if (open.empty()) {
        Check(found.Sections.empty());
        Check(found.Lines.has_value() == notebookAlone.has_value());
        if (found.Lines)
            CheckSameLines(*found.Lines, 0, found.Lines->size(), notebookAlone);
        return 0;
    }
    Check(found.Lines.has_value());
    Check(found.Sections.size() == open.size());
    const TFindLines& lines = *found.Lines;
    CheckSameLines(lines, 0, found.Sections[0].HeaderRow, notebookAlone);
    for (size_t s = 0; s < found.Sections.size(); ++s) {
        const TDictionarySection& section = found.Sections[s];
        Check(section.Dictionary == s);
        const TDictionary& dictionary = *open[s];
        Check(lines.Line(section.HeaderRow) == DictionaryHeader(dictionary.Path()));
        const size_t end = s + 1 < found.Sections.size() ? found.Sections[s + 1].HeaderRow : lines.size();
        const TFindResult alone = dictionary.Words().Count() == 0
                                      ? TFindResult()
                                      : RunSearch(mode, dictionary.Searched(), text);
        CheckSameLines(lines, section.HeaderRow + 1, end, alone);
    }
    return 0;
}
