// Feeds a search text, a word file and the words' traits (kind and commonness, as a dictionary
// carries them) to the rhyme-strength search through the window's own entry, RunSearch. Whatever
// the bytes, the search must name each rhyming word once, the same words whether the list keeps
// its own transcriptions or not and whatever traits the words carry, and a word's line must read
// the same wherever the order puts it.
#include "FuzzSupport.h"
#include "core/search/SearchModes.h"
#include "core/search/TListTranscriptions.h"
#include "core/words/TTangoList.h"
#include "core/words/TWordTraits.h"
#include "core/words/WordFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// The lines of the words found, by word: every result line names a word of the list, once.
std::map<int, std::string> LinesByWord(const TFindResult& found, int wordCount) {
    std::map<int, std::string> byWord;
    if (!found)
        return byWord;
    for (size_t row = 0; row < found->size(); ++row) {
        const std::string line = found->Line(row);
        const std::optional<int> index = FindLineIndex(line);
        if (!index)
            continue;
        Check(*index >= 0 && *index < wordCount);
        Check(byWord.emplace(*index, line).second);
    }
    return byWord;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(64);
    const std::vector<uint8_t> traitBytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegral<uint8_t>());
    TTangoList list;
    AppendWordFile(list, MemoryFile(0, input.ConsumeRemainingBytesAsString()));

    std::vector<TWordTraits> traits(static_cast<size_t>(list.Count()));
    for (size_t word = 0; word < traits.size() && word < traitBytes.size(); ++word) {
        traits[word].Class = static_cast<TWordClass>(traitBytes[word] % 3);
        traits[word].Commonness = static_cast<TCommonness>(traitBytes[word] / 3 % 3);
    }
    const TListTranscriptions kept(list);

    const TFindResult plain = RunSearch(fmRhyme, list, text);
    const TFindResult keeping = RunSearch(fmRhyme, TSearchedList(list, kept), text);
    const TFindResult withTraits = RunSearch(fmRhyme, TSearchedList(list, kept, traits), text);

    Check(plain.has_value() == keeping.has_value());
    if (plain) {
        Check(plain->size() == keeping->size());
        for (size_t row = 0; row < plain->size(); ++row)
            Check(plain->Line(row) == keeping->Line(row));
    }
    // Traits change the order alone: the same words, each with the same line.
    Check(LinesByWord(withTraits, list.Count()) == LinesByWord(plain, list.Count()));
    return 0;
}
