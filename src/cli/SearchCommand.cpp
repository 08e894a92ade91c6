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

std::string Joined(const std::vector<std::string>& lines, bool sjis) {
    size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    std::string out;
    out.reserve(sjis ? size : size * 3 / 2);
    // Line by line: a name cut inside a character must not swallow the line break.
    for (const std::string& line : lines) {
        out += sjis ? line : Cp932ToUtf8(line);
        out += '\n';
    }
    return out;
}

} // namespace

std::string RunSearchCommand(const TSearchArguments& arguments) {
    const std::string text = arguments.Hinsi.empty() ? SearchText(arguments.Text) : std::string();
    TTangoList list;
    LoadFiles(arguments.Files, list);
    if (!arguments.Hinsi.empty())
        return Joined(ListHinsi(list, arguments.Hinsi), arguments.Sjis);
    const TFindResult result = RunSearch(arguments.Mode, list, text);
    return result ? Joined(*result, arguments.Sjis) : std::string();
}
