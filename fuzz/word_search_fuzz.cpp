// Feeds arbitrary bytes to the word-file reader and the searches: a search text and a word file,
// read through the real file path (the CP932 decoding, the line splitting), then every search
// mode and the part-of-speech listing over the words read, and the searches made over the
// file's bytes themselves. Nothing may crash, hang or leak, and what comes out must keep the
// shapes the window relies on.
#include "FuzzSupport.h"
#include "core/search/KanaToVowels.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"
#include "core/search/TFindLines.h"
#include "core/text/Cp932Codec.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Only the letters of the transcription.
bool IsVowelString(std::string_view vowels) {
    return vowels.find_first_not_of("aiueotn?") == std::string_view::npos;
}

// A word file of these bytes, read as the window and lopkin-search read one.
TTangoList ReadWordFile(std::string_view bytes) {
    TTangoList list;
    AppendWordFile(list, MemoryFile(0, bytes));
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(64);
    const std::string file = input.ConsumeRemainingBytesAsString();

    // Decoding never fails: damaged bytes become U+FFFD. Every other character it gives has a
    // CP932 form to go back to, so a name that loads can be registered again as it reads.
    const std::string utf8 = Cp932ToUtf8(file);
    const TCp932Encoding back = Utf8ToCp932(utf8);
    if (utf8.find("\uFFFD") == std::string::npos) {
        Check(back.Ok());
        Check(Cp932ToUtf8(back.Bytes) == utf8);
    }

    const TTangoList list = ReadWordFile(file);
    // A field is one line: no line break or NUL survives the splitting.
    for (const TTangoList::TColumn& fields : {list.Names(), list.Kanas(), list.Hinsis()})
        for (std::string_view field : fields)
            Check(field.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

    Check(IsVowelString(KanaToVowels(text)));
    for (std::string_view kana : list.Kanas())
        Check(IsVowelString(KanaToVowels(kana)));

    // Every line names a word of the list or is a header or none line, and the word a line
    // names is the one its text names.
    const auto checkLines = [&](const TFindLines& lines) {
        for (size_t row = 0; row < lines.size(); ++row) {
            const std::string line = lines.Line(row);
            const std::optional<int> index = FindLineIndex(line);
            Check(lines.Index(row) == index);
            if (!line.empty() && line[0] == '-')
                continue;
            Check(index && *index >= 0 && *index < list.Count());
        }
    };
    for (const TSearchMode& mode : SearchModes())
        if (const TFindResult lines = RunSearch(mode.Mode, list, text))
            checkLines(*lines);
    checkLines(ListHinsi(list, text));

    // The searches made straight over the file's bytes give the very lines of the list's.
    const std::vector<std::string_view> files = {file};
    for (const TSearchMode& mode : SearchModes())
        if (mode.SearchInFiles)
            Check(mode.SearchInFiles(files, text) == mode.Search(list, text));
    return 0;
}
