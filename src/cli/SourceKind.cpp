#include "cli/SourceKind.h"

#include "cli/EdictSource.h"
#include "cli/ImportSource.h"
#include "cli/IpaCsvSource.h"
#include "core/text/TextEncoding.h"
#include "core/words/HinsiLabels.h"
#include "core/words/WordFileWalk.h"

#include <algorithm>
#include <vector>

namespace {

// How many records of a word file are looked at to recognise one.
constexpr size_t RecordsLookedAt = 100;

bool IsProgramLabel(std::string_view line) {
    return line.empty() || line == HinsiNasi || line == HinsiMeisi || line == HinsiKeiyousi ||
           line == HinsiDousi;
}

bool LooksLikeWordFile(std::string_view bytes) {
    // Only the start is looked at; a word file's first records say what it is.
    std::vector<std::string_view> lines;
    SplitLines(bytes.substr(0, 64 * 1024), lines);
    const size_t records = std::min(lines.size() / 3, RecordsLookedAt);
    if (records == 0)
        return false;
    bool anyLabel = false;
    for (size_t r = 0; r < records; ++r) {
        if (!IsProgramLabel(lines[3 * r + 2]))
            return false;
        anyLabel = anyLabel || !lines[3 * r + 2].empty();
    }
    return anyLabel;
}

// Looked at in the source's own bytes: the layout is ASCII, which EUC-JP and UTF-8 keep as is.
bool LooksLikeEdict(std::string_view bytes) {
    std::vector<std::string_view> lines;
    SplitLines(bytes, lines);
    // The last line of the start may be cut short: the second is looked at when a third follows.
    const size_t looked = lines.size() >= 3 ? 2 : lines.size();
    return looked > 0 &&
           std::all_of(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(looked),
                       [](std::string_view line) { return ParseEdictLine(line).has_value(); });
}

} // namespace

TSourceKind DetectSourceKind(std::string_view bytes) {
    if (bytes.empty())
        return skEmpty;
    if (!LooksLikeText(bytes))
        return skNotText;
    std::string_view first = bytes.substr(0, bytes.find('\n'));
    if (first.ends_with('\r'))
        first.remove_suffix(1);
    if (LooksLikeIpaCsvLine(first))
        return skIpaCsv;
    if (LooksLikeEdict(bytes))
        return skEdict;
    if (LooksLikeWordFile(bytes))
        return skWordFile;
    return skText;
}
