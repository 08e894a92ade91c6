// Edits and sorts a small grid the way the List tab's grid does, in any order the fuzzer picks:
// cells set to new texts, to the texts of other cells and to texts inside shared bytes; rows
// added and dropped; stretches of rows sorted by a column, again and again, and the order moved
// into the cells. After every step the cells must read exactly as a plain table of strings
// edited alike, and every sort must put its rows in key order, as a sorter that kept nothing
// from earlier sorts puts them, the descending order being the exact reverse of the ascending.
#include "FuzzSupport.h"
#include "core/grid/GridSortOrder.h"
#include "core/grid/TCellTexts.h"
#include "core/grid/TGridSorter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr size_t MostRows = 48;

enum TStep { stSet, stCopyCell, stShare, stSetShared, stResize, stSort, stMoveRows, stLast = stMoveRows };

class TGrid {
public:
    explicit TGrid(size_t columns) : FColumns(columns) { Resize(2); }

    size_t Rows() const { return FModel.size() / FColumns; }
    size_t Columns() const { return FColumns; }

    void Set(size_t cell, std::string_view text) {
        const std::string copy(text);
        FCells.Set(cell, text);
        FModel[cell] = copy;
    }
    void CopyCell(size_t to, size_t from) {
        FModel[to] = FModel[from];
        FCells.Set(to, FCells[from]);
    }
    void Share(std::string bytes) {
        FShared = std::make_shared<const std::string>(std::move(bytes));
        FCells.ShareBytes(*FShared, FShared);
    }
    // A stretch of the bytes shared last, given without copying.
    void SetShared(size_t cell, size_t from, size_t length) {
        const std::string_view shared = *FShared;
        from = std::min(from, shared.size());
        Set(cell, shared.substr(from, length));
    }
    void Resize(size_t rows) {
        FCells.Resize(rows * FColumns);
        FModel.resize(rows * FColumns);
        FRowOf.resize(rows);
        std::iota(FRowOf.begin(), FRowOf.end(), 0u);
    }
    // Rows [first, last] of the grid's order by `column`, as a press on its header sorts them.
    void Sort(size_t column, size_t first, size_t last, bool ascending) {
        const std::span<uint32_t> rows(FRowOf.data() + first, last - first + 1);
        std::vector<uint32_t> before(rows.begin(), rows.end());
        FSorter.SortRows(FCells, FColumns, column, first, rows, ascending);

        const auto key = [&](uint32_t row) { return SortKey(FModel[row * FColumns + column]); };
        std::vector<uint32_t> sorted(rows.begin(), rows.end());
        std::vector<uint32_t> same = before;
        std::sort(same.begin(), same.end());
        std::vector<uint32_t> moved = sorted;
        std::sort(moved.begin(), moved.end());
        Check(moved == same);
        for (size_t i = 1; i < sorted.size(); ++i)
            Check(ascending ? key(sorted[i - 1]) <= key(sorted[i])
                            : key(sorted[i - 1]) >= key(sorted[i]));

        std::vector<uint32_t> fresh = before;
        TGridSorter().SortRows(FCells, FColumns, column, first, fresh, ascending);
        Check(fresh == sorted);
        std::vector<uint32_t> reverse = before;
        TGridSorter().SortRows(FCells, FColumns, column, first, reverse, !ascending);
        std::reverse(reverse.begin(), reverse.end());
        Check(reverse == sorted);
    }
    // The order sorted so far into the cells themselves.
    void MoveRows() {
        FCells.PermuteRows(0, FColumns, FRowOf);
        std::vector<std::string> moved(FModel.size());
        for (size_t row = 0; row < FRowOf.size(); ++row)
            for (size_t column = 0; column < FColumns; ++column)
                moved[row * FColumns + column] = FModel[FRowOf[row] * FColumns + column];
        FModel = std::move(moved);
        std::iota(FRowOf.begin(), FRowOf.end(), 0u);
    }

    void CheckCells() const {
        Check(FCells.Size() == FModel.size());
        for (size_t cell = 0; cell < FModel.size(); ++cell)
            Check(FCells[cell] == FModel[cell]);
    }

private:
    size_t FColumns;
    TCellTexts FCells;
    TGridSorter FSorter;
    std::vector<std::string> FModel;
    std::vector<uint32_t> FRowOf;
    // Held here too: the store lets go of them once no cell points into them.
    std::shared_ptr<const std::string> FShared = std::make_shared<const std::string>();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    TGrid grid(input.ConsumeIntegralInRange<size_t>(1, 4));
    while (input.remaining_bytes() > 0) {
        const size_t cells = grid.Rows() * grid.Columns();
        const auto anyCell = [&] { return input.ConsumeIntegralInRange<size_t>(0, cells - 1); };
        switch (input.ConsumeIntegralInRange<int>(0, stLast)) {
        case stSet:
            grid.Set(anyCell(), input.ConsumeRandomLengthString(40));
            break;
        case stCopyCell:
            grid.CopyCell(anyCell(), anyCell());
            break;
        case stShare:
            grid.Share(input.ConsumeRandomLengthString(200));
            break;
        case stSetShared: {
            const size_t cell = anyCell();
            const size_t from = input.ConsumeIntegral<uint8_t>();
            grid.SetShared(cell, from, input.ConsumeIntegral<uint8_t>());
            break;
        }
        case stResize:
            grid.Resize(input.ConsumeIntegralInRange<size_t>(1, MostRows));
            break;
        case stSort: {
            const size_t column = input.ConsumeIntegralInRange<size_t>(0, grid.Columns() - 1);
            const size_t first = input.ConsumeIntegralInRange<size_t>(0, grid.Rows() - 1);
            const size_t last = input.ConsumeIntegralInRange<size_t>(first, grid.Rows() - 1);
            grid.Sort(column, first, last, input.ConsumeBool());
            break;
        }
        case stMoveRows:
            grid.MoveRows();
            break;
        }
        grid.CheckCells();
    }
    return 0;
}
