/*
 * Copies the result lines in order, extending those whose index names a word of the list with what
 * WordTip finds for it.
 */
#include "core/search/WithLongColumns.h"

#include "core/search/WordTip.h"

#include <optional>
#include <string>

TFindLines WithLongColumns(const TTangoList& list, const TFindLines& lines) {
    TFindLines withColumns;
    std::string line;
    for (size_t row = 0; row < lines.size(); ++row) {
        // One string serves all rows, so each row has to start empty.
        line.clear();
        lines.AppendLine(row, line);
        if (const std::optional<TWordTip> tip = WordTip(list, lines.Index(row))) {
            line += '\t';
            line += tip->Kana;
            line += '\t';
            line += tip->Vowels;
            line += '\t';
            line += tip->Hinsi;
        }
        withColumns.Add(line);
    }
    return withColumns;
}
