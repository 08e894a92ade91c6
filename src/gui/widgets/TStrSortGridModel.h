#pragma once
// The cells of a TStrSortGrid: CP932 texts with an attached object each, row-major.
// Row 0 of the grid is its fixed header row; the model shows it as the horizontal header and
// grid row r (r >= 1) as model row r - 1.

#include "core/grid/TCellTexts.h"
#include "core/grid/TGridSorter.h"

#include <QAbstractTableModel>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

class TStrSortGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TStrSortGridModel(QObject* parent = nullptr);

    int RowCount() const { return FRowCount; }
    void SetRowCount(int n);
    int ColCount() const { return FColCount; }
    void SetColCount(int n);

    // Cells outside the grid read as empty and ignore writes, as a string grid's cells do.
    // A text read stays valid until the next change of any cell.
    std::string_view Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, std::string_view value);
    // Columns AFirstCol, AFirstCol + 1, ... from row AFirstRow down take the texts of the lists
    // given, one list a column: row AFirstRow + i takes element i of each (anything with size()
    // and [] giving a text). Rows past the last and columns past the last ignore theirs. The rows
    // are written one after another, each row's cells together: a grid of millions of rows is
    // walked once, not once a column, and the texts land in the order they are read.
    template <class... TTexts>
    void SetColumns(int AFirstCol, int AFirstRow, const TTexts&... columns);
    // Texts set from now on that lie inside `bytes` are not copied, and `owner` keeps the bytes
    // alive for as long as a cell points into them (see TCellTexts::ShareBytes).
    void ShareBytes(std::string_view bytes, std::shared_ptr<const void> owner) {
        FCells.ShareBytes(bytes, std::move(owner));
    }
    void* Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, void* object);

    // While an update is open, changed cells send no signals; closing it repaints everything once.
    void BeginUpdate();
    void EndUpdate();

    // Reorders rows a..b (grid numbers, within the grid) by the keys of their texts in column c.
    void SortRows(int a, int b, int c, bool ascending);

    // How many characters of a cell the view can show at most. A cell holds a whole name,
    // megabytes if a word file says so, but only its beginning fits in the cell: decoding and
    // drawing the rest took seconds at every repaint.
    void SetShownChars(int chars) { FShownChars = static_cast<size_t>(std::max(chars, 1)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool Contains(int ACol, int ARow) const;
    size_t At(int ACol, int ARow) const {
        const size_t row = FRowOf.empty() ? static_cast<size_t>(ARow) : FRowOf[ARow];
        return row * FColCount + ACol;
    }
    // The cells moved to where the grid shows them, and FRowOf emptied.
    void MoveCellsToTheirRows();
    // Before `cells` cells are written through FRowOf: once the writes since the last sort add
    // up to a good part of the grid, the cells go back in the rows' order first, and the writes
    // run through memory in turn instead of all over it.
    void WillWriteCells(size_t cells);
    // FRowOf, if any, for a grid of `rows` rows, the cells of the rows kept moved below the
    // cut: Reshape then cuts or grows the cells as those of an unsorted grid.
    void KeepSortedRowsWithin(int rows);
    void Reshape(int rows, int cols);
    void CellChanged(int ACol, int ARow);
    void ColumnsChanged(int AFirstCol, int ALastCol, int AFirstRow, int ALastRow);

    int FRowCount = 1;
    int FColCount = 1;
    int FUpdateDepth = 0;
    TCellTexts FCells;
    TGridSorter FSorter;
    // Once rows have been sorted: where the cells of each row the grid shows lie (empty until
    // then). A sort moves these numbers, not the cells of millions of rows.
    TFreshVector<uint32_t> FRowOf;
    size_t FWritesSinceSort = 0; // cells written since the last sort
    // Most grids never attach objects; the vector is sized only when the first one arrives.
    std::vector<void*> FObjects;
    size_t FShownChars = 256;
};

template <class... TTexts>
void TStrSortGridModel::SetColumns(int AFirstCol, int AFirstRow, const TTexts&... columns) {
    const int first = std::max(AFirstRow, 0);
    const size_t skipped = static_cast<size_t>(first - AFirstRow);
    if (first >= FRowCount)
        return;
    const size_t gridRows = static_cast<size_t>(FRowCount - first);
    // How many rows each column fills: none for a column outside the grid.
    size_t rows[] = {columns.size()...};
    int lastCol = AFirstCol - 1;
    size_t mostRows = 0;
    for (size_t k = 0; k < sizeof...(TTexts); ++k) {
        const int col = AFirstCol + static_cast<int>(k);
        rows[k] = col < 0 || col >= FColCount || rows[k] <= skipped
                      ? 0 : std::min(rows[k] - skipped, gridRows);
        if (rows[k] > 0)
            lastCol = col;
        mostRows = std::max(mostRows, rows[k]);
    }
    if (mostRows == 0)
        return;
    WillWriteCells(mostRows * sizeof...(TTexts));
    for (size_t i = 0; i < mostRows; ++i) {
        const size_t rowStart = At(AFirstCol, first + static_cast<int>(i));
        size_t k = 0;
        // Column AFirstCol + k of the row, when that column still has a text for it.
        const auto setCell = [&](const auto& texts) __attribute__((always_inline)) {
            if (i < rows[k])
                FCells.Set(rowStart + k, texts[skipped + i]);
            ++k;
        };
        (setCell(columns), ...);
    }
    const int firstCol = std::max(AFirstCol, 0);
    ColumnsChanged(firstCol, lastCol, first, first + static_cast<int>(mostRows) - 1);
}
