#include "core/grid/GridSortOrder.h"

#include <algorithm>

namespace {

bool IsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }

// The first byte that SortKey changes, or npos when the text is its own key.
size_t FirstFolded(std::string_view text) {
    // Most texts have no byte of a-z at all, not even as the second byte of a character: for
    // them one plain look at each byte is enough.
    if (std::none_of(text.begin(), text.end(), IsLowerAscii))
        return std::string_view::npos;
    for (size_t i = 0; i < text.size(); i += SjisCharLength(text, i))
        if (IsLowerAscii(text[i]))
            return i;
    return std::string_view::npos;
}

}  // namespace

std::string SortKey(std::string_view text) {
    std::string key(text);
    if (FirstFolded(text) != std::string_view::npos)
        RaiseKeyLetters(text, reinterpret_cast<unsigned char*>(key.data()), key.size());
    return key;
}

std::string_view SortKeyRest(std::string_view text, size_t from, std::deque<std::string>& made) {
    if (FirstFolded(text) == std::string_view::npos)
        return text.substr(from);
    return std::string_view(made.emplace_back(SortKey(text))).substr(from);
}
