#pragma once
// The program's own help viewer: the HTML help file beside the executable, opened at its
// contents page, with its in-page links working.

#include <QDialog>

class QTextBrowser;

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent);

    void ShowContents(const QString& helpFile);
    QTextBrowser* Browser() const { return FBrowser; }

private:
    QTextBrowser* FBrowser;
};
