#include "cli/SourceKind.h"

#include "cli/EdictSource.h"
#include "cli/ImportSource.h"
#include "cli/IpaCsvSource.h"
#include "core/text/Cp932Codec.h"
#include "core/text/TIconv.h"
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

// The most bytes of a text looked at together to tell whether they decode.
constexpr size_t Stretch = 256;

bool DecodesAsText(std::string_view bytes, TIconv& fromEucJp, std::string& converted) {
    // Cp932ToUtf8 shows a byte that is not CP932 as U+FFFD, which CP932 itself cannot hold.
    if (IsUtf8(bytes) || Cp932ToUtf8(bytes).find("\uFFFD") == std::string::npos)
        return true;
    size_t consumed = 0;
    return fromEucJp.Convert(bytes, converted, consumed);
}

// A stretch is cut at fixed places, through a character as often as not: it decodes when it
// does without up to three bytes at either end.
bool StretchDecodes(std::string_view stretch, TIconv& fromEucJp, std::string& converted) {
    for (size_t front = 0; front <= 3; ++front)
        for (size_t back = 0; back <= 3 && front + back < stretch.size(); ++back)
            if (DecodesAsText(stretch.substr(front, stretch.size() - front - back), fromEucJp,
                              converted))
                return true;
    return false;
}

bool LooksLikeText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    TIconv fromEucJp("UTF-8", "EUC-JP-MS");
    std::string converted;
    size_t stretches = 0;
    size_t undecodable = 0;
    // A stretch ends at a line's end too, so that a damaged line of a short file is one of many.
    for (size_t lineStart = 0; lineStart < bytes.size();) {
        const size_t lineEnd = std::min(bytes.find('\n', lineStart), bytes.size());
        for (size_t pos = lineStart; pos < lineEnd; pos += Stretch) {
            ++stretches;
            const std::string_view stretch = bytes.substr(pos, std::min(Stretch, lineEnd - pos));
            undecodable += StretchDecodes(stretch, fromEucJp, converted) ? 0 : 1;
        }
        lineStart = lineEnd + 1;
    }
    // A damaged line or two is a damaged text; mostly bytes that decode in none of the
    // encodings a text may come in, no text at all.
    return undecodable * 2 <= stretches;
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
