#pragma once
// The grid's quicksort, exactly as the grid has always sorted: the middle row read once as the
// pivot; from both ends, the first row not below it and the last row not above it swap, until
// the two scans cross; then both halves the same way, and ranges of at most five rows by a
// bubble sort. The sort is not stable, and users see where rows with equal keys land, so any
// faster way of doing it must make the very same swaps.
//
// What costs is the scans: a branch per row that the processor guesses wrong about every other
// time. Here a scan reads a block of rows with no branch, noting the rows it would stop at, and
// the swaps then pair the notes in order: the k-th row from the left that is not below the
// pivot with the k-th from the right that is not above it. Between the last swap and the next
// no row has moved, so these are exactly the rows the row-by-row scans stop at, for as long as
// the left one lies before the right one; where that ends, so does the row-by-row loop (see
// StopsFrom).

#include "core/base/ProcessorPieces.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace quick_sort_rows {

// Where the scans stand when they cross: the first row of the upper half and the last row of the
// lower half.
struct TCrossing {
    std::ptrdiff_t I;
    std::ptrdiff_t J;
};

// The most rows StopsFrom notes at once.
constexpr std::ptrdiff_t MostNoted = 256;
// Rows a block scan reads at a time.
constexpr std::ptrdiff_t Block = 64;

// The row-by-row loop continued after it swapped rows `left` and `right` (lo - 1 and hi + 1
// before any swap), over at most MostNoted untouched rows between them. A scan that finds no
// more stops stops at the row the last swap put at its far end, which the other scan is past.
template <class TRow, class TLess>
TCrossing StopsFrom(TRow* w, std::ptrdiff_t left, std::ptrdiff_t right, const TRow& pivot,
                    TLess less) {
    const std::ptrdiff_t first = left + 1;
    const std::ptrdiff_t count = right - 1 - first + 1;
    if (count <= 0)
        return {first, right - 1};
    unsigned char fromLeft[MostNoted];
    unsigned char fromRight[MostNoted];
    int leftStops = 0;
    int rightStops = 0;
    for (std::ptrdiff_t t = 0; t < count; ++t) {
        fromLeft[leftStops] = static_cast<unsigned char>(t);
        leftStops += less(w[first + t], pivot) ? 0 : 1;
    }
    for (std::ptrdiff_t t = count - 1; t >= 0; --t) {
        fromRight[rightStops] = static_cast<unsigned char>(t);
        rightStops += less(pivot, w[first + t]) ? 0 : 1;
    }
    for (int k = 0;; ++k) {
        const std::ptrdiff_t i = k < leftStops ? first + fromLeft[k] : right;
        const std::ptrdiff_t j = k < rightStops ? first + fromRight[k] : left;
        if (i > j)
            return {std::min(i, right), std::max(j, left)};
        std::swap(w[i], w[j]);
        left = i;
        right = j;
        if (left + 1 > right - 1)
            return {left + 1, right - 1};
    }
}

// The row-by-row loop itself, continued in the same way: for what is left of a big range.
template <class TRow, class TLess>
TCrossing RowByRowFrom(TRow* w, std::ptrdiff_t left, std::ptrdiff_t right, const TRow& pivot,
                       TLess less) {
    std::ptrdiff_t i = left + 1;
    std::ptrdiff_t j = right - 1;
    while (i <= j) {
        while (less(w[i], pivot))
            ++i;
        while (less(pivot, w[j]))
            --j;
        if (i <= j) {
            std::swap(w[i], w[j]);
            ++i;
            --j;
        }
    }
    return {i, j};
}

