/*
 * Reads the environment anew on each call; an unset and an empty variable both give the default.
 */
#include "gui/common/HomePage.h"

#include <QByteArray>

QString HomePageAddress() {
    const QByteArray setting = qgetenv("LOPKIN_HOMEPAGE");
    return setting.isEmpty() ? QStringLiteral("https://lopkin.example.org/")
                             : QString::fromLocal8Bit(setting);
}
