// The result list places, hits, scrolls and pages its rows by arithmetic; it must behave and
// paint exactly as Qt's own list view does over the same lines: the same scroll bar, the same row
// under every point, the same rows after every key, scroll and click, the same pixels.

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "gui/search/TFindList.h"
#include "gui/search/TFindListModel.h"

namespace {

TFindLines LinesOf(int count) {
    TFindLines lines;
    for (int i = 0; i < count; ++i)
        lines.AddWord(i, "w" + std::to_string(i % 97));
    return lines;
}

// The list as it was before: Qt's list view laying out every row.
struct TStockList {
    TFindListModel Model;
    QListView View;
    TStockList() {
        Model.SetItemHeight(12);
        View.setModel(&Model);
        View.setUniformItemSizes(true);
        View.setSelectionMode(QAbstractItemView::SingleSelection);
        View.setEditTriggers(QAbstractItemView::NoEditTriggers);
        View.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        View.setTextElideMode(Qt::ElideNone);
    }
};

} // namespace

class TestFindList : public QObject {
    Q_OBJECT

    // One window holds both, so both are as active as each other.
    std::unique_ptr<QWidget> FWindow;
    TFindList* FList = nullptr;
    std::unique_ptr<TStockList> FStock;

    QAbstractItemView* Views(int which) const {
        return which == 0 ? static_cast<QAbstractItemView*>(FList) : &FStock->View;
    }

    void SetLines(int count) {
        FList->SetLines(LinesOf(count));
        FStock->Model.SetLines(LinesOf(count));
        // New lines show from the first, as a list box emptied and refilled does; QListView
        // keeps the old scroll position, so the stock view is taken to the top by hand.
        FStock->View.scrollToTop();
        Settle();
    }

    void Settle() {
        QApplication::processEvents();
        // Both draw as many characters as the list is wide.
        FStock->Model.SetShownChars(FStock->View.viewport()->width());
        QApplication::processEvents();
    }

    // Everything a user can see or reach of the two views must agree.
    void CompareViews(const char* step) {
        const QString where = QString::fromLatin1(step);
        QAbstractItemView* mine = Views(0);
        QAbstractItemView* stock = Views(1);
        QCOMPARE(mine->viewport()->size(), stock->viewport()->size());
        const QScrollBar* a = mine->verticalScrollBar();
        const QScrollBar* b = stock->verticalScrollBar();
        QVERIFY2(a->minimum() == b->minimum() && a->maximum() == b->maximum() &&
                     a->pageStep() == b->pageStep() && a->value() == b->value() &&
                     a->isVisible() == b->isVisible(),
                 qPrintable(where + QStringLiteral(": scroll bar %1..%2 page %3 at %4, Qt's %5..%6 page %7 at %8")
                                        .arg(a->minimum()).arg(a->maximum()).arg(a->pageStep()).arg(a->value())
                                        .arg(b->minimum()).arg(b->maximum()).arg(b->pageStep()).arg(b->value())));
        QVERIFY2(mine->currentIndex().row() == stock->currentIndex().row(),
                 qPrintable(where + QStringLiteral(": current row %1, Qt's %2")
                                        .arg(mine->currentIndex().row()).arg(stock->currentIndex().row())));
        QCOMPARE(mine->selectionModel()->selectedRows().size(), stock->selectionModel()->selectedRows().size());
        const int rows = mine->model()->rowCount();
        for (int row : {0, 1, rows / 2, rows - 1, mine->currentIndex().row()})
            if (row >= 0 && row < rows)
                QVERIFY2(mine->visualRect(mine->model()->index(row, 0)) ==
                             stock->visualRect(stock->model()->index(row, 0)),
                         qPrintable(where + QStringLiteral(": rect of row %1").arg(row)));
        const QSize size = mine->viewport()->size();
        for (int x : {-1, 0, size.width() / 2, size.width() - 1, size.width()})
            for (int y : {-1, 0, 11, 12, 13, size.height() / 2, size.height() - 1, size.height()})
                QVERIFY2(mine->indexAt(QPoint(x, y)).row() == stock->indexAt(QPoint(x, y)).row(),
                         qPrintable(where + QStringLiteral(": row at %1,%2").arg(x).arg(y)));
        QVERIFY2(Painted(mine) == Painted(stock), qPrintable(where + QStringLiteral(": the pixels differ")));
    }

    // The view as it paints itself with the keyboard focus, as a user sees the one in use.
    static QImage Painted(QAbstractItemView* view) {
        view->setFocus();
        QApplication::processEvents();
        return view->viewport()->grab().toImage();
    }

