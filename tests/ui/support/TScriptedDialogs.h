#pragma once
// The window tests' stand-in for every modal box and file dialog: it answers from prepared
// lists and records each question, so a test can check what the user was asked and in which
// order. An unprepared question is answered as a cancel would be, and recorded all the same.

#include <QList>
#include <QString>
#include <QStringList>

#include "gui/dialogs/TDialogs.h"

struct TAsked {
    QString Kind;    // MessageBox, AskYesNo, AskYesNoCancel, WarnBox, ErrorBox, AboutBox,
                     // OpenFiles, OpenFile, SaveFile
    QString Caption; // for a file dialog: its layout name (OpDlg, SvDlg, sdLog, odLog)
    QString Text;    // for a file dialog: its title
    TAnswer ByDefault = TAnswer::anYes; // AskYesNo: what Enter would answer
};

class TScriptedDialogs : public TDialogs {
public:
    QList<TAnswer> Answers;
    QList<QStringList> OpenResults; // OpenFiles and OpenFile take from here
    QStringList SaveResults;
    QList<TAsked> Asked;
    QStringList FileDialogFolders; // the folder each file dialog was asked to open in
    int Beeps = 0;

    void MessageBox(const QString& text) override;
    TAnswer AskYesNo(const QString& caption, const QString& text, TAnswer byDefault) override;
    TAnswer AskYesNoCancel(const QString& caption, const QString& text) override;
    void WarnBox(const QString& text) override;
    void ErrorBox(const QString& text) override;
    void AboutBox(const QString& caption, const QString& text) override;
    QStringList OpenFiles(const TFileDialogSpec& spec) override;
    QString OpenFile(const TFileDialogSpec& spec) override;
    QString SaveFile(const TFileDialogSpec& spec) override;
    void Beep() override { ++Beeps; }

    // The recorded questions of one kind, in order.
    QList<TAsked> AskedOf(const QString& kind) const;

private:
    TAnswer NextAnswer(TAnswer unscripted);
};
