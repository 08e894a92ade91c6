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
// The buffers stay between sorts: the next press finds their memory ready.

#include "core/grid/TCellTexts.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TGridSorter {
public:
    // Rows firstRow .. firstRow + rows - 1 of a grid with `columns` cells to a row, row-major in
    // `cells`, ordered by the keys of their texts in column `column`: element i is the row
    // (counted from firstRow) that goes i-th. The descending order is the exact reverse of the
    // ascending one, equal keys included. Valid until the next call.
    const std::vector<uint32_t>& Order(const TCellTexts& cells, size_t columns, size_t column,
                                       size_t firstRow, size_t rows, bool ascending);

private:
    // A key's first bytes, its length up to one past them, and its row, as one number: ordering
    // the numbers without their row orders the keys by those bytes.
    using TPrefixRow = unsigned __int128;

    void ReadPrefixes(const TCellTexts& cells, size_t columns, size_t column, size_t firstRow);
    // Ranks the keys of FByPrefix[begin..end), sorted by prefix and cut where runs of equal
    // prefixes start: each row's rank, the position of the first key equal to its own, goes
    // into FRanked beside the row.
    void RankPiece(const TCellTexts& cells, size_t columns, size_t column, size_t firstRow,
                   size_t begin, size_t end);

    std::vector<TPrefixRow> FByPrefix;
    std::vector<uint64_t> FRanked; // rank << 32 | row
    std::vector<uint32_t> FOrder;
};
