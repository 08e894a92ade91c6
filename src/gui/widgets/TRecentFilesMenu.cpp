/*
 * Keeps a list of absolute paths in the settings and rebuilds the menu from it whenever it is
 * about to show. The list is not cached in the object: Remember and Forget read the stored one,
 * change it and write it back, so menus with the same key share it.
 */
#include "gui/widgets/TRecentFilesMenu.h"

#include <QAction>
#include <QFileInfo>

#include "gui/notebook/NativePath.h"
#include "gui/settings/LopkinSettings.h"

TRecentFilesMenu::TRecentFilesMenu(const QString& title, const QString& settingsKey, QWidget* parent)
    : QMenu(title, parent), FSettingsKey(settingsKey) {
    // The items name the files; the tool tip tells apart two files of one name.
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &TRecentFilesMenu::Fill);
}

QStringList TRecentFilesMenu::Files() const {
    return LopkinSettings().value(FSettingsKey).toStringList().mid(0, Capacity);
}

void TRecentFilesMenu::Remember(const QString& file) {
    const QString absolute = QFileInfo(file).absoluteFilePath();
    QStringList files = Files();
    // Taking the path out before putting it in front moves a repeat instead of doubling it: B
    // given to A, B, C leaves B, A, C.
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files.mid(0, Capacity));
}

void TRecentFilesMenu::Forget(const QString& file) {
    QStringList files = Files();
    files.removeAll(QFileInfo(file).absoluteFilePath());
    Store(files);
}

void TRecentFilesMenu::Store(const QStringList& files) {
    LopkinSettings().setValue(FSettingsKey, files);
}

void TRecentFilesMenu::Fill() {
    clear();
    const QStringList files = Files();
    if (files.isEmpty()) {
        addAction(QStringLiteral("（なし）"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        // An & of the name would otherwise mark the next letter as the item's key.
        const QString name = ShownPath(QFileInfo(file).fileName()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The name is filled in last, so a %1 inside it is not taken for a place marker.
        QAction* item = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(ShownPath(file));
        connect(item, &QAction::triggered, this, [this, file] { emit FileChosen(file); });
    }
}
