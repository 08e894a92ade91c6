#include "app/HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString HelpFileName = QStringLiteral("Lopkin.hlp");

} // namespace

QString FindHelpFile(const QString& programFolder) {
    const QString beside = programFolder + HelpFileName;
    if (QFileInfo::exists(beside))
        return beside;
    // The data folder relative to the program's, so an installation can be moved as a whole.
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral(LOPKIN_DATA_FROM_BINDIR) +
                                              QLatin1Char('/') + HelpFileName);
    return QFileInfo::exists(installed) ? installed : beside;
}
