#pragma once
// The application object: its name, Qt's own texts in Japanese, the window's face for every
// window it shows, and the last net for errors.
// Every handler already runs inside TForm1's guard; notify() is only the
// last net for an exception that escaped one, so it is shown instead of ending the process.

#include <QApplication>

class TLopkinApplication : public QApplication {
    Q_OBJECT
public:
    TLopkinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void InstallJapaneseQtTexts();
};
