#pragma once
// Every modal exchange with the user goes through this one interface, owned by the main window.
// The program runs with TQtDialogs; the window tests install a scripted double that answers
// from a prepared list and records what was asked, so no test ever waits on a real box.

#include <QString>
#include <QStringList>

// The settings of one file dialog, kept as data so a test can see which dialog was asked for.
struct TFileDialogSpec {
    QString Name;          // the dialog's layout name: OpDlg, SvDlg, sdLog, odLog
    QString Title;         // empty: the system's default title
    QString Filter;        // Qt form: "Lopkin Data (*.tng);;All Files (*.*)"
    QString DefaultSuffix; // added to a typed name that has no extension
    QString Folder;        // where the dialog opens; empty: the folder last used
};

enum class TAnswer { anYes, anNo, anCancel };

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // OK box with the application title as caption.
    virtual void MessageBox(const QString& text) = 0;
    // Question icon; Yes/No gives anYes or anNo, Yes/No/Cancel any of the three. `byDefault`
    // is the answer Enter gives: anNo where Yes would destroy something the user may not have
    // meant to give up.
    virtual TAnswer AskYesNo(const QString& caption, const QString& text,
                             TAnswer byDefault = TAnswer::anYes) = 0;
    virtual TAnswer AskYesNoCancel(const QString& caption, const QString& text) = 0;
    // Warning icon, caption "警告", OK.
    virtual void WarnBox(const QString& text) = 0;
    // Error icon, caption "Lopkin": the text of an error that ended a command.
    virtual void ErrorBox(const QString& text) = 0;
    virtual void AboutBox(const QString& caption, const QString& text) = 0;

    // An empty result means the user cancelled.
    virtual QStringList OpenFiles(const TFileDialogSpec& spec) = 0;
    virtual QString OpenFile(const TFileDialogSpec& spec) = 0;
    // Replaces an existing file without asking, as the word and log files always have.
    virtual QString SaveFile(const TFileDialogSpec& spec) = 0;

    virtual void Beep() = 0;
};
