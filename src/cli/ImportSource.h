#pragma once
// What every reader of a source lopkin-import reads needs.

#include "cli/TProgress.h"
#include "cli/TWordCollector.h"
#include "core/text/TextEncoding.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

// The program's label for a dictionary's part of speech (UTF-8): 名詞, 動詞 and 形容詞 keep
// theirs (CP932); anything else gives an empty view.
std::string_view WordLabelOf(std::string_view posUtf8);

struct TImportSource {
    const std::filesystem::path& Path;
    std::string_view Bytes;
    TWordCollector& Words;
    TImportCounts& Counts;
    TProgress& Progress;
    std::ostream& Messages; // damaged lines, one line each

    // "FILE:LINE: damaged line (why); left out"
    void ReportDamage(size_t lineNumber, std::string_view why);
};

// Hands every line of a dictionary source (IPA CSV, EDICT) but empty ones to
// `onLine(lineNumber, utf8Line)`, without its line break, and moves the progress on. Debian's
// dictionaries are EUC-JP, others UTF-8. A damaged line must cost that line only, so a file is
// taken in the encoding more of its lines decode in (a tie goes to EUC-JP, Debian's), and a line
// that does not decode in it is reported damaged.
void ForEachDictionaryLine(TImportSource& source,
                           const std::function<void(size_t, std::string_view)>& onLine);
