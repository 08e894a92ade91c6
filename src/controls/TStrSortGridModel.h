#pragma once
// The cells of a TStrSortGrid: CP932 texts with an attached object each, row-major.
// Row 0 of the grid is its fixed header row; the model shows it as the horizontal header and
// grid row r (r >= 1) as model row r - 1.

#include "controls/TCellTexts.h"

#include <QAbstractTableModel>

#include <algorithm>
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
    // Cells of column ACol from row AFirstRow down take texts[0], texts[1], ... (anything with
    // size() and [] giving a text); rows past the last ignore theirs. A whole column costs a copy
    // of its bytes, not a call per cell.
    template <class TTexts>
    void SetColumn(int ACol, int AFirstRow, const TTexts& texts);
    void* Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, void* object);

    // While an update is open, changed cells send no signals; closing it repaints everything once.
    void BeginUpdate();
    void EndUpdate();

    // Rows a..b (grid numbers) take the order given: row a + i receives what row a + order[i] held.
    void PermuteRows(int a, const std::vector<size_t>& order);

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
    size_t At(int ACol, int ARow) const { return static_cast<size_t>(ARow) * FColCount + ACol; }
    void Reshape(int rows, int cols);
    void CellChanged(int ACol, int ARow);
    void ColumnChanged(int ACol, int AFirstRow, int ALastRow);

    int FRowCount = 1;
    int FColCount = 1;
    int FUpdateDepth = 0;
    TCellTexts FCells;
    // Most grids never attach objects; the vector is sized only when the first one arrives.
    std::vector<void*> FObjects;
    size_t FShownChars = 256;
};

template <class TTexts>
void TStrSortGridModel::SetColumn(int ACol, int AFirstRow, const TTexts& texts) {
    if (ACol < 0 || ACol >= FColCount)
        return;
    const int first = std::max(AFirstRow, 0);
    const size_t skipped = static_cast<size_t>(first - AFirstRow);
    if (first >= FRowCount || skipped >= texts.size())
        return;
    const size_t rows = std::min(texts.size() - skipped, static_cast<size_t>(FRowCount - first));
    for (size_t i = 0; i < rows; ++i)
        FCells.Set(At(ACol, first + static_cast<int>(i)), texts[skipped + i]);
    ColumnChanged(ACol, first, first + static_cast<int>(rows) - 1);
}
