#include "gui/dialogs/TQtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "gui/dialogs/TFileDialog.h"
#include "gui/settings/LopkinSettings.h"

namespace {

const QString ApplicationTitle = QStringLiteral("Lopkin");

TAnswer AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return TAnswer::anYes;
    case QMessageBox::No:
        return TAnswer::anNo;
    default:
        return TAnswer::anCancel;
    }
}

// The folder of the last file chosen in any file dialog, kept across runs as the original
// platform's dialogs keep theirs.
const QString LastFolderKey = QStringLiteral("FileDialogs/LastFolder");


// Word files and logs are plain files; the dialog accepts any name the user types into an
// existing folder, and a save replaces the file without a second question.
QStringList RunFileDialog(QWidget* owner, const TFileDialogSpec& spec,
                          QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
    const QString folder =
        spec.Folder.isEmpty() ? LopkinSettings().value(LastFolderKey).toString() : spec.Folder;
    TFileDialog dialog(owner, spec.Title, folder, spec.Filter);
    dialog.setObjectName(spec.Name);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    dialog.setDefaultSuffix(spec.DefaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty())
        LopkinSettings().setValue(LastFolderKey, QFileInfo(files.first()).absolutePath());
    return files;
}

} // namespace

void TQtDialogs::MessageBox(const QString& text) {
    QMessageBox::information(FOwner, ApplicationTitle, text);
}

TAnswer TQtDialogs::AskYesNo(const QString& caption, const QString& text, TAnswer byDefault) {
    return AnswerOf(QMessageBox::question(FOwner, caption, text, QMessageBox::Yes | QMessageBox::No,
                                          byDefault == TAnswer::anNo ? QMessageBox::No
                                                                     : QMessageBox::Yes));
}

TAnswer TQtDialogs::AskYesNoCancel(const QString& caption, const QString& text) {
    return AnswerOf(QMessageBox::question(
        FOwner, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

void TQtDialogs::WarnBox(const QString& text) {
    QMessageBox::warning(FOwner, QStringLiteral("警告"), text);
}

void TQtDialogs::ErrorBox(const QString& text) {
    QMessageBox::critical(FOwner, ApplicationTitle, text);
}

void TQtDialogs::AboutBox(const QString& caption, const QString& text) {
    QMessageBox::about(FOwner, caption, text);
}

QStringList TQtDialogs::OpenFiles(const TFileDialogSpec& spec) {
    // Several files, each of which must exist, or one typed name of a file to be created.
    return RunFileDialog(FOwner, spec, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString TQtDialogs::OpenFile(const TFileDialogSpec& spec) {
    // AnyFile: a typed name that does not exist is handed on, and the command reports it.
    const QStringList files =
        RunFileDialog(FOwner, spec, QFileDialog::AcceptOpen, QFileDialog::AnyFile);
    return files.isEmpty() ? QString() : files.first();
}

QString TQtDialogs::SaveFile(const TFileDialogSpec& spec) {
    const QStringList files =
        RunFileDialog(FOwner, spec, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return files.isEmpty() ? QString() : files.first();
}

void TQtDialogs::Beep() {
    QApplication::beep();
}
