// The window as it reads on a Linux desktop: the Info tab's title in its narrow face on the
// button-face grey of the pages, captions that fit their buttons, the sorted column's header
// with its frame, a name for every control that screen readers and automation can find, and the
// result list's tool tip that tells why a word was found.

#include "QtFixtureText.h"
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "gui/widgets/TImage.h"
#include "app/UTango.h"
#include "core/search/SearchModes.h"
#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TStrSortGrid.h"
#include "gui/search/TFindList.h"
#include "gui/input/TSpinEdit.h"
#include <QWidget>
#include "gui/search/TSearchTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

namespace {

const QColor ButtonFace(192, 192, 192);

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class TestReadableWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

private slots:
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() { CloseTestWindow(FForm); }

    void titleShowsWholeAndWhiteOnTheButtonFace() {
        QLabel* title = Control<QLabel>(FForm.get(), "Label4");
        QCOMPARE(QFontInfo(title->font()).family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(title->pos(), QPoint(72, 144));
        QCOMPARE(title->size(), title->sizeHint());
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(QStringLiteral("Lopkin")));

        // A page has its size only once it is shown.
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet4"));
        QVERIFY2(title->geometry().right() < Control<QWidget>(FForm.get(), "TabSheet4")->width(), "the title is cut at the page's edge");
        const QImage page = Control<QWidget>(FForm.get(), "TabSheet4")->grab().toImage();
        // Beside the rabbit, above the aqua strip: the page itself.
        QCOMPARE(page.pixelColor(55, 150), ButtonFace);
        // The tall letters of the title stand white on that ground above the strip.
        const QRect aboveStrip(title->x(), title->y(), title->width(), 160 - title->y());
        QVERIFY(CountPixels(page, aboveStrip, Qt::white) > 20);
    }

    void pagesHaveTheButtonFace() {
        for (QWidget* page : {Control<QWidget>(FForm.get(), "TabSheet1"), Control<QWidget>(FForm.get(), "TabSheet2"), Control<QWidget>(FForm.get(), "TabSheet3"), Control<QWidget>(FForm.get(), "TabSheet4")})
            QCOMPARE(page->palette().color(page->backgroundRole()), ButtonFace);
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet3"));
        const QImage page = Control<QWidget>(FForm.get(), "TabSheet3")->grab().toImage();
        QCOMPARE(page.pixelColor(132, 30), ButtonFace); // inside the frame around the search controls
    }

