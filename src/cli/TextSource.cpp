#include "cli/TextSource.h"

#include "core/readings/TextPieces.h"
#include "core/readings/GuessReading.h"
#include "core/readings/TMecabModel.h"
#include "core/text/Cp932Codec.h"
#include "core/text/TextEncoding.h"

#include <algorithm>
#include <unordered_set>

namespace {

class TTextReader {
public:
    TTextReader(const TMecabModel& model, TImportSource& source) : FModel(model), FSource(source) {}

    void ReadPiece(std::string_view utf8) {
        FModel.Parse(utf8, FMorphemes);
        for (const TMorpheme& m : FMorphemes)
            AddWord(m);
    }

private:
    void AddWord(const TMorpheme& m) {
        const std::string_view label = WordLabelOf(FeatureColumn(m.Feature, fcPos));
        if (label.empty() || !FSource.Words.KeepsLabel(label))
            return;
        const std::string_view base = FeatureColumn(m.Feature, fcBaseForm);
        const std::string_view name = m.Known && !base.empty() && base != "*" ? base : m.Surface;
        // Most words of a text come again and again: each is looked at once.
        if (!FNamesDone.emplace(name).second) {
            ++FSource.Counts.Repeated;
            return;
        }
        const TCp932Encoding sjis = Utf8ToCp932(name);
        if (!sjis.Ok()) {
            ++FSource.Counts.NoSjis;
            return;
        }
        if (!FSource.Words.MakesDictionary() && FSource.Words.Seen(sjis.Bytes)) {
            ++FSource.Counts.Repeated;
            return;
        }
        // The reading column reads the surface (食べ → タベ); a conjugated word's base form,
        // and a word the dictionary does not hold, are read on their own.
        const std::optional<std::string> reading =
            m.Known && name == m.Surface ? DictionaryReading(FeatureColumn(m.Feature, fcReading))
                                         : GuessReading(sjis.Bytes);
        if (!reading) {
            ++FSource.Counts.Unread;
            return;
        }
        FSource.Words.Add(sjis.Bytes, *reading, label, FSource.Counts);
    }

    const TMecabModel& FModel;
    TImportSource& FSource;
    std::vector<TMorpheme> FMorphemes;
    std::unordered_set<std::string> FNamesDone;
};

} // namespace

bool ImportText(TImportSource& source) {
    const TMecabModel* model = TMecabModel::Shared();
    if (!model)
        return false;
    std::string converted;
    const std::string_view text = TextAsUtf8(source.Bytes, converted);
    TTextReader reader(*model, source);
    size_t advanced = 0;
    for (size_t lineStart = 0; lineStart < text.size();) {
        // The line's end is found once: looking for it again from each piece of a line without
        // a break would cost the square of the line.
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        for (size_t pos = lineStart; pos < lineEnd;) {
            const size_t pieceEnd = pos + TextPieceEnd(text.substr(pos, lineEnd - pos));
            reader.ReadPiece(text.substr(pos, pieceEnd - pos));
            pos = pieceEnd;
            const size_t done = source.Bytes.size() * pos / text.size();
            source.Progress.Advance(done - advanced);
            advanced = done;
        }
        lineStart = lineEnd + 1;
    }
    source.Progress.Advance(source.Bytes.size() - advanced);
    return true;
}
