#include "app/TLopkinApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

#include "gui/common/WindowFonts.h"

TLopkinApplication::TLopkinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Lopkin"));
    setApplicationVersion(QStringLiteral(LOPKIN_VERSION));
    // The desktop entry's name, so a desktop matches the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.example.lopkin"));
    InstallJapaneseQtTexts();
    // Menus, boxes, dialogs and tool tips are windows of their own and take this font rather
    // than the main window's; left to Qt, it is a face whose Japanese glyphs are fixed-width.
    RegisterFontSubstitutions();
    setFont(WindowFont());
}

void TLopkinApplication::InstallJapaneseQtTexts() {
    // The program speaks only Japanese, whatever the locale: Qt's own boxes, file dialogs and
    // context menus then do too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

bool TLopkinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Lopkin"), QString::fromUtf8(error.what()));
    }
    return false;
}
