// Feeds arbitrary bytes to the log's RTF reader: it must neither crash, hang nor leak on
// damaged files, whatever their nesting or control words.
#include "core/log/TRtfReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TRichText text =
        TRtfReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every paragraph must be well formed: no empty runs for the window to apply.
    for (const TRichParagraph& paragraph : text.Paragraphs)
        for (const TRichRun& run : paragraph.Runs)
            if (run.Text.empty())
                __builtin_trap();
    return 0;
}