    // Each caption fits the room inside its button's bevels; only a caption that would not fit
    // at the window's size is set smaller.
    void captionsFitTheirButtons() {
        const auto buttons = FForm->findChildren<TCuteButton*>();
        QCOMPARE(buttons.size(), 8);
        for (const TCuteButton* button : buttons) {
            const QRect room = button->CaptionRoom();
            const QFont shown = button->CaptionFont();
            const QRect needed = QFontMetrics(shown).boundingRect(room, button->CaptionFlags(), button->Caption());
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(button->objectName()));
            const QRect atOwnSize = QFontMetrics(button->font()).boundingRect(room, button->CaptionFlags(),
                                                                             button->Caption());
            if (atOwnSize.width() <= room.width() && atOwnSize.height() <= room.height())
                QCOMPARE(shown.pixelSize(), button->font().pixelSize());
            else
                QVERIFY(shown.pixelSize() < button->font().pixelSize());
        }
    }

    // Every slot the list can have shows whole in the box's own 65 x 21: its first digit is
    // not scrolled out and its last is not cut. Numbers that fit at the window's size keep it.
    void slotNumbersShowEveryDigit_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("atWindowSize");
        QTest::newRow("empty list") << 0 << true;
        QTest::newRow("before the first word") << -1 << true;
        QTest::newRow("four digits") << 9999 << true;
        QTest::newRow("six digits") << 217904 << false;
        QTest::newRow("seven digits") << 8888888 << false;
        QTest::newRow("seven ones") << 1111111 << false;
    }
    void slotNumbersShowEveryDigit() {
        QFETCH(int, slot);
        QFETCH(bool, atWindowSize);
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        auto* box = Control<TSpinEdit>(FForm.get(), "InputNo");
        QCOMPARE(box->size(), QSize(65, 21));
        // The tab sends a slot past the list's end back to the end; here the box alone is looked at.
        const QSignalBlocker boxAlone(box);
        box->SetValue(slot);
        auto* edit = box->findChild<QLineEdit*>();
        const QString digits = QString::number(slot);
        QCOMPARE(edit->text(), digits);
        edit->end(false);
        const int endX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int advance = QFontMetrics(edit->font()).horizontalAdvance(digits);
        const QRect area = edit->contentsRect();
        QVERIFY2(endX - advance >= area.left(), "the first digits are scrolled out of the box");
        QVERIFY2(endX <= area.right(), "the last digit is cut");
        QCOMPARE(edit->font().pixelSize() == box->font().pixelSize(), atWindowSize);
        QCOMPARE(edit->font().family(), box->font().family());
    }

    void sortedHeaderKeepsItsFrameLines() {
        TStrSortGrid* grid = Control<TStrSortGrid>(FForm.get(), "ListGrid");
        QHeaderView* header = grid->horizontalHeader();
        const auto cellCentre = [&](int column) {
            return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                          header->height() / 2);
        };
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, cellCentre(0));
        QVERIFY(grid->Sorted());
        const QImage picture = header->viewport()->grab().toImage();
        const QColor dark = header->palette().color(QPalette::Dark);
        for (int column : {0, 1}) { // the sorted column and an ordinary one
            const int right = header->sectionViewportPosition(column) + header->sectionSize(column) - 2;
            QCOMPARE(picture.pixelColor(right, header->height() / 2).rgb(), dark.rgb());
            QCOMPARE(picture.pixelColor(cellCentre(column).x(), header->height() - 2).rgb(), dark.rgb());
        }
    }

    void everyControlHasAnAccessibleName() {
        struct TCase {
            const char* Control;
            const char* Name;
        };
        const TCase cases[] = {
            {"Edit1", "名前"},          {"Edit2", "カナ"},
            {"InputNo", "単語の番号"},   {"ListGrid", "単語の一覧"}, {"FindList", "検索結果"},
            {"Memo1", "会話ログ"},      {"FindEdit", "検索する読み"}, {"FindCombo", "母音検索"},
            {"BtnBackTop", "初めのデータへ"}, {"LastDataBtn", "最後のデータへ"},
            {"FLCLSBtn", "Clear"},      {"SysInfoBtn", "状態"},     {"TorokuBtn", "登録 (A)"},
            {"imgRabit", "うさぎ"},
        };
        for (const TCase& c : cases) {
            auto* control = FForm->findChild<QWidget*>(QString::fromLatin1(c.Control));
            QVERIFY2(control, c.Control);
            QCOMPARE(AccessibleName(control), QString::fromUtf8(c.Name));
        }
        // The labels are the fields' buddies, which a screen reader announces with the field (on
        // Linux a drop-down list's name is its item; its label comes through this relation).
        for (auto [label, field] : {std::pair{Control<QLabel>(FForm.get(), "Label1"), static_cast<QWidget*>(Control<QLineEdit>(FForm.get(), "Edit1"))},
                                    std::pair{Control<QLabel>(FForm.get(), "Label2"), static_cast<QWidget*>(Control<QLineEdit>(FForm.get(), "Edit2"))},
                                    std::pair{Control<QLabel>(FForm.get(), "Label3"), static_cast<QWidget*>(Control<QComboBox>(FForm.get(), "ComboBox1"))}}) {
            QCOMPARE(label->buddy(), field);
            const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), label->text());
        }
        for (const char* described : {"InputNo", "ListGrid", "FindList", "Memo1", "FindCombo"}) {
            auto* control = FForm->findChild<QWidget*>(QString::fromLatin1(described));
            QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description).isEmpty(),
                     described);
        }
        // Nothing a user can operate is left nameless.
        for (QWidget* widget : FForm->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                                 qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                                 qobject_cast<QTextEdit*>(widget) || qobject_cast<TCuteButton*>(widget) ||
                                 qobject_cast<TSpinEdit*>(widget) || qobject_cast<TImage*>(widget);
            if (control && !widget->objectName().isEmpty() && widget->window() == FForm.get() &&
                !widget->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!AccessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
        }
    }

    void flatColourButtonsArePressableButtons() {
        QAccessibleInterface* find = QAccessible::queryAccessibleInterface(Control<TCuteButton>(FForm.get(), "FindBtn"));
        QCOMPARE(find->role(), QAccessible::Button);
        QSignalSpy clicks(Control<TCuteButton>(FForm.get(), "FindBtn"), &TCuteButton::clicked);
        find->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 1);
    }

    // Hovering a word line tells its word's name, reading, vowels and label; header and none
    // lines tell nothing, and neither does a line written before the word list changed.
    void wordLinesTellWhyTheyWereFound() {
        FForm->Notebook().AddWord(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
        FForm->Notebook().AddWord(Sjis("走る"), Sjis("ﾊｼﾙ"), Sjis("動詞"));
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet3"));
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(QStringLiteral("ﾈｺ"));
        Control<QComboBox>(FForm.get(), "FindCombo")->setCurrentIndex(fmEndVowels); // end rhymes: 猫 rhymes at once, no word vaguely
        FForm->SearchTab().FindBtnClick();
        TFindList* list = Control<TFindList>(FForm.get(), "FindList");
        const auto tipOf = [&](int row) { return list->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
        int wordRow = -1, headers = 0, nones = 0;
        for (int row = 0; row < list->Count(); ++row) {
            const std::string& line = list->Lines()[size_t(row)];
            if (line.rfind("-", 0) == 0) {
                QCOMPARE(tipOf(row), QString());
                (line.rfind("----", 0) == 0 ? headers : nones)++;
            } else if (wordRow < 0) {
                wordRow = row;
            }
        }
        QVERIFY(headers > 0 && nones > 0 && wordRow > 0);
        QCOMPARE(tipOf(wordRow), QStringLiteral("名前: 猫\nカナ: ﾈｺ\n母音: eo\n品詞: 名詞"));

        // The same tip where the pointer rests over the line.
        const QPoint at = list->visualRect(list->model()->index(wordRow, 0)).center();
        QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &hover);
        QCOMPARE(QToolTip::text(), tipOf(wordRow));
        QToolTip::hideText();

        FForm->Notebook().DeleteWord(0); // the line now names another word, or none
        QCOMPARE(tipOf(wordRow), QString());
    }
};

QTEST_MAIN(TestReadableWindow)
#include "tst_readable_window.moc"
