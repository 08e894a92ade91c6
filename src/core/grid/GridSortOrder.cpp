#include "core/grid/GridSortOrder.h"

#include "core/words/SjisText.h"

#include <algorithm>
#include <utility>

namespace {

bool IsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }

// How many leading bytes of a key TSortRow keeps as numbers.
constexpr size_t PrefixBytes = 12;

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

TSortRow::TSortRow(size_t row, std::string_view key)
    : Key(key), Prefix(0), PrefixTail(0), Row(static_cast<std::uint32_t>(row)) {
    // Big-endian with zero padding: comparing prefixes agrees with comparing the bytes, and
    // equal prefixes (a real 0x00 byte against padding included) fall back to the lengths or
    // the rest of the keys.
    auto byteAt = [key](size_t i) -> unsigned {
        return i < key.size() ? static_cast<unsigned char>(key[i]) : 0u;
    };
    for (size_t i = 0; i < 8; ++i)
        Prefix = (Prefix << 8) | byteAt(i);
    for (size_t i = 8; i < PrefixBytes; ++i)
        PrefixTail = (PrefixTail << 8) | byteAt(i);
}

bool KeyLess(const TSortRow& a, const TSortRow& b) {
    if (a.Prefix != b.Prefix)
        return a.Prefix < b.Prefix;
    if (a.PrefixTail != b.PrefixTail)
        return a.PrefixTail < b.PrefixTail;
    // The first twelve bytes agree, padding read as zeros. When one key is no longer than that,
    // it is the other's beginning (padding and all), and the shorter key comes first.
    if (std::min(a.Key.size(), b.Key.size()) <= PrefixBytes)
        return a.Key.size() < b.Key.size();
    return a.Key.substr(PrefixBytes) < b.Key.substr(PrefixBytes);
}

void BubbleSortRows(std::vector<TSortRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::ptrdiff_t r = lo; r < hi; ++r) {
            if (KeyLess(w[r + 1], w[r])) {
                std::swap(w[r], w[r + 1]);
                swapped = true;
            }
        }
    }
}

void QuickSortRows(std::vector<TSortRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    // The two halves never overlap, so sorting the smaller one first by recursion and the larger
    // one in this loop gives the same rows as the plain two-call recursion, with a stack depth
    // bounded by log2 of the row count even for the worst pivots.
    while (hi - lo >= 5) {
        const TSortRow pivot = w[(lo + hi) / 2];
        std::ptrdiff_t i = lo;
        std::ptrdiff_t j = hi;
        while (i <= j) {
            while (KeyLess(w[i], pivot))
                ++i;
            while (KeyLess(pivot, w[j]))
                --j;
            if (i <= j) {
                std::swap(w[i], w[j]);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            QuickSortRows(w, lo, j);
            lo = i;
        } else {
            QuickSortRows(w, i, hi);
            hi = j;
        }
    }
    BubbleSortRows(w, lo, hi);
}

std::vector<size_t> GridSortOrder(const std::vector<std::string_view>& texts, bool ascending) {
    // Most texts (anything without a-z) are their own key; only the others get a folded copy.
    // `folded` never grows past its reservation, so views into it stay valid.
    std::vector<std::string> folded;
    folded.reserve(texts.size());
    std::vector<TSortRow> w;
    w.reserve(texts.size());
    // The texts of a column lie all over the grid's memory once its rows have been sorted by
    // another column: each is asked for a few rows ahead, so the waits overlap.
    constexpr size_t Ahead = 8;
    for (size_t r = 0; r < texts.size(); ++r) {
        if (r + Ahead < texts.size())
            __builtin_prefetch(texts[r + Ahead].data());
        if (FirstFolded(texts[r]) == std::string_view::npos) {
            w.emplace_back(r, texts[r]);
        } else {
            folded.push_back(SortKey(texts[r]));
            w.emplace_back(r, folded.back());
        }
    }
    QuickSortRows(w, 0, static_cast<std::ptrdiff_t>(w.size()) - 1);

    std::vector<size_t> order;
    order.reserve(w.size());
    for (const TSortRow& row : w)
        order.push_back(row.Row);
    if (!ascending)
        std::reverse(order.begin(), order.end());
    return order;
}
