/*
 * Carries out the dialog interface with Qt's own boxes and file dialogs, handing each of them the
 * same owner widget as parent.
 */
#pragma once
// The real boxes and file dialogs, all modal to the main window.

#include "gui/dialogs/TDialogs.h"

class QWidget;

class TQtDialogs : public TDialogs {
public:
    explicit TQtDialogs(QWidget* owner) : FOwner(owner) {}

    void MessageBox(const QString& text) override;
    // The default answer is declared only in TDialogs, so a call through this type must name all
    // three arguments.
    TAnswer AskYesNo(const QString& caption, const QString& text, TAnswer byDefault) override;
    TAnswer AskYesNoCancel(const QString& caption, const QString& text) override;
    void WarnBox(const QString& text) override;
    void ErrorBox(const QString& text) override;
    void AboutBox(const QString& caption, const QString& text) override;
    QStringList OpenFiles(const TFileDialogSpec& spec) override;
    QString OpenFile(const TFileDialogSpec& spec) override;
    QString SaveFile(const TFileDialogSpec& spec) override;
    void Beep() override;

private:
    // Not deleted here; it must outlive the calls made through this object.
    QWidget* FOwner;
};
