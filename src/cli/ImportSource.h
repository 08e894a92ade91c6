#pragma once
// What every reader of a source lopkin-import reads needs.

#include "cli/TProgress.h"
#include "cli/TWordCollector.h"
#include "core/text/TextEncoding.h"

#include <filesystem>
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
