#include "gui/dialogs/TFileDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

#include "gui/dialogs/TFileKindsInJapanese.h"

TFileDialog::TFileDialog(QWidget* owner, const QString& caption, const QString& folder,
                         const QString& filter)
    : QFileDialog(owner, caption, folder, filter) {
    setOption(DontUseNativeDialog); // the habits below live in Qt's own widgets
    setProxyModel(new TFileKindsInJapanese(this));
    // A folder's files are listed as they are read, after the dialog shows.
    if (auto* files = findChild<QFileSystemModel*>())
        connect(files, &QFileSystemModel::directoryLoaded, this, &TFileDialog::FitDetailColumns);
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
    FitDetailColumns();
}

// Qt's default widths cut the Japanese kinds and the dates at the dialog's default size: the
// size, kind and date columns take the width of their texts, the name what is left.
void TFileDialog::FitDetailColumns() {
    auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    int others = 0;
    for (int column : {TFileKindsInJapanese::fcSize, TFileKindsInJapanese::fcKind,
                       TFileKindsInJapanese::fcModified}) {
        view->resizeColumnToContents(column);
        others += header->sectionSize(column);
    }
    // A name keeps room for a dozen or so characters even in a narrow dialog.
    const int fewestForName = view->fontMetrics().averageCharWidth() * 16;
    header->resizeSection(TFileKindsInJapanese::fcName,
                          std::max(view->viewport()->width() - others, fewestForName));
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
