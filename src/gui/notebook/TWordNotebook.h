#pragma once
// TWordNotebook: the words the user works on, the word file they came from and whether they
// changed since. Every tab reads and changes the words through it, and hears here what changed.
//
// Glossary of the romanised names used throughout the program:
//   Tango = word            Toroku = register        Seiri = organise       sakujo = delete
//   Hinsi = part of speech  Meisi = noun             Keiyousi = adjective   Dousi = verb
//
// The modified flag changes exactly where the user's words change in a way Save would keep:
// registering sets it; start-up, Open, Save and Save As clear it; delete, organise and New leave
// it as it was.

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

#include "core/files/TFileStamp.h"
#include "core/words/TTangoList.h"
#include "gui/dialogs/TDialogs.h"

class TWordNotebook : public QObject {
    Q_OBJECT
public:
    explicit TWordNotebook(QObject* parent = nullptr);

    TTangoList& Words() { return FWords; }
    const TTangoList& Words() const { return FWords; }
    // Path of the current word file (see NativePath.h); empty: none.
    const QString& FileName() const { return FFileName; }
    bool Modified() const { return FModified; }
    void SetModified(bool modified);

    // The words of the files given on the command line, in order; only names ending in "tng"
    // or "TNG" are read. One argument becomes the current file, even one that does not exist
    // yet (Save creates it); several leave none.
    void LoadArguments(const QStringList& arguments);
    // The words of the files chosen in the open dialog, in place of the list's; the same rule
    // for the current file.
    void Open(const QStringList& files);
    // Whether the current file changed on disk since Lopkin last read or wrote it: another
    // program wrote, replaced or created it. A file that is gone is not a change worth asking
    // about: saving just writes it again.
    bool ChangedOnDisk() const;
    // Whether the current file is not on disk (yet): the next Save creates it.
    bool CurrentFileMissing() const;
    void Save();
    void SaveAs(const QString& file);
    // The words go, quietly: the caller resets the views itself.
    void ClearWords();
    // The file the next Save writes, without reading it.
    void SetFileName(const QString& file);
    // No current file any more: the next Save asks for a name.
    void ForgetFileName();

    // Registering: a new word at the end, or word `index` overwritten.
    void AddWord(const std::string& name, const std::string& kana, const std::string& hinsi);
    void PutWord(int index, const std::string& name, const std::string& kana,
                 const std::string& hinsi);
    // Tells every view that the words changed as a whole (loaded, deleted, organised).
    void Refresh();

    // The copies that unfinished saves of the files just loaded left behind (see TSaveBackup).
    const QStringList& LeftoverBackups() const { return FLeftoverBackups; }

    // A file dialog's settings with the folder it opens in: the current word file's, else none,
    // and the dialog opens in the folder last used.
    TFileDialogSpec InWordFileFolder(TFileDialogSpec spec) const;

signals:
    void WordsReplaced();
    // Word `index` was just registered: `isNew` when it was added at the end.
    void WordStored(int index, bool isNew);
    void ModifiedChanged(bool modified);

private:
    void LoadFiles(const QStringList& files, const QStringList& named);
    void StampCurrentFile();

    TTangoList FWords;
    QString FFileName;
    bool FModified = false;
    TFileStamp FStamp; // the current file as last read or written
    QStringList FLeftoverBackups;
};
