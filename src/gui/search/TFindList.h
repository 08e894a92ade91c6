#pragma once
// The search tab's result list: a list box of text lines over TFindListModel, so that a result
// of every word twice (some four million lines for the biggest word lists) shows at once and
// scrolls freely. The lines stay CP932 bytes; only the rows on screen are written out and
// decoded. Like a classic list box it has one selected line (ItemIndex, -1 for none) and one
// hint for the whole list, the toolTip, shown wherever the pointer rests over it, except over a
// word line, which tells about its word.
//
// Every row is as high as every other, so where a row lies is arithmetic: the list places, hits,
// scrolls to and paints rows by their number, as QListView would, instead of letting QListView
// lay out a position for each of millions of rows after every Find.

#include <QListView>
#include <QPersistentModelIndex>
#include <utility>

#include "core/search/TFindLines.h"
#include "gui/search/TFindListModel.h"

class TWordNotebook;

class TFindList : public QListView {
    Q_OBJECT
public:
    explicit TFindList(QWidget* parent);

    const TFindLines& Lines() const;
    int Count() const;
    // Replaces every line and shows the first; nothing is selected afterwards. `sections`: where the reference
    // dictionaries' lines begin (see TFindListModel).
    void SetLines(TFindLines lines, std::vector<TLineSection> sections = {});
    // Empty lines holding the memory of lines shown before, for the next Find to write into
    // (see TFindListModel).
    TFindLines TakeSpareLines() { return FModel->TakeSpareLines(); }
    // The word line `row` names, in the notebook or a dictionary.
    std::optional<TLineWord> WordAt(int row) const;
    void Clear();
    // The notebook whose words the lines name: hovering a word line shows its name, reading,
    // vowels and label.
    void SetNotebook(const TWordNotebook* notebook);

    int ItemIndex() const;
    void SetItemIndex(int row);
    // Line `row` as the list's hint shows it: whole unless longer than any screen could show.
    QString HoverLine(int row) const;

    // Rows by number (see below).
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // A double click anywhere on the list, on a line or below the last one.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    // Rows by number, as QListView lays out rows of one height top to bottom and scrolls them
    // a row at a time.
    void doItemsLayout() override;
    void updateGeometries() override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int RowCount() const;
    // The rows that fit in the viewport whole, as a page of scrolling counts them.
    int PageRows() const;
    // The rows whose band of pixels meets [top, bottom], in content coordinates.
    std::pair<int, int> RowsMeeting(int top, int bottom) const;
    // The row of `candidates` nearest to row `from`; -1 when there is none.
    static int NearestRow(int from, std::pair<int, int> candidates);
    QModelIndex Row(int row) const;

    TFindListModel* FModel;
    QPersistentModelIndex FHover; // the row under the pointer
};
