// The sortable grid driven through real mouse events: header presses, directions, whole-row
// moves, the selection, and the arrow it paints.
#define QTEST_QPA_MOUSE_HANDLING  // through the window, as a real pointer arrives
#include "QtFixtureText.h"
#include "core/text/Cp932Codec.h"
#include "gui/widgets/TStrSortGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Three columns; the rows are given as (name, reading) and the third column numbers them so a
// test can see that whole rows move. Each row carries its original number as object too.
struct TGridFixture {
    explicit TGridFixture(std::initializer_list<std::pair<const char*, const char*>> rows) {
        Window.resize(300, 230);
        Grid.setGeometry(0, 0, 300, 200);
        Other.setGeometry(0, 205, 300, 20);
        Grid.SetColCount(3);
        Grid.SetDefaultRowHeight(18);
        Grid.SetColWidth(0, 80);
        Grid.SetColWidth(1, 60);
        Grid.SetColWidth(2, 40);
        Grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        Grid.SetCells(0, 0, Sjis("名前"));
        Grid.SetCells(1, 0, Sjis("カナ"));
        Grid.SetCells(2, 0, "No");
        int r = 1;
        for (const auto& [name, kana] : rows) {
            Grid.SetCells(0, r, Sjis(name));
            Grid.SetCells(1, r, Sjis(kana));
            Grid.SetCells(2, r, std::to_string(r));
            Grid.SetObjects(1, r, reinterpret_cast<void*>(static_cast<intptr_t>(r)));
            ++r;
        }
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }

    QWidget* Header() { return Grid.horizontalHeader()->viewport(); }
    QPoint HeaderCell(int col) {
        QHeaderView* h = Grid.horizontalHeader();
        return {h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2};
    }
    // Column `col` read top to bottom, in UTF-8.
    QStringList Column(int col) {
        QStringList texts;
        for (int r = 1; r < Grid.RowCount(); ++r)
            texts << QString::fromStdString(Cp932ToUtf8(Grid.Cells(col, r)));
        return texts;
    }
    // The rows' original numbers, from the third column and from the objects.
    QStringList Numbers() { return Column(2); }
    QStringList ObjectNumbers() {
        QStringList numbers;
        for (int r = 1; r < Grid.RowCount(); ++r)
            numbers << QString::number(reinterpret_cast<intptr_t>(Grid.Objects(1, r)));
        return numbers;
    }

    QWidget Window;
    TStrSortGrid Grid{&Window};
    QLineEdit Other{&Window};
};

QRect ArrowRect(TStrSortGrid& grid, const QString& title) {
    QHeaderView* h = grid.horizontalHeader();
    const int left = h->sectionViewportPosition(grid.SortCol());
    const int w = h->fontMetrics().horizontalAdvance(title);
    return {left + 1 + w + grid.Spacing(), 2, 8, 9};
}

}  // namespace

class TStrSortGridTest : public QObject {
    Q_OBJECT
private slots:
    void HeaderPress_data();
    void HeaderPress();
    void DoubleClickOnHeaderSortsTwice();
    void RowsMoveWholeAndTheSelectionStays();
    void EmptyCellsFirstAscendingLastDescending();
    void HeaderOnlyGridShowsTheArrow();
    void ArrowIsDrawnAfterTheTitle();
    void LaterChangesNeitherResortNorMoveTheArrow();
    void RightClickSortsThenOpensThePopup();
    void PressOnColumnBorderSortsAndResizes();
    void IgnoresEveryPressWithSoNon();
    void DragAndShiftSelectRanges();
    void ResizingKeepsWhatFits();
    void ColumnFillsAndEditsThenSortMoveWholeRows();
    void SeveralColumnsFillTogether();
    void SharedBytesOutliveTheirGiver();
    void ACellShowsOnlyWhatItsColumnCanHold();
    void AfterASortChangesLandOnTheRowsShown();
};

