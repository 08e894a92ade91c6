#include "cli/SearchCommand.h"

#include "cli/TUsageError.h"
#include "words/Cp932Codec.h"
#include "words/LopkinErrors.h"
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
            list.AppendFromFile(file);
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

} // namespace

std::vector<std::string> RunSearchCommand(const TSearchArguments& arguments) {
    const std::string text = arguments.Hinsi.empty() ? SearchText(arguments.Text) : std::string();
    TTangoList list;
    LoadFiles(arguments.Files, list);
    if (!arguments.Hinsi.empty())
        return ListHinsi(list, arguments.Hinsi);
    // A list left untouched and a list emptied both show nothing new.
    TFindResult result = RunSearch(arguments.Mode, list, text);
    return result ? std::move(*result) : std::vector<std::string>();
}

bool PrintLines(const std::vector<std::string>& lines, bool sjis, std::FILE* out) {
    // A few hundred kilobytes at a time: the longest lists run to several megabytes.
    constexpr size_t chunk = 256 * 1024;
    std::string buffer;
    buffer.reserve(chunk + 1024);
    for (const std::string& line : lines) {
        // Line by line: a name cut inside a character must not swallow the line break.
        if (sjis)
            buffer += line;
        else
            AppendCp932ToUtf8(line, buffer);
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
