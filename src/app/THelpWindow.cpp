#include "app/THelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Lopkin ヘルプ"));
    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    resize(520, 560);
}

void THelpWindow::ShowContents(const QString& helpFile) {
    // The file keeps its historical name, so its type is given rather than guessed from ".hlp".
    FBrowser->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    FBrowser->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
}
