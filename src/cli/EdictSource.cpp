/*
 * Cuts each line of an EDICT source into written form, reading and glosses, and adds it to the
 * word collector with a part of speech taken from its leading tags. ImportEdict drives this:
 * ForEachDictionaryLine hands it UTF-8 lines, ParseEdictLine splits them and LabelOfEdictTags
 * picks the label. An entry's parts are views into its line, so they must be used before the line
 * is gone.
 */
#include "cli/EdictSource.h"

#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/words/HinsiLabels.h"

namespace {

std::string_view LabelOfTag(std::string_view tag) {
    if (tag == "n")
        return HinsiMeisi;
    if (tag == "adj-i" || tag == "adj-ix")
        return HinsiKeiyousi;
    // A verb's class: v1, v5r, v2a-s, vs-i, vk, vz...; not vs, vt, vi nor vulg.
    const bool verbClass = tag.size() >= 2 && tag[0] == 'v' &&
                           ((tag[1] >= '1' && tag[1] <= '9') || tag.starts_with("vs-") ||
                            tag == "vk" || tag == "vn" || tag == "vr" || tag == "vz");
    if (verbClass)
        return HinsiDousi;
    return {};
}

} // namespace

std::optional<TEdictEntry> ParseEdictLine(std::string_view line) {
    const size_t gap = line.find(' ');
    if (gap == 0 || gap == std::string_view::npos || !line.ends_with('/'))
        return std::nullopt;
    TEdictEntry entry;
    entry.Name = line.substr(0, gap);
    std::string_view rest = line.substr(gap + 1);
    if (rest.starts_with('[')) {
        const size_t close = rest.find("] ");
        // An empty reading, as in "[] /(n) x/", puts the bracket at 1, and the line is no entry.
        if (close == std::string_view::npos || close == 1)
            return std::nullopt;
        entry.Reading = rest.substr(1, close - 1);
        if (entry.Reading.find_first_of(" []") != std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(close + 2);
    } else {
        entry.Reading = entry.Name;
    }
    if (!rest.starts_with('/'))
        return std::nullopt;
    entry.Glosses = rest.substr(1, rest.size() - 1); // up to and with the closing slash
    // The opening slash is already cut off, so a line whose only gloss is "/(P)/" arrives here as
    // "(P)/" and needs the second test.
    entry.Common = entry.Glosses.ends_with("/(P)/") || entry.Glosses == "(P)/";
    return entry;
}

std::string_view LabelOfEdictTags(std::string_view glosses) {
    // The tags stand at the start, each group in parentheses followed by a blank.
    while (glosses.starts_with('(')) {
        const size_t close = glosses.find(')');
        if (close == std::string_view::npos)
            break;
        std::string_view tags = glosses.substr(1, close - 1);
        while (!tags.empty()) {
            const size_t comma = tags.find(',');
            if (const std::string_view label = LabelOfTag(tags.substr(0, comma)); !label.empty())
                return label;
            // Without a comma the whole rest of the group was the tag, so emptying it ends the
            // inner loop.
            tags.remove_prefix(comma == std::string_view::npos ? tags.size() : comma + 1);
        }
        // A group that names no part of speech is stepped over: in "(1) (v1,vt) to eat/" the group
        // "1" gives nothing, and v1 in the next gives the verb label.
        glosses.remove_prefix(close + 1);
        if (!glosses.starts_with(' '))
            break;
        glosses.remove_prefix(1);
    }
    return HinsiNasi;
}

void ImportEdict(TImportSource& source, TCommonWords& common) {
    ForEachDictionaryLine(source, [&](size_t lineNumber, std::string_view line) {
        const std::optional<TEdictEntry> entry = ParseEdictLine(line);
        if (!entry) {
            source.ReportDamage(lineNumber, "not an EDICT entry");
            return;
        }
        // The file's first line names the file, its date and its makers.
        if (lineNumber == 1 && entry->Glosses.starts_with("EDICT"))
            return;
        const TCp932Encoding name = Utf8ToCp932(entry->Name);
        const TCp932Encoding kana = KanaToCp932(entry->Reading);
        if (!name.Ok() || !kana.Ok()) {
            ++source.Counts.NoSjis;
            return;
        }
        const std::string reading = ToHalfWidthKana(kana.Bytes);
        // Noted before the label is tested, so the commonness is recorded even for an entry that
        // KeepsLabel then leaves out.
        common.Note(name.Bytes, reading, entry->Common);
        const std::string_view label = LabelOfEdictTags(entry->Glosses);
        if (source.Words.KeepsLabel(label))
            source.Words.Add(name.Bytes, reading, label, source.Counts);
    });
}
