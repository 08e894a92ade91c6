#include "cli/IpaCsvSource.h"

#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/text/TIconv.h"
#include "core/words/HinsiLabels.h"

#include <algorithm>
#include <charconv>

namespace {

enum TIpaColumn {
    icSurface = 0,
    icCost = 3,
    icPos = 4,
    icConjugationForm = 9,
    icReading = 11,
    icCount = 13,
};

bool IsNumber(std::string_view s) {
    if (s.starts_with('-'))
        s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The reason a row of UTF-8 columns is damaged, or empty when it is sound.
std::string_view RowDamage(const std::vector<std::string>& columns) {
    if (columns.size() < icCount)
        return "fewer than 13 columns";
    if (!IsNumber(columns[1]) || !IsNumber(columns[2]) || !IsNumber(columns[3]))
        return "the ids and the cost are not numbers";
    return {};
}

// One sound row of UTF-8 columns.
void ImportRow(const std::vector<std::string>& columns, TImportSource& source,
               TDictionaryReadings& dictionary) {
    const std::string& form = columns[icConjugationForm];
    if (form != "*" && form != "基本形")
        return;
    std::string_view label = WordLabelOf(columns[icPos]);
    if (label.empty())
        label = HinsiNasi;
    if (!source.Words.KeepsLabel(label))
        return;
    TCp932Encoding name = Utf8ToCp932(columns[icSurface]);
    if (!name.Ok()) {
        ++source.Counts.NoSjis;
        return;
    }
    const std::string& costColumn = columns[icCost];
    int cost = 0;
    std::from_chars(costColumn.data(), costColumn.data() + costColumn.size(), cost);
    const std::optional<int> seen = source.Words.IndexOf(name.Bytes);
    const TCp932Encoding reading = Utf8ToCp932(columns[icReading]);
    if (seen) {
        ++source.Counts.Repeated;
        if (reading.Ok())
            dictionary.Offer(*seen, ToHalfWidthKana(reading.Bytes), label, cost);
        return;
    }
    if (!reading.Ok()) {
        ++source.Counts.NoSjis;
        return;
    }
    dictionary.Added(source.Words.Words().Count(), cost);
    source.Words.Add(name.Bytes, ToHalfWidthKana(reading.Bytes), label, source.Counts);
}

// How many lines of `bytes` `damaged` finds damaged.
template <typename TDamaged> size_t DamagedLines(std::string_view bytes, TDamaged damaged) {
    size_t count = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', pos), bytes.size());
        count += damaged(bytes.substr(pos, end - pos)) ? 1 : 0;
        pos = end + 1;
    }
    return count;
}

struct TCsvEncoding {
    bool Utf8;
    bool Whole; // the whole file decodes: no line needs a look of its own
};

// Debian's dictionary is EUC-JP, NEologd's UTF-8. A damaged line must cost that line only, so a
// file is taken in the encoding more of its lines decode in; a tie goes to EUC-JP, Debian's.
// `converted` gets the whole file in UTF-8 when it is EUC-JP that converts whole.
TCsvEncoding DecideEncoding(std::string_view bytes, TIconv& fromEucJp, std::string& converted) {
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
    return {notUtf8 < notEucJp, false};
}

} // namespace

std::string_view SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
    size_t count = 0;
    size_t pos = 0;
    while (true) {
        if (fields.size() == count)
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (true) {
                const size_t quote = line.find('"', pos);
                // A dictionary entry is one line: a field left open goes on past it.
                if (quote == std::string_view::npos)
                    return "a quote is left open";
                field.append(line.substr(pos, quote - pos));
                pos = quote + 1;
                if (pos < line.size() && line[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    break;
                }
            }
            if (pos < line.size() && line[pos] != ',')
                return "text after a quoted field";
        } else if (line.substr(pos, line.find(',', pos) - pos).find('"') != std::string_view::npos) {
            // The rest of a quoted field that a line break cut off: the entry it belongs to is
            // damaged, and this is no entry of its own.
            return "a quote inside an unquoted field";
        }
        const size_t end = line.find(',', pos);
        field.append(line.substr(pos, end - pos));
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    fields.resize(count);
    return {};
}

bool LooksLikeIpaCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    return SplitCsvLine(line, fields).empty() && fields.size() >= icPos + 1 &&
           IsNumber(fields[1]) && IsNumber(fields[2]) && IsNumber(fields[3]);
}

void ImportIpaCsv(TImportSource& source, TDictionaryReadings& dictionary) {
    // "-MS" spells the few symbols that differ (the wave dash, say) as CP932 does.
    TIconv fromEucJp("UTF-8", "EUC-JP-MS");
    std::string converted;
    const TCsvEncoding encoding = DecideEncoding(source.Bytes, fromEucJp, converted);
    const bool utf8 = encoding.Utf8;
    const bool whole = encoding.Whole;
    const std::string_view text = whole && !utf8 ? std::string_view(converted) : source.Bytes;
    std::vector<std::string> columns;
    std::string lineUtf8;
    size_t lineNumber = 0;
    size_t advanced = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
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
            if (!utf8)
                line = lineUtf8;
        }
        if (const std::string_view damage = SplitCsvLine(line, columns); !damage.empty()) {
            source.ReportDamage(lineNumber, damage);
            continue;
        }
        if (const std::string_view damage = RowDamage(columns); !damage.empty()) {
            source.ReportDamage(lineNumber, damage);
            continue;
        }
        ImportRow(columns, source, dictionary);
        if ((lineNumber & 4095) == 0) {
            // Progress counts the source's bytes, whatever it was converted to.
            const size_t done = source.Bytes.size() * std::min(pos, text.size()) / text.size();
            source.Progress.Advance(done - advanced);
            advanced = done;
        }
    }
    source.Progress.Advance(source.Bytes.size() - advanced);
}
