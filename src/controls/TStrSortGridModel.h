#pragma once
// The cells of a TStrSortGrid: CP932 texts with an attached object each, row-major.
// Row 0 of the grid is its fixed header row; the model shows it as the horizontal header and
// grid row r (r >= 1) as model row r - 1.

#include <QAbstractTableModel>

#include <algorithm>

#include <string>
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
    const std::string& Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, std::string_view value);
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

    int FRowCount = 1;
    int FColCount = 1;
    int FUpdateDepth = 0;
    std::vector<std::string> FCells;
    // Most grids never attach objects; the vector is sized only when the first one arrives.
    std::vector<void*> FObjects;
    size_t FShownChars = 256;
};
