// The real file dialogs, driven from inside their own event loop: what the open dialog takes,
// what "All Files (*.*)" lists, and how its detail view reads.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/TLopkinApplication.h"
#include "gui/dialogs/TQtDialogs.h"

namespace {

const TFileDialogSpec WordFiles{QStringLiteral("OpDlg"), QStringLiteral("単語のロード"),
                                QStringLiteral("Lopkin Data (*.tng);;All Files (*.*)"),
                                QStringLiteral("tng")};
const TFileDialogSpec LogFiles{QStringLiteral("odLog"), QString(),
                               QStringLiteral("Text File (*.txt);;(*.*)"), QStringLiteral("txt")};

// Runs `act` on the file dialog once it shows, from inside its event loop, then closes it if
// `act` left it open.
void WhenShown(const std::function<void(QFileDialog*)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The user types into the name field, which has the focus (Qt treats it differently).
        dialog->activateWindow();
        if (QTest::qWaitForWindowActive(dialog))
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setFocus();
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

QLineEdit* NameField(QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The names the dialog lists in its folder, in the list's order.
QStringList Listed(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TQtDialogs FDialogs{nullptr};

    QString PathOf(const QString& name) const { return FDir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(FDir.isValid());
        for (const char* name : {"a.tng", "b.tng", "README", "log.txt"}) {
            QFile file(PathOf(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void openTakesOneNewNameButSeveralMustExist_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("chosen"); // empty: the dialog stays open
        QTest::newRow("a new name, with the default extension")
            << "new" << QStringList{PathOf("new.tng")};
        QTest::newRow("a new name with its own extension") << "new.txt" << QStringList{PathOf("new.txt")};
        QTest::newRow("one existing file") << "a.tng" << QStringList{PathOf("a.tng")};
        QTest::newRow("two existing files")
            << "\"a.tng\" \"b.tng\"" << QStringList{PathOf("a.tng"), PathOf("b.tng")};
        QTest::newRow("two new names") << "\"new.tng\" \"gone.tng\"" << QStringList{};
        QTest::newRow("a folder that does not exist") << "nowhere/new.tng" << QStringList{};
    }
    void openTakesOneNewNameButSeveralMustExist() {
        QFETCH(QString, typed);
        QFETCH(QStringList, chosen);
        bool stayedOpen = false;
        WhenShown([&](QFileDialog* dialog) {
            dialog->setDirectory(FDir.path());
            NameField(dialog)->setText(typed);
            auto* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
            QCOMPARE(open->isEnabled(), !chosen.isEmpty());
            // Qt says why it refuses; that box is answered here.
            QTimer::singleShot(0, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->accept();
            });
            static_cast<QDialog*>(dialog)->accept(); // as Return or the Open button does
            stayedOpen = dialog->isVisible();
        });
        const QStringList files = FDialogs.OpenFiles(WordFiles);
        QCOMPARE(files, chosen);
        QCOMPARE(stayedOpen, chosen.isEmpty());
    }

    // "*.*" is every file, as it always was for these dialogs; the captions stay as they are.
    void allFilesListsEveryFile_data() {
        QTest::addColumn<bool>("words");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("word files") << true << QStringList{"a.tng", "b.tng"};
        QTest::newRow("logs") << false << QStringList{"log.txt"};
    }
    void allFilesListsEveryFile() {
        QFETCH(bool, words);
        QFETCH(QStringList, first);
        WhenShown([&](QFileDialog* dialog) {
            dialog->setDirectory(FDir.path());
            QTRY_COMPARE(Listed(dialog), first);
            auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QCOMPARE(filters->itemText(1), words ? QStringLiteral("All Files (*.*)") : QStringLiteral("(*.*)"));
            QTest::keyClick(filters, Qt::Key_Down); // as the user picks it
            QTRY_COMPARE(Listed(dialog), (QStringList{"README", "a.tng", "b.tng", "log.txt"}));
        });
        FDialogs.OpenFile(words ? WordFiles : LogFiles);
    }

    void choosingAllFilesKeepsTheTypedExtension() {
        WhenShown([&](QFileDialog* dialog) {
            dialog->setDirectory(FDir.path());
            NameField(dialog)->setText(QStringLiteral("words.tng"));
            QTest::keyClick(dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
            QCOMPARE(NameField(dialog)->text(), QStringLiteral("words.tng"));
            static_cast<QDialog*>(dialog)->accept(); // as Return or the Open button does
        });
        QCOMPARE(FDialogs.SaveFile(WordFiles), PathOf("words.tng"));
    }

    // The detail view speaks Japanese throughout, and at the dialog's default size every size,
    // kind and date reads whole and the columns fit the view.
    void detailsAreJapaneseAndReadWhole() {
        const QString folder = PathOf(QStringLiteral("details"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/歌詞")));
        QFile words(folder + QStringLiteral("/a.tng"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("\x94\x4c\r\n\xc8\xba\r\n\x96\xbc\x8e\x8c\r\n");
        words.close();
        WhenShown([&](QFileDialog* dialog) {
            dialog->setDirectory(folder);
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
            const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
            const QRegularExpression date(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"));
            for (int column = 0; column < 4; ++column) {
                const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
                QVERIFY2(!title.contains(latin), qPrintable(title));
            }
            for (int row = 0; row < 2; ++row) {
                const QModelIndex name = view->model()->index(row, 0, view->rootIndex());
                const bool isFolder = name.data().toString() == QStringLiteral("歌詞");
                const QString kind = name.siblingAtColumn(2).data().toString();
                QVERIFY2(!kind.contains(latin), qPrintable(kind));
                QVERIFY(!isFolder || kind == QStringLiteral("フォルダー"));
                QVERIFY2(!name.siblingAtColumn(1).data().toString().contains(QStringLiteral("byte")),
                         qPrintable(name.siblingAtColumn(1).data().toString()));
                QVERIFY2(date.match(name.siblingAtColumn(3).data().toString()).hasMatch(),
                         qPrintable(name.siblingAtColumn(3).data().toString()));
                for (int column = 1; column < 4; ++column) {
                    const QString text = name.siblingAtColumn(column).data().toString();
                    QTRY_VERIFY2(view->fontMetrics().horizontalAdvance(text) < view->header()->sectionSize(column),
                                 qPrintable(text));
                }
            }
            QVERIFY(view->header()->length() <= view->viewport()->width());
        });
        FDialogs.OpenFile(WordFiles);
    }
};

// The dialogs as the program shows them: under its application object, with Qt's texts in
// Japanese.
int main(int argc, char* argv[]) {
    TLopkinApplication application(argc, argv);
    TestFileDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_file_dialogs.moc"
