#include "gui/search/TFindList.h"

#include <QCursor>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

#include "gui/search/TFindListModel.h"

namespace {

constexpr int ItemHeight = 12;

} // namespace

TFindList::TFindList(QWidget* parent) : QListView(parent), FModel(new TFindListModel(this)) {
    FModel->SetItemHeight(ItemHeight);
    setModel(FModel);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    // The rows are placed as QListView places them when it scrolls a row at a time.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

const TFindLines& TFindList::Lines() const {
    return FModel->Lines();
}

int TFindList::Count() const {
    return static_cast<int>(Lines().size());
}

void TFindList::SetLines(TFindLines lines, std::vector<TLineSection> sections) {
    FModel->SetLines(std::move(lines), std::move(sections));
    // New lines start at their first, header and best matches, as a list box emptied and
    // refilled does; the view would otherwise keep the old lines' scroll position.
    scrollToTop();
}

std::optional<TLineWord> TFindList::WordAt(int row) const {
    return row < 0 ? std::nullopt : FModel->WordAt(static_cast<size_t>(row));
}

void TFindList::Clear() {
    FModel->Clear();
}

void TFindList::SetNotebook(const TWordNotebook* notebook) {
    FModel->SetNotebook(notebook);
}

int TFindList::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TFindList::SetItemIndex(int row) {
    if (row < 0 || row >= Count())
        clearSelection();
    else
        setCurrentIndex(FModel->index(row));
}

QString TFindList::HoverLine(int row) const {
    return FModel->HoverLine(row);
}

void TFindList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void TFindList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // No character is narrower than a pixel, and a line is never scrolled sideways: a line
    // shows at most as many characters as the list is wide.
    FModel->SetShownChars(viewport()->width());
}

bool TFindList::viewportEvent(QEvent* event) {
    // The row under the pointer is drawn as hovered, as the item views draw it.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        FHover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        FHover = QModelIndex();
        break;
    default:
        break;
    }
    // A word line tells about its word; elsewhere the list's one hint shows, as it always has.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString tip = indexAt(help->pos()).data(Qt::ToolTipRole).toString();
        if (tip.isEmpty())
            tip = toolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QListView::viewportEvent(event);
}

int TFindList::RowCount() const {
    return FModel->rowCount();
}

int TFindList::PageRows() const {
    return viewport()->height() / ItemHeight;
}

QModelIndex TFindList::Row(int row) const {
    return FModel->index(row);
}

std::pair<int, int> TFindList::RowsMeeting(int top, int bottom) const {
    constexpr std::pair<int, int> none{0, -1};
    const int rows = RowCount();
    // A band starting right at the end still meets the last row, as in QListView.
    if (rows == 0 || top > rows * ItemHeight)
        return none;
    const int first = std::clamp(top < 0 ? 0 : top / ItemHeight, 0, rows - 1);
    if (first * ItemHeight > bottom)
        return none;
    return {first, std::min(rows - 1, bottom / ItemHeight)};
}

int TFindList::NearestRow(int from, std::pair<int, int> candidates) {
    const auto [first, last] = candidates;
    if (first > last)
        return -1;
    return std::clamp(from, first, last);
}

void TFindList::doItemsLayout() {
    // Nothing to lay out row by row: the scroll bars follow from the number of rows. Showing
    // them resizes the view, which must not start another layout.
    const State before = state();
    setState(ExpandingState);
    QAbstractItemView::doItemsLayout();
    setState(before);
}

void TFindList::updateGeometries() {
    const int rows = RowCount();
    if (geometry().isEmpty() || rows <= 0) {
        verticalScrollBar()->setRange(0, 0);
    } else {
        // A page is as many rows as fit whole; when every row fits there is nothing to scroll.
        const int pageRows = rows * ItemHeight <= viewport()->height() ? rows + 1 : PageRows();
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(pageRows);
        verticalScrollBar()->setRange(0, rows - pageRows);
    }
    QAbstractItemView::updateGeometries();
    horizontalScrollBar()->setRange(0, 0); // a line is never scrolled sideways
}

QRect TFindList::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != FModel || index.parent().isValid() || index.column() != 0)
        return {};
    const QRect rect(0, index.row() * ItemHeight, viewport()->width(), ItemHeight);
    return rect.isValid() ? rect.translated(-horizontalOffset(), -verticalOffset()) : rect;
}

QModelIndex TFindList::indexAt(const QPoint& point) const {
    const int y = point.y() + verticalOffset();
    if (point.x() < 0 || point.x() >= viewport()->width() || y < 0)
        return {};
    const int row = y / ItemHeight;
    return row < RowCount() ? Row(row) : QModelIndex();
}

