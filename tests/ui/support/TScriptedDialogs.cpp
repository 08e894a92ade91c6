/*
 * Each call first appends its question to one shared log, then returns at once, so questions of
 * different kinds keep their order. Both yes/no questions draw on one answer queue and both open
 * dialogs on another, each used up from the front, so a test must queue replies in the order they
 * will be asked.
 */
#include "TScriptedDialogs.h"

void TScriptedDialogs::MessageBox(const QString& text) {
    Asked.append({QStringLiteral("MessageBox"), QStringLiteral("Lopkin"), text});
}

TAnswer TScriptedDialogs::AskYesNo(const QString& caption, const QString& text, TAnswer byDefault) {
    Asked.append({QStringLiteral("AskYesNo"), caption, text, byDefault});
    // `byDefault` is only recorded: with nothing queued the answer is No even when Enter would say
    // Yes.
    return NextAnswer(TAnswer::anNo);
}

TAnswer TScriptedDialogs::AskYesNoCancel(const QString& caption, const QString& text) {
    Asked.append({QStringLiteral("AskYesNoCancel"), caption, text});
    return NextAnswer(TAnswer::anCancel);
}

void TScriptedDialogs::WarnBox(const QString& text) {
    Asked.append({QStringLiteral("WarnBox"), QStringLiteral("警告"), text});
}

void TScriptedDialogs::ErrorBox(const QString& text) {
    Asked.append({QStringLiteral("ErrorBox"), QStringLiteral("Lopkin"), text});
}

void TScriptedDialogs::AboutBox(const QString& caption, const QString& text) {
    Asked.append({QStringLiteral("AboutBox"), caption, text});
}

QStringList TScriptedDialogs::OpenFiles(const TFileDialogSpec& spec) {
    Asked.append({QStringLiteral("OpenFiles"), spec.Name, spec.Title});
    FileDialogFolders.append(spec.Folder);
    return OpenResults.isEmpty() ? QStringList() : OpenResults.takeFirst();
}

QString TScriptedDialogs::OpenFile(const TFileDialogSpec& spec) {
    Asked.append({QStringLiteral("OpenFile"), spec.Name, spec.Title});
    FileDialogFolders.append(spec.Folder);
    // A queued empty list is a cancel and must be used up too: with {} then {"a"} queued, the
    // first call returns a null string and the second "a".
    if (OpenResults.isEmpty() || OpenResults.first().isEmpty()) {
        if (!OpenResults.isEmpty())
            OpenResults.removeFirst();
        return QString();
    }
    // Further names in the same entry are dropped with it.
    return OpenResults.takeFirst().first();
}

QString TScriptedDialogs::SaveFile(const TFileDialogSpec& spec) {
    Asked.append({QStringLiteral("SaveFile"), spec.Name, spec.Title});
    FileDialogFolders.append(spec.Folder);
    return SaveResults.isEmpty() ? QString() : SaveResults.takeFirst();
}

QList<TAsked> TScriptedDialogs::AskedOf(const QString& kind) const {
    QList<TAsked> result;
    for (const TAsked& asked : Asked)
        if (asked.Kind == kind)
            result.append(asked);
    return result;
}

TAnswer TScriptedDialogs::NextAnswer(TAnswer unscripted) {
    return Answers.isEmpty() ? unscripted : Answers.takeFirst();
}
