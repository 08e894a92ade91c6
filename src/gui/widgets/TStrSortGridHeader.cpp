#include "gui/widgets/TStrSortGridHeader.h"

#include "core/text/Cp932Codec.h"
#include "gui/widgets/TStrSortGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

// The resources live in a static library, so nothing would pull them in without this call.
static void InitControlsResources() { Q_INIT_RESOURCE(controls); }

namespace {

// On a screen with two device pixels to a pixel, the picture drawn at twice the size.
QImage Arrow(const QString& name) {
    if (qApp->devicePixelRatio() > 1) {
        QImage sharp(QStringLiteral(":/controls/%1@2x.png").arg(name));
        sharp.setDevicePixelRatio(2);
        return sharp;
    }
    return QImage(QStringLiteral(":/controls/%1.png").arg(name));
}

// Loaded on first use and shared by every grid for the rest of the run.
const QImage& SortArrow(bool ascending) {
    static const QImage arrows[2] = {
        (InitControlsResources(), Arrow(QStringLiteral("BBDOWN"))),
        Arrow(QStringLiteral("BBUP")),
    };
    return arrows[ascending ? 1 : 0];
}

}  // namespace

TStrSortGridHeader::TStrSortGridHeader(TStrSortGrid* grid)
    : QHeaderView(Qt::Horizontal, grid), FGrid(grid) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setStretchLastSection(false);
}

void TStrSortGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->setClipRect(rect);
    // A fixed cell: the button face with a raised edge, the text two pixels in from the corner.
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().color(QPalette::Light));
    painter->drawLine(cell.topLeft(), cell.topRight());
    painter->drawLine(cell.topLeft(), cell.bottomLeft());
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->setPen(palette().color(QPalette::ButtonText));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();

    if (logicalIndex == FGrid->SortCol() && FGrid->Sorted() && !FGrid->SortTitle().empty()) {
        // The sorted column shows the title it had when it was pressed, one pixel further left
        // than ordinary titles, with the arrow after it on a plain fixed-cell ground inside the
        // cell's frame lines.
        painter->fillRect(cell.adjusted(1, 1, -1, -1), palette().button());
        const QString title = QString::fromStdString(Cp932ToUtf8(FGrid->SortTitle()));
        const int width = fontMetrics().horizontalAdvance(title);
        painter->drawImage(QPoint(rect.left() + 1 + width + FGrid->Spacing(), rect.top() + 2),
                           SortArrow(FGrid->Ascending()));
        painter->drawText(rect.adjusted(1, 2, 0, 0), flags, title);
    } else {
        painter->drawText(rect.adjusted(2, 2, 0, 0), flags, text);
    }
    painter->restore();
}

void TStrSortGridHeader::mousePressEvent(QMouseEvent* event) {
    if (FGrid->HeaderMouseDown(event->position().toPoint()))
        QHeaderView::mousePressEvent(event);
}

void TStrSortGridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press like any other here.
    if (FGrid->HeaderMouseDown(event->position().toPoint()))
        QHeaderView::mousePressEvent(event);
}

void TStrSortGridHeader::contextMenuEvent(QContextMenuEvent* event) {
    // The header row is part of the grid: its pop-up menu is the grid's. A scroll area takes
    // mouse pop-up requests only from its viewport, so the request goes there.
    QWidget* cells = FGrid->viewport();
    QContextMenuEvent forwarded(event->reason(), cells->mapFromGlobal(event->globalPos()),
                                event->globalPos(), event->modifiers());
    QCoreApplication::sendEvent(cells, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}
