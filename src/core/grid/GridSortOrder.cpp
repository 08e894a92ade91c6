#include "core/grid/GridSortOrder.h"

#include "core/words/SjisText.h"

#include <algorithm>
#include <cstring>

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
    for (size_t i = FirstFolded(key); i < key.size(); i += SjisCharLength(key, i))
        if (IsLowerAscii(key[i]))
            key[i] = static_cast<char>(key[i] - 0x20);
    return key;
}

void SortKeyBeginning(std::string_view text, unsigned char* out, size_t count) {
    const size_t copied = std::min(text.size(), count);
    // An empty cell's text may have no bytes at all to point at, and memcpy takes no null.
    if (copied != 0)
        std::memcpy(out, text.data(), copied);
    std::memset(out + copied, 0, count - copied);
    const std::string_view beginning = text.substr(0, copied);
    if (std::none_of(beginning.begin(), beginning.end(), IsLowerAscii))
        return;
    // A character cut off at `count` is read whole, so its second byte is never taken for one.
    for (size_t i = 0; i < copied; i += SjisCharLength(text, i))
        if (IsLowerAscii(text[i]))
            out[i] = static_cast<unsigned char>(text[i] - 0x20);
}

std::string_view SortKeyRest(std::string_view text, size_t from, std::deque<std::string>& made) {
    if (FirstFolded(text) == std::string_view::npos)
        return text.substr(from);
    return std::string_view(made.emplace_back(SortKey(text))).substr(from);
}
