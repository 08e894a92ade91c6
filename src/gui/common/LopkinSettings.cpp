/*
 * Gives each caller its own handle on the one per-user store.
 */
#include "gui/common/LopkinSettings.h"

QSettings LopkinSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Lopkin"), QStringLiteral("Lopkin"));
}
