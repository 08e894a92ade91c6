#include "cli/SearchCommand.h"

#include "cli/TUsageError.h"
#include "cli/VisibleControls.h"
#include "readings/GuessReading.h"
#include "readings/TMecabModel.h"
#include "search/SoundSearchText.h"
#include "search/WordTip.h"
#include "words/Cp932Codec.h"
#include "words/LopkinErrors.h"
#include "words/TFileBytes.h"
#include "words/TTangoList.h"
#include "words/WordFile.h"

namespace {

void LoadFiles(const std::vector<std::filesystem::path>& files, TTangoList& list) {
    for (const std::filesystem::path& file : files) {
        // The word list passes over missing files in silence, as the window does; here a
        // missing file is a mistake in the command.
        if (!IsExistingFile(file))
            throw TUsageError("cannot read \"" + file.string() + "\": no such file");
        try {
            // Mapped, not read: the run ends before anyone could want the file saved, and a
            // two-million-word file read into fresh memory costs more than the search.
            list.AppendFileBytes(TFileBytes::Map(file), file);
        } catch (const TFileOpenError&) {
            throw TUsageError("cannot read \"" + file.string() + "\"");
        }
    }
}

std::string SearchText(const std::string& utf8) {
    TCp932Encoding text = Utf8ToCp932(utf8);
    if (!text.Ok())
        throw TUsageError("TEXT holds \"" + text.Unencodable + "\", which has no Shift-JIS form");
    return std::move(text.Bytes);
}

// The text the search looks for: with its kanji read in the sound searches.
std::string ReadSearchText(TFindMode mode, const std::string& text, std::ostream& notes) {
    if (std::optional<std::string> reading = SoundSearchReading(mode, text))
        return std::move(*reading);
    if (mode != fmGeneral && HoldsKanji(text)) {
        if (!TMecabModel::Shared())
            notes << "lopkin-search: kanji in TEXT are searched as typed: "
                  << TMecabModel::LoadError() << '\n';
        else
            notes << "lopkin-search: MeCab cannot read every kanji in TEXT; searched as typed\n";
    }
    return text;
}

// Each word's line followed by a tab, its reading, a tab, its vowels, a tab and its label, so a
// script can see why a word was found. Headers and none lines stay as they are.
TFindLines WithLongColumns(const TTangoList& list, const TFindLines& lines) {
    TFindLines withColumns;
    std::string line;
    for (size_t row = 0; row < lines.size(); ++row) {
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

} // namespace

TFindLines RunSearchCommand(const TSearchArguments& arguments, std::ostream& notes) {
    const std::string text = arguments.Hinsi.empty() ? SearchText(arguments.Text) : std::string();
    TTangoList list;
    LoadFiles(arguments.Files, list);
    TFindLines lines;
    if (!arguments.Hinsi.empty()) {
        lines = ListHinsi(list, arguments.Hinsi);
    } else if (TFindResult result =
                   RunSearch(arguments.Mode, list, ReadSearchText(arguments.Mode, text, notes))) {
        lines = std::move(*result);
    }
    // A list left untouched and a list emptied both show nothing new.
    if (arguments.Long)
        return WithLongColumns(list, lines);
    return lines;
}

bool PrintLines(const TFindLines& lines, bool sjis, bool visibleControls, std::FILE* out) {
    // A few hundred kilobytes at a time: the longest lists run to several megabytes.
    constexpr size_t chunk = 256 * 1024;
    std::string buffer;
    buffer.reserve(chunk + 1024);
    std::string line, decoded;
    for (size_t row = 0; row < lines.size(); ++row) {
        line.clear();
        lines.AppendLine(row, line);
        // Line by line: a name cut inside a character must not swallow the line break.
        if (visibleControls) {
            decoded.clear();
            if (!sjis)
                AppendCp932ToUtf8(line, decoded);
            AppendWithVisibleControls(sjis ? std::string_view(line) : decoded, buffer);
        } else if (sjis) {
            buffer += line;
        } else {
            AppendCp932ToUtf8(line, buffer);
        }
        buffer += '\n';
        if (buffer.size() >= chunk) {
            if (std::fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size())
                return false;
            buffer.clear();
        }
    }
    return std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size() &&
           std::fflush(out) == 0;
}
