#include "core/words/WordFile.h"

#include "core/base/LopkinErrors.h"
#include "core/files/TFileBytes.h"
#include "core/files/WholeFile.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <string_view>

namespace {

// Throws TUnstorableWordError for the first field that holds CR, LF or NUL.
void CheckStorable(const TTangoList& words) {
    const TTangoList::TColumn columns[] = {words.Names(), words.Kanas(), words.Hinsis()};
    for (size_t i = 0; i < columns[0].size(); ++i)
        for (int field = 0; field < 3; ++field)
            if (FirstLineOf(columns[field][i]).size() != columns[field][i].size())
                throw TUnstorableWordError(static_cast<int>(i), field);
}

} // namespace

void LoadWordFile(TTangoList& words, const std::filesystem::path& path) {
    if (!IsExistingFile(path))
        return;
    words.Clear();
    AppendWordFile(words, path);
}

void AppendWordFile(TTangoList& words, const std::filesystem::path& path) {
    if (!IsExistingFile(path))
        return;
    words.AppendFileBytes(TFileBytes::Read(path, TFileBytes::TReadTo::FirstNul), path);
}

void AppendWordFileText(TTangoList& words, std::string fileText,
                        const std::filesystem::path& path) {
    words.AppendFileBytes(TFileBytes(std::move(fileText)), path);
}

std::string WordFileText(const TTangoList& words) {
    const TTangoList::TColumn names = words.Names(), kanas = words.Kanas(), hinsis = words.Hinsis();
    std::string text;
    size_t size = 0;
    for (size_t i = 0; i < names.size(); ++i)
        size += names[i].size() + kanas[i].size() + hinsis[i].size() + 6;
    text.reserve(size);
    for (size_t i = 0; i < names.size(); ++i)
        for (std::string_view field : {names[i], kanas[i], hinsis[i]}) {
            text += field;
            text += "\r\n";
        }
    // Each field adds exactly one CR LF; any other CR, LF or NUL would split or cut a line.
    // Counting finds none quickly; only then are the fields searched for the first culprit.
    const size_t breaks = 3 * names.size();
    if (std::count(text.begin(), text.end(), '\r') != static_cast<std::ptrdiff_t>(breaks) ||
        std::count(text.begin(), text.end(), '\n') != static_cast<std::ptrdiff_t>(breaks) ||
        text.find('\0') != std::string::npos)
        CheckStorable(words);
    return text;
}

void SaveWordFile(const TTangoList& words, const std::filesystem::path& path) {
    WriteFileReplacing(path, WordFileText(words));
}