// One partition of rows lo..hi around the middle row's key.
template <class TRow, class TLess>
TCrossing Partition(TRow* w, std::ptrdiff_t lo, std::ptrdiff_t hi, TLess less) {
    const TRow pivot = w[(lo + hi) / 2];
    if (hi - lo + 1 <= MostNoted)
        return StopsFrom(w, lo - 1, hi + 1, pivot, less);
    unsigned char fromLeft[Block];
    unsigned char fromRight[Block];
    std::ptrdiff_t unreadFirst = lo; // rows neither scan has read yet
    std::ptrdiff_t unreadLast = hi;
    std::ptrdiff_t leftBase = 0;
    std::ptrdiff_t rightBase = 0;
    int leftStops = 0, leftUsed = 0, rightStops = 0, rightUsed = 0;
    std::ptrdiff_t left = lo - 1; // the rows of the last swap
    std::ptrdiff_t right = hi + 1;
    for (;;) {
        if (leftUsed == leftStops) {
            if (unreadLast - unreadFirst + 1 < 2 * Block)
                break;
            leftBase = unreadFirst;
            leftStops = leftUsed = 0;
            for (int t = 0; t < Block; ++t) {
                fromLeft[leftStops] = static_cast<unsigned char>(t);
                leftStops += less(w[leftBase + t], pivot) ? 0 : 1;
            }
            unreadFirst += Block;
        }
        if (rightUsed == rightStops) {
            if (unreadLast - unreadFirst + 1 < Block)
                break;
            rightBase = unreadLast;
            rightStops = rightUsed = 0;
            for (int t = 0; t < Block; ++t) {
                fromRight[rightStops] = static_cast<unsigned char>(t);
                rightStops += less(pivot, w[rightBase - t]) ? 0 : 1;
            }
            unreadLast -= Block;
        }
        const int pairs = std::min(leftStops - leftUsed, rightStops - rightUsed);
        for (int k = 0; k < pairs; ++k)
            std::swap(w[leftBase + fromLeft[leftUsed + k]], w[rightBase - fromRight[rightUsed + k]]);
        if (pairs > 0) {
            left = leftBase + fromLeft[leftUsed + pairs - 1];
            right = rightBase - fromRight[rightUsed + pairs - 1];
        }
        leftUsed += pairs;
        rightUsed += pairs;
    }
    // The rows between the last swap and the next are untouched: the loop goes on from there.
    if (right - left - 1 <= MostNoted)
        return StopsFrom(w, left, right, pivot, less);
    return RowByRowFrom(w, left, right, pivot, less);
}

} // namespace quick_sort_rows

// Adjacent swaps until a pass swaps nothing; a range with hi <= lo stays as it is.
template <class TRow, class TLess>
void BubbleSortRows(TRow* w, std::ptrdiff_t lo, std::ptrdiff_t hi, TLess less) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::ptrdiff_t r = lo; r < hi; ++r) {
            if (less(w[r + 1], w[r])) {
                std::swap(w[r], w[r + 1]);
                swapped = true;
            }
        }
    }
}

// Sorts rows lo..hi of `w` by `less`. The two halves never overlap, so sorting the smaller one
// first by recursion and the larger one in this loop gives the same rows as the plain two-call
// recursion, with a stack depth bounded by log2 of the row count even for the worst pivots.
template <class TRow, class TLess>
void QuickSortRows(TRow* w, std::ptrdiff_t lo, std::ptrdiff_t hi, TLess less) {
    while (hi - lo >= 5) {
        const quick_sort_rows::TCrossing at = quick_sort_rows::Partition(w, lo, hi, less);
        if (at.J - lo < hi - at.I) {
            QuickSortRows(w, lo, at.J, less);
            lo = at.I;
        } else {
            QuickSortRows(w, at.I, hi, less);
            hi = at.J;
        }
    }
    BubbleSortRows(w, lo, hi, less);
}

// QuickSortRows of rows 0..count-1 on every processor: the same rows in the end, as the ranges
// the partitions leave never overlap and each is sorted the same way whoever sorts it. The
// first partitions cut the rows into a few ranges for each processor; the processors then
// take the ranges, the biggest first.
template <class TRow, class TLess>
void QuickSortRowsOnProcessors(TRow* w, size_t count, TLess less) {
    using Range = std::pair<std::ptrdiff_t, std::ptrdiff_t>;
    const size_t pieces = PiecesFor(count);
    if (pieces == 1) {
        QuickSortRows(w, 0, static_cast<std::ptrdiff_t>(count) - 1, less);
        return;
    }
    const std::ptrdiff_t bigRange = static_cast<std::ptrdiff_t>(count / (4 * pieces));
    std::vector<Range> ranges = {{0, static_cast<std::ptrdiff_t>(count) - 1}};
    for (;;) {
        std::vector<size_t> big;
        for (size_t r = 0; r < ranges.size(); ++r)
            if (ranges[r].second - ranges[r].first >= bigRange)
                big.push_back(r);
        if (big.empty())
            break;
        std::vector<quick_sort_rows::TCrossing> crossings(big.size());
        RunPieces(std::min(pieces, big.size()), [&](size_t piece) {
            for (size_t b = piece; b < big.size(); b += pieces)
                crossings[b] = quick_sort_rows::Partition(w, ranges[big[b]].first,
                                                          ranges[big[b]].second, less);
        });
        for (size_t b = 0; b < big.size(); ++b) {
            const Range whole = ranges[big[b]];
            ranges[big[b]] = {whole.first, crossings[b].J};
            ranges.emplace_back(crossings[b].I, whole.second);
        }
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) {
        return a.second - a.first > b.second - b.first;
    });
    std::atomic<size_t> next{0};
    RunPieces(pieces, [&](size_t) {
        for (size_t r = next++; r < ranges.size(); r = next++)
            QuickSortRows(w, ranges[r].first, ranges[r].second, less);
    });
}
