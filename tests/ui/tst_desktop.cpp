// Lopkin among the desktop's programs: Qt's own boxes, dialogs and menus speak Japanese through
// the real application object, file dialogs open in the word file's folder or the one last used
// (kept across runs), and the help file is found beside the program or in its installation.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "app/HelpFile.h"
#include "app/TLopkinApplication.h"
#include "gui/dialogs/TQtDialogs.h"
#include "app/UTango.h"
#include <QAction>
#include "Control.h"

namespace {

QStringList ButtonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(dialog) && !button->text().isEmpty())
            texts << button->text();
    return texts;
}

QStringList LabelTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

// Runs `look` on the modal box or dialog that `open` shows, once it is up.
void WhileShown(const std::function<void(QWidget*)>& look, const std::function<void()>& open) {
    QTimer::singleShot(0, [look] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        look(shown);
    });
    open();
}

bool HasTextContaining(const QStringList& texts, const QString& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(part); });
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;

    QString Folder(const QString& name) {
        QDir(FDir.path()).mkpath(name);
        return QDir(FDir.path()).filePath(name);
    }

    QString WordFile(const QString& folder, const QString& name) {
        const QString path = QDir(Folder(folder)).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

private slots:
    void initTestCase() {
        // The folder last used is kept in a settings file of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder(QStringLiteral("config")));
    }

    void questionBoxesSpeakJapanese() {
        TQtDialogs dialogs(nullptr);
        QStringList texts;
        TAnswer answer = TAnswer::anYes;
        WhileShown([&](QWidget* box) {
            texts = ButtonTexts(box);
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        }, [&] { answer = dialogs.AskYesNoCancel(QStringLiteral("Lopkinの終了確認"), QStringLiteral("保存しますか？")); });
        QCOMPARE(answer, TAnswer::anNo);
        QCOMPARE(texts.size(), 3);
        for (const QString& word : {QStringLiteral("はい"), QStringLiteral("いいえ"), QStringLiteral("キャンセル")})
            QVERIFY2(HasTextContaining(texts, word), qPrintable(texts.join(u'|')));
    }

    // Enter gives a question's default answer: Yes where nothing is lost by it, No where Yes
    // would overwrite what another program wrote.
    void enterGivesTheQuestionsDefault() {
        TQtDialogs dialogs(nullptr);
        for (const TAnswer byDefault : {TAnswer::anYes, TAnswer::anNo}) {
            TAnswer answer = TAnswer::anCancel;
            WhileShown([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }, [&] {
                answer = dialogs.AskYesNo(QStringLiteral("上書きの確認"), QStringLiteral("上書きしますか？"), byDefault);
            });
            QCOMPARE(answer, byDefault);
        }
    }

    void editMenusSpeakJapanese() {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        QVERIFY2(HasTextContaining(texts, QStringLiteral("コピー")), qPrintable(texts.join(u'|')));
        QVERIFY2(HasTextContaining(texts, QStringLiteral("貼り付け")), qPrintable(texts.join(u'|')));
    }

    // One walk through the real file dialog: Japanese texts, the folder it is asked to open in,
    // and the folder last used when it is asked for none, also from a new dialog service as at
    // the next start of the program.
    void fileDialogsSpeakJapaneseAndRememberTheFolder() {
        const QString chosen = WordFile(QStringLiteral("words"), QStringLiteral("mine.tng"));
        const QString elsewhere = Folder(QStringLiteral("elsewhere"));
        const TFileDialogSpec open{QStringLiteral("OpDlg"), QStringLiteral("単語のロード。"),
                                   QStringLiteral("Lopkin Data (*.tng);;All Files (*.*)"),
                                   QStringLiteral("tng"), QFileInfo(chosen).absolutePath()};
        QStringList buttons, labels;
        QString openedIn;
        QStringList files;
        {
            TQtDialogs dialogs(nullptr);
            WhileShown([&](QWidget* shown) {
                auto* dialog = qobject_cast<QFileDialog*>(shown);
                QVERIFY(dialog);
                buttons = ButtonTexts(dialog);
                labels = LabelTexts(dialog);
                openedIn = dialog->directory().absolutePath();
                dialog->selectFile(chosen);
                static_cast<QDialog*>(dialog)->accept();
            }, [&] { files = dialogs.OpenFiles(open); });
        }
        QCOMPARE(files, QStringList{chosen});
        QCOMPARE(openedIn, QFileInfo(chosen).absolutePath());
        QVERIFY2(HasTextContaining(buttons, QStringLiteral("開く")), qPrintable(buttons.join(u'|')));
        QVERIFY2(HasTextContaining(buttons, QStringLiteral("キャンセル")), qPrintable(buttons.join(u'|')));
        QVERIFY2(HasTextContaining(labels, QStringLiteral("ファイル名")), qPrintable(labels.join(u'|')));

        struct TCase {
            QString Folder;   // asked for
            QString Expected; // opened in
        };
        const TCase cases[] = {
            {QString(), QFileInfo(chosen).absolutePath()}, // none asked: the folder last used
            {elsewhere, elsewhere},                       // the word file's folder comes first
        };
        for (const TCase& c : cases) {
            TQtDialogs nextRun(nullptr);
            TFileDialogSpec save = open;
            save.Folder = c.Folder;
            WhileShown([&](QWidget* shown) {
                openedIn = qobject_cast<QFileDialog*>(shown)->directory().absolutePath();
                static_cast<QDialog*>(shown)->reject();
            }, [&] { nextRun.SaveFile(save); });
            QCOMPARE(openedIn, c.Expected);
        }
    }

    // The window asks its file dialogs for the current word file's folder, and for none without.
    void dialogsOfTheWindowOpenInTheWordFileFolder() {
        const QString file = WordFile(QStringLiteral("current"), QStringLiteral("list.tng"));
        const QString folder = QFileInfo(file).absolutePath();
        for (const QString& current : {file, QString()}) {
            TScriptedDialogs* dialogs = nullptr;
            auto form = MakeTestWindow(current.isEmpty() ? QStringList() : QStringList{current}, dialogs);
            Control<QAction>(form.get(), "Open1")->trigger();
            Control<QAction>(form.get(), "SaveAs1")->trigger();
            Control<QAction>(form.get(), "LogSave1")->trigger();
            Control<QAction>(form.get(), "LogOpen1")->trigger();
            QStringList asked;
            for (const TAsked& question : dialogs->Asked)
                if (question.Kind.contains(QStringLiteral("File")))
                    asked << question.Caption;
            QCOMPARE(asked, (QStringList{QStringLiteral("OpDlg"), QStringLiteral("SvDlg"),
                                         QStringLiteral("sdLog"), QStringLiteral("odLog")}));
            const QString expected = current.isEmpty() ? QString() : folder;
            QCOMPARE(dialogs->FileDialogFolders, QStringList(4, expected));
            CloseTestWindow(form);
        }
    }

    void helpFileBesideTheProgramOrInItsInstallation() {
        const QString prefix = Folder(QStringLiteral("prefix"));
        const QString bin = Folder(QStringLiteral("prefix/bin")) + QLatin1Char('/');
        const QString data = Folder(QStringLiteral("prefix/bin/") + QStringLiteral(LOPKIN_DATA_FROM_BINDIR));
        const QString beside = bin + QStringLiteral("Lopkin.hlp");
        const QString installed = QDir::cleanPath(data + QStringLiteral("/Lopkin.hlp"));
        QVERIFY(installed.startsWith(prefix));
        struct TCase {
            bool Beside, Installed;
            QString Expected;
        };
        const TCase cases[] = {
            {false, false, beside},  // nowhere: the place the warning asks for
            {false, true, installed},
            {true, true, beside},    // an uninstalled build's own file comes first
        };
        for (const TCase& c : cases) {
            for (auto [path, present] : {std::pair{beside, c.Beside}, std::pair{installed, c.Installed}}) {
                QFile file(path);
                if (present)
                    QVERIFY(file.open(QIODevice::WriteOnly));
                else
                    file.remove();
            }
            QCOMPARE(FindHelpFile(bin), c.Expected);
        }
    }
};

int main(int argc, char* argv[]) {
    // The program's own application object, which brings Qt's Japanese texts.
    TLopkinApplication application(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
