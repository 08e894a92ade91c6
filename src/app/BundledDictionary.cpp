/*
 * Turns the program's folder into one candidate path and tests it on disk.
 */
#include "app/BundledDictionary.h"

#include <QDir>
#include <QFileInfo>

QString FindBundledDictionary(const QString& programFolder) {
    // cleanPath folds any ".." textually, without consulting the disk.
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral(LOPKIN_DATA_FROM_BINDIR) +
                        QStringLiteral("/dictionaries/ipadic.tng"));
    return QFileInfo::exists(installed) ? installed : QString();
}
