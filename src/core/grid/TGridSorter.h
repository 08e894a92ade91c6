#pragma once
// The order in which a grid's rows go when a header is pressed, for grids of millions of rows.
//
// The order is QuickSortRows' over the rows' keys (see there: rows with equal keys land where
// its swaps put them, and users see that). Comparing keys is what makes that slow: the texts of
// a column lie all over memory once the rows have been sorted by another one, and many keys
// share long beginnings. So the keys are first given ranks, by any quick sort of their first
// bytes and then of the rest where the first bytes agree, and QuickSortRows runs over the
// ranks, which compare as plain numbers, on every processor.
//
// What moves is the rows' numbers, never their cells. So the ranks of a column, kept by row,
// hold until a cell changes: pressing a header pressed before reads none of the texts again.
// The buffers stay between sorts as well: the next press finds their memory ready.

#include "core/base/FreshMemory.h"
#include "core/grid/TCellTexts.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TGridSorter {
public:
    // Puts `rows`, numbers of rows of a grid with `columns` cells to a row, row-major in
    // `cells`, into the order of the keys of their texts in column `column`. The descending
    // order is the exact reverse of the ascending one, equal keys included. `rows` are the rows
    // shown from row `first` of the grid on: ranks worked out for them are kept for the next
    // sort of the same stretch of the grid.
    void SortRows(const TCellTexts& cells, size_t columns, size_t column, size_t first,
                  std::span<uint32_t> rows, bool ascending);

private:
    // A key's first bytes, its length up to one past them, and its row, as one number: ordering
    // the numbers without their row orders the keys by those bytes.
    using TPrefixRow = unsigned __int128;

    // The ranks of the keys of `rows` in column `column`, by row into `ranks`: equal keys share
    // one, and a key's rank is below another's when its key is.
    void RankKeys(const TCellTexts& cells, size_t columns, size_t column,
                  std::span<const uint32_t> rows, TFreshVector<uint32_t>& ranks);
    void ReadPrefixes(const TCellTexts& cells, size_t columns, size_t column,
                      std::span<const uint32_t> rows);
    // Ranks the keys of FByPrefix[begin..end), sorted by prefix and cut where runs of equal
    // prefixes start: each row's rank is the position of the first key equal to its own.
    void RankPiece(const TCellTexts& cells, size_t columns, size_t column, size_t begin,
                   size_t end, TFreshVector<uint32_t>& ranks);

    // The keys' first bytes while they are ranked; then, in the same memory, the rows the
    // quicksort orders. Kept between presses: fresh memory costs more than the work it holds.
    TFreshVector<TPrefixRow> FByPrefix;
    // The ranks of each column sorted by since the cells last changed, by row (empty for the
    // others). They hold for the cells and the stretch of the grid they were worked out for.
    std::vector<TFreshVector<uint32_t>> FKnownRanks;
    uint64_t FKnownVersion = 0;
    size_t FKnownFirst = 0;
    size_t FKnownCount = 0;
};
