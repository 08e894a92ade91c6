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
// The buffers stay between sorts: the next press finds their memory ready. So do the ranks of
// the columns sorted by, moved along with the rows, until a cell changes: pressing a header
// pressed before reads none of the texts again.

#include "core/grid/TCellTexts.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TGridSorter {
public:
    // Moves rows firstRow .. firstRow + rows - 1 of a grid with `columns` cells to a row,
    // row-major in `cells`, into the order of the keys of their texts in column `column`, and
    // returns that order: element i is the row (counted from firstRow) that went i-th. The
    // descending order is the exact reverse of the ascending one, equal keys included. Valid
    // until the next call.
    const std::vector<uint32_t>& SortRows(TCellTexts& cells, size_t columns, size_t column,
                                          size_t firstRow, size_t rows, bool ascending);

private:
    // A key's first bytes, its length up to one past them, and its row, as one number: ordering
    // the numbers without their row orders the keys by those bytes.
    using TPrefixRow = unsigned __int128;

    // The order into FOrder, and FRanked sorted by the ranks of the column's keys.
    void Order(const TCellTexts& cells, size_t columns, size_t column, size_t firstRow,
               size_t rows, bool ascending);
    // The ranks of the column's keys, row by row (rank << 32 | row), into FRanked.
    void RankKeys(const TCellTexts& cells, size_t columns, size_t column, size_t firstRow);
    void ReadPrefixes(const TCellTexts& cells, size_t columns, size_t column, size_t firstRow);
    // Ranks the keys of FByPrefix[begin..end), sorted by prefix and cut where runs of equal
    // prefixes start: each row's rank, the position of the first key equal to its own, goes
    // into FRanked beside the row.
    void RankPiece(const TCellTexts& cells, size_t columns, size_t column, size_t firstRow,
                   size_t begin, size_t end);
    // Once the rows went to their places in FOrder: the ranks of the other columns known follow
    // them, and the pressed column's become known.
    void MoveKnownRanks(size_t column, bool ascending);

    std::vector<TPrefixRow> FByPrefix;
    std::vector<uint64_t> FRanked; // rank << 32 | row
    std::vector<uint32_t> FOrder;
    // The ranks of the columns sorted by since the cells last changed, row by row (empty for
    // the others): pressing a header again needs none of the texts. They hold for the rows,
    // columns and cells they were worked out for.
    std::vector<std::vector<uint32_t>> FKnownRanks;
    std::vector<uint32_t> FMovedRanks;
    uint64_t FKnownVersion = 0;
    size_t FKnownFirstRow = 0;
    size_t FKnownRows = 0;
};
