/*
 * Feeds dictionary sources to their readers line by line as UTF-8, and gives those readers a
 * shared way to report damaged lines and to map parts of speech to labels. ForEachDictionaryLine
 * first has DecideEncoding settle one encoding for the whole file. If the file decodes whole, its
 * lines are passed on unchecked; otherwise each is tested or converted by itself, and a failing
 * one is reported and skipped.
 */
#include "cli/ImportSource.h"

#include "cli/VisibleControls.h"
#include "core/text/TIconv.h"
#include "core/words/HinsiLabels.h"

#include <algorithm>

namespace {

// How many lines of `bytes` `damaged` finds damaged.
template <typename TDamaged> size_t DamagedLines(std::string_view bytes, TDamaged damaged) {
    size_t count = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', pos), bytes.size());
        count += damaged(bytes.substr(pos, end - pos)) ? 1 : 0;
        // After a last line without a break this is one past the size, which still ends the loop.
        pos = end + 1;
    }
    return count;
}

struct TDictionaryEncoding {
    bool Utf8;
    bool Whole; // the whole file decodes: no line needs a look of its own
};

// `converted` gets the whole file in UTF-8 when it is EUC-JP that converts whole.
TDictionaryEncoding DecideEncoding(std::string_view bytes, TIconv& fromEucJp,
                                   std::string& converted) {
    const size_t notUtf8 = DamagedLines(bytes, [](std::string_view line) { return !IsUtf8(line); });
    if (notUtf8 == 0)
        return {true, true};
    size_t consumed = 0;
    if (fromEucJp.Convert(bytes, converted, consumed))
        return {false, true};
    converted.clear();
    std::string lineUtf8;
    const size_t notEucJp = DamagedLines(bytes, [&](std::string_view line) {
        size_t used = 0;
        return !fromEucJp.Convert(line, lineUtf8, used);
    });
    // With 5 lines that are not UTF-8 and 2 that are not EUC-JP, 5 < 2 is false and the file is
    // read as EUC-JP.
    return {notUtf8 < notEucJp, false};
}

} // namespace

std::string_view WordLabelOf(std::string_view posUtf8) {
    if (posUtf8 == "名詞")
        return HinsiMeisi;
    if (posUtf8 == "動詞")
        return HinsiDousi;
    if (posUtf8 == "形容詞")
        return HinsiKeiyousi;
    return {};
}

void TImportSource::ReportDamage(size_t lineNumber, std::string_view why) {
    ++Counts.Damaged;
    Messages << "lopkin-import: " << WithVisibleControls(Path.string()) << ':' << lineNumber
             << ": damaged line (" << why << "); left out\n";
}

void ForEachDictionaryLine(TImportSource& source,
                           const std::function<void(size_t, std::string_view)>& onLine) {
    // "-MS" spells the few symbols that differ (the wave dash, say) as CP932 does.
    TIconv fromEucJp("UTF-8", "EUC-JP-MS");
    std::string converted;
    const TDictionaryEncoding encoding = DecideEncoding(source.Bytes, fromEucJp, converted);
    const bool utf8 = encoding.Utf8;
    const bool whole = encoding.Whole;
    const std::string_view text = whole && !utf8 ? std::string_view(converted) : source.Bytes;
    std::string lineUtf8;
    size_t lineNumber = 0;
    size_t advanced = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before the empty and damaged lines are skipped, so the numbers in messages match
        // the lines of the file.
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (!whole) {
            size_t consumed = 0;
            if (utf8 ? !IsUtf8(line) : !fromEucJp.Convert(line, lineUtf8, consumed)) {
                source.ReportDamage(lineNumber, utf8 ? "not UTF-8" : "not EUC-JP");
                continue;
            }
            // The view now looks into `lineUtf8`, which the next conversion reuses, so `onLine`
            // must not keep it.
            if (!utf8)
                line = lineUtf8;
        }
        onLine(lineNumber, line);
        // True at each 4096th line. If that line was skipped above, a later step or the final
        // Advance makes up for it.
        if ((lineNumber & 4095) == 0) {
            // Progress counts the source's bytes, whatever it was converted to.
            const size_t done = source.Bytes.size() * std::min(pos, text.size()) / text.size();
            // Only the bytes since the last step are passed: 1000 source bytes converted to 1500
            // give 500 at position 750, less what was already advanced.
            source.Progress.Advance(done - advanced);
            advanced = done;
        }
    }
    source.Progress.Advance(source.Bytes.size() - advanced);
}
