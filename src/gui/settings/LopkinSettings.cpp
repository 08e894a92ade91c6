/*
 * Opens the per-user settings, returned unnamed because QSettings cannot be copied.
 */
#include "gui/settings/LopkinSettings.h"

QSettings LopkinSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Lopkin"), QStringLiteral("Lopkin"));
}
