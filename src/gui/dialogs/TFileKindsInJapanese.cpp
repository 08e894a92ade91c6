/*
 * Answers the display text of the kind, size and date columns itself and passes every other
 * request on to the base class, so icons, alignment and the names stay as the source model gives
 * them.
 */
#include "gui/dialogs/TFileKindsInJapanese.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

QVariant TFileKindsInJapanese::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return QIdentityProxyModel::data(index, role);
    // Null when the source is another kind of model; the base class then answers everything.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files && index.column() == fcKind && files->isDir(mapToSource(index)))
        return QStringLiteral("フォルダー");
    // A folder has no size of its own to write, so its cell falls through to the base class.
    if (files && index.column() == fcSize && !files->isDir(mapToSource(index)))
        return QLocale(QLocale::Japanese, QLocale::Japan).formattedDataSize(files->size(mapToSource(index)));
    if (files && index.column() == fcModified)
        return QLocale(QLocale::Japanese, QLocale::Japan)
            .toString(files->lastModified(mapToSource(index)), QStringLiteral("yyyy/MM/dd HH:mm"));
    return QIdentityProxyModel::data(index, role);
}