void TStrSortGridTest::HeaderPress_data() {
    QTest::addColumn<int>("ops");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("beside");  // press right of the last column
    QTest::addColumn<QStringList>("names");
    const QStringList down{"c", "b", "a"}, up{"a", "b", "c"}, unsorted{"b", "c", "a"};
    QTest::newRow("soBoth: the first press flips to descending") << int(soBoth) << int(Qt::LeftButton) << false << down;
    QTest::newRow("right button sorts") << int(soBoth) << int(Qt::RightButton) << false << down;
    QTest::newRow("middle button sorts") << int(soBoth) << int(Qt::MiddleButton) << false << down;
    QTest::newRow("soUponly") << int(soUponly) << int(Qt::LeftButton) << false << up;
    QTest::newRow("soDownOnly") << int(soDownOnly) << int(Qt::LeftButton) << false << down;
    QTest::newRow("soNon ignores the press") << int(soNon) << int(Qt::LeftButton) << false << unsorted;
    QTest::newRow("beside the last column: no cell, no sort") << int(soBoth) << int(Qt::LeftButton) << true << unsorted;
}

void TStrSortGridTest::HeaderPress() {
    QFETCH(int, ops);
    QFETCH(int, button);
    QFETCH(bool, beside);
    QFETCH(QStringList, names);
    TGridFixture f{{"b", "ビ"}, {"c", "シ"}, {"a", "エ"}};
    f.Grid.SetSortOps(TSortops(ops));
    const QPoint at = beside ? QPoint(f.Header()->width() - 5, 5) : f.HeaderCell(0);
    QTest::mouseClick(f.Header(), Qt::MouseButton(button), {}, at);
    QCOMPARE(f.Column(0), names);
    QCOMPARE(f.Grid.Sorted(), names != QStringList({"b", "c", "a"}));
}

void TStrSortGridTest::DoubleClickOnHeaderSortsTwice() {
    TGridFixture f{{"b", "ビ"}, {"c", "シ"}, {"a", "エ"}};
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    QCOMPARE(f.Column(0), QStringList({"c", "b", "a"}));
    QTest::mouseDClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    // Two more presses, two more flips: back where the first press left it.
    QCOMPARE(f.Column(0), QStringList({"c", "b", "a"}));
    QVERIFY(!f.Grid.Ascending());
}

void TStrSortGridTest::RowsMoveWholeAndTheSelectionStays() {
    TGridFixture f{{"猫", "ネコ"}, {"犬", "イヌ"}, {"apple", "ｱｯﾌﾟﾙ"}, {"走る", "ハシル"}};
    f.Grid.SetRow(2);
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(1));  // by reading, descending
    // ｱ (0xB1) > ハ (0x83 0x6E) > ネ (0x83 0x6C) > イ (0x83 0x43)
    QCOMPARE(f.Column(1), QStringList({"ｱｯﾌﾟﾙ", "ハシル", "ネコ", "イヌ"}));
    QCOMPARE(f.Column(0), QStringList({"apple", "走る", "猫", "犬"}));
    QCOMPARE(f.Numbers(), QStringList({"3", "4", "1", "2"}));
    QCOMPARE(f.ObjectNumbers(), f.Numbers());
    QCOMPARE(f.Grid.RowCount(), 5);
    QCOMPARE(std::string(f.Grid.Cells(1, 0)), Sjis("カナ"));
    QCOMPARE(f.Grid.Row(), 2);
    QCOMPARE(f.Grid.SelectionTop(), 2);
    QCOMPARE(f.Grid.SelectionBottom(), 2);
}

void TStrSortGridTest::EmptyCellsFirstAscendingLastDescending() {
    TGridFixture f{{"b", ""}, {"", ""}, {"a", ""}};
    f.Grid.SetSortOps(soUponly);
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    QCOMPARE(f.Column(0), QStringList({"", "a", "b"}));
    f.Grid.SetSortOps(soDownOnly);
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    QCOMPARE(f.Column(0), QStringList({"b", "a", ""}));
}

