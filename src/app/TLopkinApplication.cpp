#include "app/TLopkinApplication.h"

#include <QMessageBox>
#include <exception>

TLopkinApplication::TLopkinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Lopkin"));
    setApplicationVersion(QStringLiteral(LOPKIN_VERSION));
}

bool TLopkinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Lopkin"), QString::fromUtf8(error.what()));
    }
    return false;
}
