#pragma once
// Qt's file dialog with two habits of the original platform's, which word files and logs rely
// on. "All Files (*.*)" lists every file, names without a dot too, and choosing it keeps the
// typed name's extension. A dialog for several existing files still takes one typed name of a
// file that does not exist yet: "open" a new name, and Save creates it. Its detail view speaks
// Japanese throughout, with columns wide enough to read.

#include <QFileDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

class TFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // As QFileDialog's; the dialog is always Qt's own, never the desktop's.
    TFileDialog(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OneNewName() const;
    void KeepOpenButtonForANewName();
    void FollowNameFilter(const QString& filter);
    void FitDetailColumns();

    QLineEdit* FFileNameEdit = nullptr;
    QPointer<QPushButton> FOpenButton; // made anew by every change of the accept mode
    QString FFileName;         // what the name field holds
    QString FPreviousFileName; // and what it held before
};