void TStrSortGridTest::HeaderOnlyGridShowsTheArrow() {
    TGridFixture f{};
    QCOMPARE(f.Grid.RowCount(), 1);
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(2));
    QCOMPARE(f.Grid.RowCount(), 1);
    QCOMPARE(std::string(f.Grid.Cells(2, 0)), std::string("No"));
    const QImage header = f.Grid.horizontalHeader()->grab().toImage();
    QCOMPARE(header.copy(ArrowRect(f.Grid, "No")), QImage(":/controls/BBDOWN.png").convertToFormat(header.format()));
}

void TStrSortGridTest::ArrowIsDrawnAfterTheTitle() {
    TGridFixture f{{"b", "ビ"}, {"a", "エ"}};
    QHeaderView* h = f.Grid.horizontalHeader();
    const QRect place = ArrowRect(f.Grid, "名前");
    const QImage before = h->grab().toImage();
    const QImage down = QImage(":/controls/BBDOWN.png").convertToFormat(before.format());
    const QImage up = QImage(":/controls/BBUP.png").convertToFormat(before.format());
    QVERIFY(before.copy(place) != down);

    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    QImage after = h->grab().toImage();
    QCOMPARE(after.copy(place), down);
    // The ground around the arrow is the fixed-cell colour.
    QCOMPARE(after.pixelColor(place.right() + 2, place.top()), f.Grid.palette().color(QPalette::Button));

    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    QCOMPARE(h->grab().toImage().copy(place), up);

    f.Grid.SetSpacing(20);
    h->viewport()->repaint();
    QCOMPARE(h->grab().toImage().copy(place.translated(10, 0)), up);
}

void TStrSortGridTest::LaterChangesNeitherResortNorMoveTheArrow() {
    TGridFixture f{{"b", "ビ"}, {"a", "エ"}};
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    const QRect place = ArrowRect(f.Grid, "名前");
    f.Grid.SetCells(0, 0, "Name");
    f.Grid.SetCells(0, 1, "a");
    f.Grid.SetCells(0, 2, "z");
    f.Grid.SetRowCount(4);
    QCOMPARE(f.Column(0), QStringList({"a", "z", ""}));
    // The sorted column keeps the title it had at the press, and its arrow.
    QCOMPARE(f.Grid.SortTitle(), Sjis("名前"));
    const QImage header = f.Grid.horizontalHeader()->grab().toImage();
    QCOMPARE(header.copy(place), QImage(":/controls/BBDOWN.png").convertToFormat(header.format()));
}

void TStrSortGridTest::RightClickSortsThenOpensThePopup() {
    TGridFixture f{{"b", "ビ"}, {"a", "エ"}};
    f.Grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList seenAtPopup;
    connect(&f.Grid, &QWidget::customContextMenuRequested, this, [&] { seenAtPopup = f.Column(0); });
    QTest::mouseClick(f.Header(), Qt::RightButton, {}, f.HeaderCell(0));
    QCOMPARE(seenAtPopup, QStringList({"b", "a"}));
}

void TStrSortGridTest::PressOnColumnBorderSortsAndResizes() {
    TGridFixture f{{"b", "2"}, {"a", "1"}};
    QHeaderView* h = f.Grid.horizontalHeader();
    const QPoint border(h->sectionViewportPosition(1) - 1, h->height() / 2);  // inside column 0
    QTest::mousePress(f.Header(), Qt::LeftButton, {}, border);
    QCOMPARE(f.Grid.SortCol(), 0);
    QCOMPARE(f.Column(0), QStringList({"b", "a"}));
    QTest::mouseMove(f.Header(), border + QPoint(30, 0));
    QTest::mouseRelease(f.Header(), Qt::LeftButton, {}, border + QPoint(30, 0));
    QCOMPARE(h->sectionSize(0), 110);
}

void TStrSortGridTest::IgnoresEveryPressWithSoNon() {
    TGridFixture f{{"b", "2"}, {"a", "1"}, {"c", "3"}};
    f.Other.setFocus();
    f.Grid.SetSortOps(soNon);
    const QPoint row3 = f.Grid.visualRect(f.Grid.model()->index(2, 0)).center();
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, {}, row3);
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
    QCOMPARE(f.Grid.Row(), 1);
    QVERIFY(f.Other.hasFocus());
    QVERIFY(!f.Grid.Sorted());

    f.Grid.SetSortOps(soBoth);
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, {}, row3);
    QCOMPARE(f.Grid.Row(), 3);
    QVERIFY(f.Grid.hasFocus());
}