    // After a click: until the view has scrolled to a clicked row partly in view, if it does.
    void SettleAfterClick() {
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        Settle();
    }

    void Wheel(int delta) {
        for (int which : {0, 1}) {
            QWidget* viewport = Views(which)->viewport();
            const QPointF at(50, 20);
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
    }

    void Key(Qt::Key key, const char* step) {
        for (int which : {0, 1})
            QTest::keyClick(Views(which), key);
        Settle();
        CompareViews(step);
    }

private slots:
    void init() {
        // A click on a row partly in view scrolls to it a little after the double-click interval
        // unless the user scrolls first; a short interval keeps the waits for it short.
        QApplication::setDoubleClickInterval(0);
        FWindow = std::make_unique<QWidget>();
        FWindow->resize(500, 400);
        FList = new TFindList(FWindow.get());
        FStock = std::make_unique<TStockList>();
        FStock->View.setParent(FWindow.get());
        FList->setGeometry(0, 0, 201, 135);
        FStock->View.setGeometry(250, 0, 201, 135);
        FWindow->show();
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    }
    void cleanup() {
        FStock.reset();
        FWindow.reset();
    }

    void behavesAsQtsListView_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 135;
        QTest::newRow("a few") << 3 << 135;
        QTest::newRow("exactly a page") << 10 << 124;
        QTest::newRow("many, the window's size") << 1000 << 135;
        QTest::newRow("many, whole rows high") << 1000 << 124;
        QTest::newRow("many, under two rows high") << 1000 << 30;
        QTest::newRow("many, under a row high") << 1000 << 14;
    }
    void behavesAsQtsListView() {
        QFETCH(int, rows);
        QFETCH(int, height);
        for (int which : {0, 1})
            Views(which)->resize(201, height);
        SetLines(rows);
        CompareViews("after Find");

        const Qt::Key keys[] = {Qt::Key_Down,     Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_PageDown,
                                Qt::Key_Up,       Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_Up,
                                Qt::Key_PageUp,   Qt::Key_PageUp, Qt::Key_Home,     Qt::Key_PageDown,
                                Qt::Key_Left,     Qt::Key_Right,  Qt::Key_PageDown, Qt::Key_End,
                                Qt::Key_PageDown, Qt::Key_Down};
        for (Qt::Key key : keys)
            Key(key, qPrintable(QStringLiteral("key %1").arg(QKeySequence(key).toString())));

        for (int row : {0, rows / 3, rows - 1, 5})
            for (QAbstractItemView::ScrollHint hint :
                 {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                  QAbstractItemView::PositionAtBottom, QAbstractItemView::PositionAtCenter}) {
                for (int which : {0, 1})
                    Views(which)->scrollTo(Views(which)->model()->index(row, 0), hint);
                Settle();
                CompareViews(qPrintable(QStringLiteral("scroll to %1, hint %2").arg(row).arg(hint)));
            }

        for (int y : {5, 30, height - 3}) {
            for (int which : {0, 1})
                QTest::mouseClick(Views(which)->viewport(), Qt::LeftButton, {}, QPoint(50, y));
            SettleAfterClick();
            CompareViews(qPrintable(QStringLiteral("click at %1").arg(y)));
        }

        for (int delta : {-120, -240, 120, -1200, 360}) {
            Wheel(delta);
            Settle();
            CompareViews(qPrintable(QStringLiteral("wheel %1").arg(delta)));
        }

        // Scrolling right after a click on a row partly in view cancels the scroll to it.
        for (int y : {height - 3, 5}) {
            for (int which : {0, 1})
                QTest::mouseClick(Views(which)->viewport(), Qt::LeftButton, {}, QPoint(50, y));
            Wheel(-120);
            SettleAfterClick();
            CompareViews(qPrintable(QStringLiteral("click at %1, then the wheel").arg(y)));
        }

        for (int newHeight : {height + 37, 60, height}) {
            for (int which : {0, 1})
                Views(which)->resize(201, newHeight);
            Settle();
            CompareViews(qPrintable(QStringLiteral("resized to %1").arg(newHeight)));
        }

        for (int which : {0, 1})
            Views(which)->verticalScrollBar()->setValue(Views(which)->verticalScrollBar()->maximum());
        Settle();
        CompareViews("scroll bar at its end");
        SetLines(rows / 2);
        CompareViews("another Find");
    }
};

QTEST_MAIN(TestFindList)
#include "tst_findlist.moc"
