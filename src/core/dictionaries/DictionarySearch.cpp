#include "core/dictionaries/DictionarySearch.h"

#include "core/text/Cp932Codec.h"

namespace {

// The length of the UTF-8 character that starts with `lead`; a stray byte counts as one.
size_t Utf8CharLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// A name shown in the result list: each character in its Shift-JIS form where it has one.
std::string ShownName(std::string_view utf8) {
    const TCp932Encoding whole = Utf8ToCp932(utf8);
    if (whole.Ok())
        return whole.Bytes;
    std::string shown;
    for (size_t at = 0; at < utf8.size();) {
        const size_t length = std::min(Utf8CharLength(static_cast<unsigned char>(utf8[at])),
                                       utf8.size() - at);
        const TCp932Encoding one = Utf8ToCp932(utf8.substr(at, length));
        shown += one.Ok() ? one.Bytes : std::string("?");
        at += length;
    }
    return shown;
}

} // namespace

std::string DictionaryHeader(const std::filesystem::path& path) {
    const TCp932Encoding label = Utf8ToCp932("==== 辞書: ");
    return label.Bytes + ShownName(path.filename().native()) + " ====";
}

TSearchBeside SearchBeside(TFindMode mode, const TSearchedList& notebook,
                           const std::vector<const TDictionary*>& dictionaries,
                           const TSearchQuery& searchText, const TGoOnAsked& goOn) {
    TSearchBeside found;
    found.Lines = RunSearch(mode, notebook, searchText);
    if (dictionaries.empty())
        return found;
    TFindLines& lines = found.Lines ? *found.Lines : found.Lines.emplace();
    for (size_t d = 0; d < dictionaries.size(); ++d) {
        if (goOn && !goOn(d, dictionaries.size()))
            return {.Lines = std::nullopt, .Sections = {}, .Stopped = true};
        const TDictionary& dictionary = *dictionaries[d];
        found.Sections.push_back({lines.size(), d});
        lines.Add(DictionaryHeader(dictionary.Path()));
        // The search writes after the lines so far. An empty dictionary shows its header alone:
        // the searches of an empty list leave or empty the list.
        if (dictionary.Words().Count() == 0)
            continue;
        TSearchedList searched = dictionary.Searched();
        if (TFindResult all = RunSearch(mode, searched.After(lines), searchText))
            lines = std::move(*all);
    }
    return found;
}
