// The real file dialogs, driven from inside their own event loop: what the open dialog takes,
// and what "All Files (*.*)" lists.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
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
};

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
