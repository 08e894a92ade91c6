#pragma once
// A string grid that sorts its data rows by a column when that column's header is pressed and
// marks the sorted column with an arrow. Row 0 is the fixed header row; its cells are the column
// titles and are shown in the horizontal header. Grid rows 1.. are the rows of the view.

#include "gui/widgets/TStrSortGridModel.h"

#include <QTableView>

#include <memory>
#include <string>
#include <string_view>

class TStrSortGridHeader;

// How a header press chooses the direction: flip, always up, always down, or no sorting at all.
enum TSortops { soBoth, soUponly, soDownOnly, soNon };

class TStrSortGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStrSortGrid(QWidget* parent = nullptr);

    int RowCount() const;
    void SetRowCount(int n);
    int ColCount() const;
    void SetColCount(int n);

    // Cell texts are CP932 bytes; the grid shows them decoded. A text read stays valid until the
    // next change of any cell.
    std::string_view Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, std::string_view value);
    // Columns AFirstCol, AFirstCol + 1, ... from row AFirstRow down take the texts of the lists
    // given, one list a column, in one go (see TStrSortGridModel::SetColumns).
    template <class... TTexts>
    void SetColumns(int AFirstCol, int AFirstRow, const TTexts&... columns) {
        FModel->SetColumns(AFirstCol, AFirstRow, columns...);
    }
    // Texts set from now on that lie inside `bytes` are not copied, and `owner` keeps the bytes
    // alive for as long as a cell points into them. `bytes` must not change meanwhile.
    void ShareBytes(std::string_view bytes, std::shared_ptr<const void> owner) {
        FModel->ShareBytes(bytes, std::move(owner));
    }
    void* Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, void* object);

    // The grid cursor and the selected range, in grid row numbers.
    int Row() const;
    void SetRow(int ARow);
    int SelectionTop() const;
    int SelectionBottom() const;

    void SetColWidth(int ACol, int width);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    // Bulk fills: no per-cell signals until the last EndUpdate, which repaints once.
    void BeginUpdate();
    void EndUpdate();

    TSortops SortOps() const { return FSortOps; }
    // With soNon the grid ignores every press, so a click does not give it the focus either.
    void SetSortOps(TSortops value);
    int Spacing() const { return FSpacing; }
    // Takes effect at the header's next repaint.
    void SetSpacing(int value) { FSpacing = value; }

    // Reorders rows a..b by column c in the direction of the last header press.
    void SortRows(int a, int b, int c);

    // The state the header arrow is drawn from.
    bool Sorted() const { return FSorted; }
    int SortCol() const { return FSortCol; }
    const std::string& SortTitle() const { return FSortTitle; }
    bool Ascending() const { return FAscending; }

signals:
    // Any double click in the cell area, on a cell or beside them (the grid's own double click).
    void dblClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TStrSortGridHeader;
    // A press on the header (any button, also the second press of a double click). False when
    // the press must not reach the header's ordinary handling.
    bool HeaderMouseDown(const QPoint& headerPos);
    void PlaceCursorIfNone();
    // No character is narrower than a pixel, so a cell shows at most as many characters as its
    // column is wide; the widest column sets what the model hands out.
    void UpdateShownChars();

    TStrSortGridModel* FModel;
    TStrSortGridHeader* FHeader;
    int FSortCol = 0;
    std::string FSortTitle;
    bool FSorted = false;
    TSortops FSortOps = soBoth;
    bool FAscending = true;
    int FSpacing = 10;
    bool FPressIgnored = false;  // with soNon, the drag after an ignored press is ignored too
};
