#pragma once
// The fixed header row of a TStrSortGrid: draws the column titles like fixed cells, the sorted
// column's title with its direction arrow, and hands every press to the grid first.

#include <QHeaderView>

class TStrSortGrid;

class TStrSortGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TStrSortGridHeader(TStrSortGrid* grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TStrSortGrid* FGrid;
};