void TStrSortGridTest::DragAndShiftSelectRanges() {
    TGridFixture f{{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}};
    auto rowCentre = [&](int gridRow) {
        return f.Grid.visualRect(f.Grid.model()->index(gridRow - 1, 1)).center();
    };
    QSignalSpy dbl(&f.Grid, &TStrSortGrid::dblClicked);
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, {}, rowCentre(2));
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(4));
    QCOMPARE(f.Grid.SelectionTop(), 2);
    QCOMPARE(f.Grid.SelectionBottom(), 4);
    QCOMPARE(f.Grid.Row(), 4);

    QTest::mousePress(f.Grid.viewport(), Qt::LeftButton, {}, rowCentre(5));
    QTest::mouseMove(f.Grid.viewport(), rowCentre(3));
    QTest::mouseRelease(f.Grid.viewport(), Qt::LeftButton, {}, rowCentre(3));
    QCOMPARE(f.Grid.SelectionTop(), 3);
    QCOMPARE(f.Grid.SelectionBottom(), 5);
    QCOMPARE(dbl.count(), 0);

    QTest::mouseDClick(f.Grid.viewport(), Qt::LeftButton, {}, rowCentre(2));
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(f.Grid.Row(), 2);
}

void TStrSortGridTest::ResizingKeepsWhatFits() {
    TGridFixture f{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    f.Grid.SetColCount(2);  // the third column goes
    f.Grid.SetColCount(4);  // and comes back empty
    QCOMPARE(std::string(f.Grid.Cells(0, 3)), std::string("c"));
    QCOMPARE(std::string(f.Grid.Cells(2, 3)), std::string());
    QCOMPARE(f.Grid.Objects(1, 3), reinterpret_cast<void*>(3));
    f.Grid.SetRowCount(3);
    f.Grid.SetRowCount(5);
    QCOMPARE(f.Column(0), QStringList({"a", "b", "", ""}));
    QCOMPARE(f.Grid.Objects(1, 3), nullptr);
    // Outside the grid: nothing to read, nothing written.
    f.Grid.SetCells(0, 5, "x");
    f.Grid.SetCells(4, 1, "x");
    QCOMPARE(std::string(f.Grid.Cells(0, 5)), std::string());
    QCOMPARE(std::string(f.Grid.Cells(-1, 1)), std::string());
    f.Grid.SetRowCount(0);  // the header row stays
    QCOMPARE(f.Grid.RowCount(), 1);
    QCOMPARE(std::string(f.Grid.Cells(0, 0)), Sjis("名前"));
}

void TStrSortGridTest::ColumnFillsAndEditsThenSortMoveWholeRows() {
    TGridFixture f{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    QSignalSpy changed(f.Grid.model(), &QAbstractItemModel::dataChanged);
    // Rows past the last and before the header ignore their texts, as single cells do.
    f.Grid.SetColumns(0, 3, std::vector<std::string>{"zz", "aa", "past the last row"});
    f.Grid.SetColumns(1, -1, std::vector<std::string_view>{"before the header", "Kana", "y"});
    QCOMPARE(f.Column(0), QStringList({"a", "b", "zz", "aa"}));
    QCOMPARE(f.Column(1), QStringList({"y", "2", "3", "4"}));
    QCOMPARE(std::string(f.Grid.Cells(1, 0)), std::string("Kana"));
    QCOMPARE(f.Grid.RowCount(), 5);
    // Outside an update the view hears of each changed range and repaints it.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[0][0].toModelIndex(), f.Grid.model()->index(2, 0));
    QCOMPARE(changed[0][1].toModelIndex(), f.Grid.model()->index(3, 0));

    f.Grid.SetCells(0, 2, f.Grid.Cells(0, 4)); // a cell's own text written into another cell
    f.Grid.SetCells(1, 3, "x");
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(1)); // descending
    QCOMPARE(f.Column(1), QStringList({"y", "x", "4", "2"}));
    QCOMPARE(f.Column(0), QStringList({"a", "zz", "aa", "aa"}));
    QCOMPARE(f.Numbers(), QStringList({"1", "3", "4", "2"}));
    QCOMPARE(f.ObjectNumbers(), f.Numbers());
}

// Several columns filled in one go: each takes as many rows as its list has, and columns and
// rows outside the grid ignore their texts. The view hears of one range covering them all.
void TStrSortGridTest::SeveralColumnsFillTogether() {
    TGridFixture f{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    QSignalSpy changed(f.Grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headerChanged(f.Grid.model(), &QAbstractItemModel::headerDataChanged);
    f.Grid.SetColumns(1, 0, std::vector<std::string>{"Reading", "p", "q", "r", "past the last row"},
                      std::vector<std::string_view>{"N", "7"},
                      std::vector<std::string>{"past the last column"});
    QCOMPARE(f.Column(0), QStringList({"a", "b", "c"}));
    QCOMPARE(f.Column(1), QStringList({"p", "q", "r"}));
    QCOMPARE(f.Column(2), QStringList({"7", "2", "3"}));
    QCOMPARE(std::string(f.Grid.Cells(1, 0)), std::string("Reading"));
    QCOMPARE(std::string(f.Grid.Cells(2, 0)), std::string("N"));
    QCOMPARE(f.Grid.ColCount(), 3);
    QCOMPARE(headerChanged.count(), 1);
    QCOMPARE(headerChanged[0][1].toInt(), 1);
    QCOMPARE(headerChanged[0][2].toInt(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), f.Grid.model()->index(0, 1));
    QCOMPARE(changed[0][1].toModelIndex(), f.Grid.model()->index(2, 2));

    // A column before the first is skipped; the next list still goes to column 0.
    f.Grid.SetColumns(-1, 2, std::vector<std::string>{"before the first column"},
                      std::vector<std::string>{"x", "y", "past the last row"});
    QCOMPARE(f.Column(0), QStringList({"a", "x", "y"}));
    QCOMPARE(f.Column(1), QStringList({"p", "q", "r"}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[1][0].toModelIndex(), f.Grid.model()->index(1, 0));
    QCOMPARE(changed[1][1].toModelIndex(), f.Grid.model()->index(2, 0));
}

// Texts shared from bytes that their giver lets go of stay readable: the grid keeps the bytes
// until no cell points into them.
void TStrSortGridTest::SharedBytesOutliveTheirGiver() {
    TGridFixture f{{"a", "1"}, {"b", "2"}};
    std::weak_ptr<std::string> watched;
    {
        auto bytes = std::make_shared<std::string>("x\r\ny\r\n");
        watched = bytes;
        const std::string_view view(*bytes);
        f.Grid.ShareBytes(view, bytes);
        f.Grid.SetColumns(0, 1, std::vector<std::string_view>{view.substr(0, 1), view.substr(3, 1)});
    }
    QVERIFY(!watched.expired());
    QCOMPARE(f.Column(0), QStringList({"x", "y"}));
    QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0)); // descending
    QCOMPARE(f.Column(0), QStringList({"y", "x"}));
    f.Grid.SetRowCount(1);
    QVERIFY(watched.expired());
}

// A name of a megabyte hands the view only as many characters as the widest column has pixels:
// decoding and drawing all of it took seconds at every repaint.
void TStrSortGridTest::ACellShowsOnlyWhatItsColumnCanHold() {
    TGridFixture f{{"a", "1"}};
    std::string name;
    for (int i = 0; i < 500000; ++i)
        name += Sjis("猫a");
    f.Grid.SetCells(0, 1, name);
    const QModelIndex cell = f.Grid.model()->index(0, 0);
    const QString shown = cell.data().toString();
    QCOMPARE(shown.size(), 80); // the widest column is 80 pixels
    QVERIFY(QString::fromStdString(Cp932ToUtf8(name)).startsWith(shown));
    f.Grid.SetColWidth(1, 500);
    QCOMPARE(cell.data().toString().size(), 500);
    QCOMPARE(std::string(f.Grid.Cells(0, 1)), name); // the cell itself keeps every byte
    // Short texts show whole, and the repaint of the long one is at once.
    QCOMPARE(f.Grid.model()->index(0, 1).data().toString(), QStringLiteral("1"));
    f.Grid.viewport()->repaint();
}

// A sort leaves the rows where the grid shows them as far as anybody can tell: every later change
// reads and writes the rows shown, and the rows keep their places through changes of shape.
void TStrSortGridTest::AfterASortChangesLandOnTheRowsShown() {
    using TRows = std::vector<std::vector<std::string>>; // row by row, the header row first
    struct Case {
        const char* what;
        std::function<void(TStrSortGrid&)> change;
        TRows after; // texts shown, by rows; objects are checked to be the third column's
    } cases[] = {
        {"one cell", [](TStrSortGrid& g) { g.SetCells(0, 1, "z"); },
         {{"N", "K", "No"}, {"z", "4", "3"}, {"b", "2", "1"}, {"a", "1", "2"}}},
        {"a column filled", [](TStrSortGrid& g) {
             g.SetColumns(1, 2, std::vector<std::string>{"x", "y"});
         },
         {{"N", "K", "No"}, {"c", "4", "3"}, {"b", "x", "1"}, {"a", "y", "2"}}},
        {"more rows", [](TStrSortGrid& g) { g.SetRowCount(5); },
         {{"N", "K", "No"}, {"c", "4", "3"}, {"b", "2", "1"}, {"a", "1", "2"}, {"", "", ""}}},
        {"fewer rows", [](TStrSortGrid& g) { g.SetRowCount(3); },
         {{"N", "K", "No"}, {"c", "4", "3"}, {"b", "2", "1"}}},
        {"less than half the rows", [](TStrSortGrid& g) { g.SetRowCount(2); },
         {{"N", "K", "No"}, {"c", "4", "3"}}},
        {"most cells set one by one", [](TStrSortGrid& g) {
             for (int r = 1; r < 4; ++r)
                 g.SetCells(0, r, std::string(1, static_cast<char>('p' + r)));
         },
         {{"N", "K", "No"}, {"q", "4", "3"}, {"r", "2", "1"}, {"s", "1", "2"}}},
        {"fewer columns", [](TStrSortGrid& g) { g.SetColCount(2); },
         {{"N", "K"}, {"c", "4"}, {"b", "2"}, {"a", "1"}}},
        {"sorted again by another column, ascending",
         [](TStrSortGrid& g) {
             g.SetCells(1, 3, "0");
             g.SetSortOps(soUponly);
             QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {},
                               QPoint(g.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
         },
         {{"N", "K", "No"}, {"a", "0", "2"}, {"b", "2", "1"}, {"c", "4", "3"}}},
    };
    for (const Case& c : cases) {
        TGridFixture f{{"b", "2"}, {"a", "1"}, {"c", "4"}};
        f.Grid.SetCells(0, 0, "N");
        f.Grid.SetCells(1, 0, "K");
        f.Grid.SetSortOps(soDownOnly);
        QTest::mouseClick(f.Header(), Qt::LeftButton, {}, f.HeaderCell(0));
        QCOMPARE(f.Column(0), QStringList({"c", "b", "a"}));
        c.change(f.Grid);
        TRows shown(static_cast<size_t>(f.Grid.RowCount()));
        for (int r = 0; r < f.Grid.RowCount(); ++r) {
            for (int col = 0; col < f.Grid.ColCount(); ++col)
                shown[r].emplace_back(f.Grid.Cells(col, r));
            if (r > 0 && f.Grid.ColCount() > 2 && !shown[r][2].empty())
                QCOMPARE(reinterpret_cast<intptr_t>(f.Grid.Objects(1, r)), std::stoi(shown[r][2]));
        }
        QVERIFY2(shown == c.after, c.what);
    }
}

QTEST_MAIN(TStrSortGridTest)
#include "tst_strsortgrid.moc"