void TFindList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.parent().isValid() || index.column() != 0)
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible) {
        if (area.contains(rect)) {
            viewport()->update(rect);
            return;
        }
        if (rect.top() < area.top())
            hint = PositionAtTop;
        else if (rect.bottom() > area.bottom())
            hint = PositionAtBottom;
        else
            return;
    }
    const int row = index.row();
    // The rows from the top of the view down to `row` when `row` is the lowest that fits whole.
    int rowsUpToRow = 1;
    while (rowsUpToRow <= row && (rowsUpToRow + 1) * ItemHeight <= area.height())
        ++rowsUpToRow;
    switch (hint) {
    case PositionAtTop:
        verticalScrollBar()->setValue(row);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(row - rowsUpToRow + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(row - rowsUpToRow / 2);
        break;
    default:
        break;
    }
}

int TFindList::horizontalOffset() const {
    return 0; // a line is never scrolled sideways
}

int TFindList::verticalOffset() const {
    return RowCount() > 0 ? verticalScrollBar()->value() * ItemHeight : 0;
}

void TFindList::scrollContentsBy(int dx, int dy) {
    // QListView's own handler cancels a pending scroll back to a row just clicked, as any
    // scrolling by the user must; having laid out no rows, it moves nothing itself.
    QListView::scrollContentsBy(dx, dy);
    const int rows = RowCount();
    if (rows == 0)
        return;
    // The scroll bar counts rows; the viewport moves by their pixels.
    const int now = std::clamp(verticalScrollBar()->value(), 0, rows);
    const int before = std::clamp(now + dy, 0, rows);
    const int pixels = (before - now) * ItemHeight;
    scrollDirtyRegion(dx, pixels);
    viewport()->scroll(dx, pixels);
    if (viewport()->underMouse())
        FHover = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
}

QModelIndex TFindList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const int rows = RowCount();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return rows > 0 ? Row(0) : QModelIndex();
    const int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        return row > 0 ? Row(row - 1) : current;
    case MoveDown:
    case MoveNext:
        return row + 1 < rows ? Row(row + 1) : current;
    case MoveHome:
        return Row(0);
    case MoveEnd:
        return Row(rows - 1);
    default:
        break;
    }
    const int viewHeight = viewport()->height();
    if (viewport()->width() <= 0)
        return Row(0);
    const int contentsHeight = rows * ItemHeight;
    const int rowTop = row * ItemHeight;
    switch (cursorAction) {
    case MovePageUp: {
        if (ItemHeight >= viewHeight)
            return moveCursor(MoveUp, modifiers);
        // A band a page up, moved down a pixel at a time until the row it meets nearest to the
        // current one lies within a page of it.
        int top = rowTop - viewHeight + 1;
        int bottom = top + ItemHeight - 1;
        if (top < ItemHeight) {
            top = 0;
            bottom = 1;
        }
        int found = -1;
        while (found < 0 || found * ItemHeight <= rowTop + ItemHeight - 1 - viewHeight || top <= 0) {
            ++top;
            ++bottom;
            if (bottom <= 0)
                return current;
            found = NearestRow(row, RowsMeeting(top, bottom));
        }
        return Row(found);
    }
    case MovePageDown: {
        if (ItemHeight >= viewHeight)
            return moveCursor(MoveDown, modifiers);
        int top = rowTop + viewHeight - 1;
        int bottom = top + ItemHeight - 1;
        if (bottom > contentsHeight - ItemHeight) {
            top = contentsHeight - 1;
            bottom = contentsHeight;
        }
        int found = -1;
        while (found < 0 || found * ItemHeight + ItemHeight - 1 >= viewHeight + rowTop ||
               bottom > contentsHeight) {
            --top;
            --bottom;
            if (top >= contentsHeight)
                return current;
            found = NearestRow(row, RowsMeeting(top, bottom));
        }
        return Row(found);
    }
    default:
        return current; // one column: nothing lies to the left or right
    }
}

void TFindList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    QItemSelection selection;
    if (rect.right() >= 0) {
        const auto [first, last] =
            RowsMeeting(rect.top() + verticalOffset(), rect.bottom() + verticalOffset());
        // A click selects the row under it; a band, the rows it meets.
        if (first <= last)
            selection.select(Row(rect.height() == 1 ? last : first), Row(last));
    }
    selectionModel()->select(selection, command);
}

QRegion TFindList::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent().isValid())
            continue;
        const QRect rect(visualRect(range.topLeft()).topLeft(), visualRect(range.bottomRight()).bottomRight());
        if (area.intersects(rect))
            region += rect;
    }
    return region;
}

void TFindList::paintEvent(QPaintEvent* event) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const QRect area = event->rect().translated(horizontalOffset(), verticalOffset());
    if (area.right() < 0)
        return;
    const auto [first, last] = RowsMeeting(area.top(), area.bottom());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State viewState = option.state;
    const bool enabled = (viewState & QStyle::State_Enabled) != 0;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Row(row);
        option.rect = visualRect(index);
        option.state = viewState;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool rowEnabled = (FModel->flags(index) & Qt::ItemIsEnabled) != 0;
            if (!rowEnabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == FHover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
