/*
 * Reads IPA-layout CSV rows and turns the unconjugated and base-form ones into words. ImportIpaCsv
 * passes each line through SplitCsvLine, then RowDamage, then ImportRow, and a line that fails
 * either of the first two is reported and left out. ImportRow sends an entry to the dictionary
 * readings when a reference dictionary is being made. Otherwise the first row of a name adds the
 * word, and later ones are only offered as rivals by their cost.
 */
#include "cli/IpaCsvSource.h"

#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/words/HinsiLabels.h"

#include <algorithm>
#include <charconv>

namespace {

// Columns count from zero. icCount is the fewest a row may have, so longer rows are accepted too.
enum TIpaColumn {
    icSurface = 0,
    icCost = 3,
    icPos = 4,
    icPosDetail = 5,
    icConjugationForm = 9,
    icReading = 11,
    icCount = 13,
};

bool IsNumber(std::string_view s) {
    // The sign goes first, so a lone "-" is left empty and is no number.
    if (s.starts_with('-'))
        s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The reason a row of UTF-8 columns is damaged, or empty when it is sound.
std::string_view RowDamage(const std::vector<std::string>& columns) {
    // This must come first: the tests below and ImportRow index the columns without checking the
    // size.
    if (columns.size() < icCount)
        return "fewer than 13 columns";
    if (!IsNumber(columns[1]) || !IsNumber(columns[2]) || !IsNumber(columns[3]))
        return "the ids and the cost are not numbers";
    return {};
}

// People, places and organisations; suffixes and forms that never stand alone (どころ, ごころ);
// the rest.
TWordClass ClassOf(const std::vector<std::string>& columns) {
    const std::string& detail = columns[icPosDetail];
    if (detail == "固有名詞")
        return TWordClass::ProperNoun;
    if (detail == "接尾" || detail == "非自立")
        return TWordClass::Suffix;
    return TWordClass::Other;
}

// One sound row of UTF-8 columns.
void ImportRow(const std::vector<std::string>& columns, TImportSource& source,
               TDictionaryReadings& dictionary) {
    const std::string& form = columns[icConjugationForm];
    // "*" stands in rows that have no conjugation form; other forms are dropped without being
    // counted.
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
    // RowDamage has let through only digits after an optional minus; a number too large for an int
    // leaves the cost at 0.
    std::from_chars(costColumn.data(), costColumn.data() + costColumn.size(), cost);
    const TCp932Encoding reading = Utf8ToCp932(columns[icReading]);
    if (source.Words.MakesDictionary()) {
        if (!reading.Ok()) {
            ++source.Counts.NoSjis;
            return;
        }
        dictionary.AddEntry(source.Words, source.Counts, name.Bytes, ToHalfWidthKana(reading.Bytes),
                            label, cost, ClassOf(columns));
        return;
    }
    const std::optional<int> seen = source.Words.IndexOf(name.Bytes);
    if (seen) {
        // A repeated name counts as repeated even when its reading has no CP932 form; it is then
        // just not offered.
        ++source.Counts.Repeated;
        if (reading.Ok())
            dictionary.Offer(*seen, ToHalfWidthKana(reading.Bytes), label, cost);
        return;
    }
    if (!reading.Ok()) {
        ++source.Counts.NoSjis;
        return;
    }
    // Called before Words.Add, while Count() still leaves this word out: with 5 words held it
    // passes 5, the zero-based place of a sixth.
    dictionary.Added(source.Words.Words().Count(), cost);
    source.Words.Add(name.Bytes, ToHalfWidthKana(reading.Bytes), label, source.Counts);
}

} // namespace

// The strings in `fields` are reused from line to line, and the resize at the end drops leftovers
// of a longer line. When a reason is returned that resize has not run, so the fields must not be
// read.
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
                // A doubled quote stands for one and the field goes on: "a""b" gives a"b. A single
                // one closes the field.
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
        // After a quoted field `pos` is at the comma or the end of the line, so nothing is
        // appended; an unquoted field is taken here whole.
        const size_t end = line.find(',', pos);
        field.append(line.substr(pos, end - pos));
        if (end == std::string_view::npos)
            break;
        // A comma at the end of the line leads to one more round, which adds an empty last field.
        pos = end + 1;
    }
    fields.resize(count);
    return {};
}

bool LooksLikeIpaCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    // The order matters: the fields hold a full record only if the split succeeded, and the size
    // test guards the indexing.
    return SplitCsvLine(line, fields).empty() && fields.size() >= icPos + 1 &&
           IsNumber(fields[1]) && IsNumber(fields[2]) && IsNumber(fields[3]);
}

void ImportIpaCsv(TImportSource& source, TDictionaryReadings& dictionary) {
    std::vector<std::string> columns;
    ForEachDictionaryLine(source, [&](size_t lineNumber, std::string_view line) {
        if (const std::string_view damage = SplitCsvLine(line, columns); !damage.empty()) {
            source.ReportDamage(lineNumber, damage);
            return;
        }
        if (const std::string_view damage = RowDamage(columns); !damage.empty()) {
            source.ReportDamage(lineNumber, damage);
            return;
        }
        ImportRow(columns, source, dictionary);
    });
}
