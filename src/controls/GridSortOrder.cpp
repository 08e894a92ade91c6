#include "controls/GridSortOrder.h"

#include "words/SjisText.h"

#include <algorithm>
#include <utility>

std::string SortKey(std::string_view text) {
    std::string key(text);
    for (size_t i = 0; i < key.size(); i += SjisCharLength(key, i)) {
        char& c = key[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 0x20);
    }
    return key;
}

void BubbleSortRows(std::vector<TSortRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::ptrdiff_t r = lo; r < hi; ++r) {
            if (w[r].Key > w[r + 1].Key) {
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
        const std::string pivot = w[(lo + hi) / 2].Key;
        std::ptrdiff_t i = lo;
        std::ptrdiff_t j = hi;
        while (i <= j) {
            while (w[i].Key < pivot)
                ++i;
            while (w[j].Key > pivot)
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
    std::vector<TSortRow> w;
    w.reserve(texts.size());
    for (size_t r = 0; r < texts.size(); ++r)
        w.push_back({r, SortKey(texts[r])});
    QuickSortRows(w, 0, static_cast<std::ptrdiff_t>(w.size()) - 1);

    std::vector<size_t> order;
    order.reserve(w.size());
    for (const TSortRow& row : w)
        order.push_back(row.Row);
    if (!ascending)
        std::reverse(order.begin(), order.end());
    return order;
}
