#pragma once
// The kinds of source lopkin-import reads, recognised by content rather than by name, and what
// every reader of a source needs.

#include "cli/TProgress.h"
#include "cli/TWordCollector.h"

#include <filesystem>
#include <ostream>
#include <string_view>

enum TSourceKind { skEmpty, skIpaCsv, skWordFile, skText };

// skIpaCsv: the first line has the IPA dictionary's columns (surface, two ids and a cost, four
// parts of speech, conjugation type and form, base form, reading, pronunciation).
// skWordFile: Shift-JIS lines in threes whose third lines are the program's own labels.
// skText: anything else.
TSourceKind DetectSourceKind(std::string_view bytes);

// The program's label for a dictionary's part of speech (UTF-8): 名詞, 動詞 and 形容詞 keep
// theirs (CP932); anything else gives an empty view.
std::string_view WordLabelOf(std::string_view posUtf8);

// Strict UTF-8: no overlong forms, surrogates or cut sequences.
bool IsUtf8(std::string_view bytes);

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
