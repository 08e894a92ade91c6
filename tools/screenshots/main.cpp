// Takes the pictures of Lopkin in docs/: every tab of the real window over the sample word file,
// the search tab with a word line's tool tip, and Qt's own question box and file dialog as the
// program shows them, in Japanese. Run by tools/take-screenshots at scale 1 and 2.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <functional>

#include "app/TLopkinApplication.h"
#include "app/UTango.h"
#include "gui/widgets/TStrSortGrid.h"
#include "gui/search/TFindList.h"
#include "gui/input/TSpinEdit.h"
#include <QWidget>
#include "gui/search/TSearchTab.h"
#include "gui/info/TInfoTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

namespace {

void Save(const QImage& picture, const QDir& out, const QString& name) {
    const QString path = out.filePath(name);
    if (!picture.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The window with the tool tip that stands over it, which is a window of its own.
QImage WithToolTip(TForm1& form) {
    QImage picture = form.grab().toImage();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            QPainter painter(&picture);
            const QPoint at = form.mapFromGlobal(top->mapToGlobal(QPoint(0, 0)));
            painter.drawPixmap(at, top->grab());
        }
    }
    return picture;
}

// Grabs the box or dialog a command opens, once it is up, and closes it.
QImage Modal(const std::function<void()>& open) {
    QImage picture;
    QTimer::singleShot(200, [&picture] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            picture = shown->grab().toImage();
            shown->close();
        }
    });
    open();
    return picture;
}

} // namespace

int main(int argc, char* argv[]) {
    TLopkinApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lopkin-screenshots WORDFILE OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? QStringLiteral("@%1x").arg(qEnvironmentVariable("QT_SCALE_FACTOR"))
                              : QStringLiteral("@1x");
    TForm1 form({QString::fromLocal8Bit(argv[1])});
    form.show();
    form.Services().RandomGenerator().Seed(3);
    QApplication::processEvents();

    QList<QImage> tabs;
    Control<QTabWidget>(&form, "PC")->setCurrentWidget(Control<QWidget>(&form, "TabSheet1"));
    // Sorted by reading, as a click on its header does: the arrow in its framed cell.
    QWidget* header = Control<TStrSortGrid>(&form, "ListGrid")->horizontalHeader()->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, QPointF(100, 5), header->mapToGlobal(QPointF(100, 5)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header, &click);
    }
    form.Timer1Timer();
    tabs << form.grab().toImage();
    Save(tabs.last(), out, QStringLiteral("lopkin-list%1.png").arg(scale));

    Control<QTabWidget>(&form, "PC")->setCurrentWidget(Control<QWidget>(&form, "TabSheet2"));
    Control<TSpinEdit>(&form, "InputNo")->SetValue(3);
    tabs << form.grab().toImage();
    Save(tabs.last(), out, QStringLiteral("lopkin-input%1.png").arg(scale));

    Control<QTabWidget>(&form, "PC")->setCurrentWidget(Control<QWidget>(&form, "TabSheet3"));
    Control<QLineEdit>(&form, "FindEdit")->setText(QStringLiteral("ﾈｺ"));
    Control<QComboBox>(&form, "FindCombo")->setCurrentIndex(2);
    form.SearchTab().FindBtnClick();
    const QModelIndex line = Control<TFindList>(&form, "FindList")->model()->index(2, 0);
    const QPoint at = Control<TFindList>(&form, "FindList")->visualRect(line).center();
    QHelpEvent hover(QEvent::ToolTip, at, Control<TFindList>(&form, "FindList")->viewport()->mapToGlobal(at));
    QApplication::sendEvent(Control<TFindList>(&form, "FindList")->viewport(), &hover);
    QApplication::processEvents();
    tabs << WithToolTip(form);
    Save(tabs.last(), out, QStringLiteral("lopkin-serch%1.png").arg(scale));
    QToolTip::hideText();

    Control<QTabWidget>(&form, "PC")->setCurrentWidget(Control<QWidget>(&form, "TabSheet4"));
    form.InfoTab().SpeakBtnClick();
    form.InfoTab().HaikuBtnClick();
    form.InfoTab().Timer2Timer();
    tabs << form.grab().toImage();
    Save(tabs.last(), out, QStringLiteral("lopkin-info%1.png").arg(scale));

    // The four tabs side by side, for the README.
    if (scale == QStringLiteral("@1x")) {
        constexpr int Gap = 8;
        const QSize one = tabs.first().size();
        QImage row(4 * one.width() + 3 * Gap, one.height(), QImage::Format_ARGB32);
        row.fill(Qt::transparent);
        QPainter painter(&row);
        for (int i = 0; i < tabs.size(); ++i)
            painter.drawImage(i * (one.width() + Gap), 0, tabs[i]);
        painter.end();
        Save(row, out, QStringLiteral("lopkin-window.png"));
    }

    Save(Modal([&] {
             form.Services().Dialogs().AskYesNoCancel(QStringLiteral("Lopkinの終了確認"),
                                           QStringLiteral("データ内容が変更されています。保存しますか？"));
         }),
         out, QStringLiteral("lopkin-question%1.png").arg(scale));
    Save(Modal([&] { form.Services().Dialogs().OpenFiles(form.Notebook().InWordFileFolder(form.OpDlg)); }), out,
         QStringLiteral("lopkin-open-dialog%1.png").arg(scale));
    return 0;
}
