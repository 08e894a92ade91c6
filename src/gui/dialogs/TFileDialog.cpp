#include "gui/dialogs/TFileDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>

TFileDialog::TFileDialog(QWidget* owner, const QString& caption, const QString& folder,
                         const QString& filter)
    : QFileDialog(owner, caption, folder, filter) {
    setOption(DontUseNativeDialog); // the habits below live in Qt's own widgets
    FFileNameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (FFileNameEdit) {
        // After Qt's own handlers, which judge the typed name and set the Open button.
        connect(FFileNameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
            FPreviousFileName = FFileName;
            FFileName = text;
            KeepOpenButtonForANewName();
        });
    }
    connect(this, &QFileDialog::filterSelected, this, &TFileDialog::FollowNameFilter);
}

bool TFileDialog::OneNewName() const {
    if (fileMode() != ExistingFiles)
        return false;
    const QStringList files = selectedFiles();
    if (files.size() != 1)
        return false;
    const QFileInfo file(files.first());
    return !file.exists() && QFileInfo(file.absolutePath()).isDir();
}

void TFileDialog::accept() {
    // Qt refuses a name that does not exist with "File not found"; the open command takes it
    // as the current file instead. Several names must still all exist.
    if (OneNewName()) {
        const QStringList files = selectedFiles();
        emit filesSelected(files);
        emit fileSelected(files.first());
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

void TFileDialog::showEvent(QShowEvent* event) {
    if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        FOpenButton = buttons->button(QDialogButtonBox::Open);
        if (FOpenButton)
            FOpenButton->installEventFilter(this);
    }
    QFileDialog::showEvent(event);
}

// Qt disables the Open button while the typed name does not exist, whenever it looks again;
// for one new name it stays enabled.
bool TFileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (FOpenButton && watched == FOpenButton && event->type() == QEvent::EnabledChange)
        KeepOpenButtonForANewName();
    return QFileDialog::eventFilter(watched, event);
}

void TFileDialog::KeepOpenButtonForANewName() {
    if (FOpenButton && !FOpenButton->isEnabled() && OneNewName())
        FOpenButton->setEnabled(true);
}

void TFileDialog::FollowNameFilter(const QString& filter) {
    if (!filter.endsWith(QStringLiteral("(*.*)")))
        return;
    // "*.*" stands for every file, as on the original platform; Qt reads it as names that
    // hold a dot, and hides README or a word file saved without an extension.
    if (auto* model = findChild<QFileSystemModel*>())
        model->setNameFilters({});
    // In a save dialog Qt also puts the filter's "extension" on the typed name: words.tng
    // would become words.* and be saved under that name.
    if (FFileNameEdit && acceptMode() == AcceptSave && FFileName.endsWith(QStringLiteral(".*")))
        FFileNameEdit->setText(FPreviousFileName);
}
