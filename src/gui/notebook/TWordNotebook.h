#pragma once
// TWordNotebook: the words the user works on, the word file they came from and whether they
// changed since. Every tab reads the words through it and changes them only by its commands,
// which tell every view what changed: no caller has to remember to.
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
#include <memory>
#include <string>
#include <vector>

#include "core/files/TFileStamp.h"
#include "core/words/TSeiriPass.h"
#include "core/words/TTangoList.h"
#include "gui/dialogs/TDialogs.h"

class TWordNotebook : public QObject {
    Q_OBJECT
public:
    explicit TWordNotebook(QObject* parent = nullptr);

    // The words as every command must see them: removals an organise pass has decided while it
    // waits between slices are carried out first.
    const TTangoList& Words() const;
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
    // Word `index` goes (the list's index error for any other); every view is told.
    void DeleteWord(int index);
    // The words of the List grid's selected rows go, found by name (see DeleteByNames). The
    // organise pass that follows in the same command tells the views; a name no word has ends
    // the command with the list's index error and the views keep what the user saw.
    void DeleteNames(const std::vector<std::string>& names);

    // The organise pass over the words, run by whoever shows its progress a slice at a time
    // between window events. While it waits, every read and change of the words through the
    // notebook has its removals carried out first.
    TSeiriPass& StartOrganising();
    // The removals decided so far are carried out and the pass is gone. `finished`: every view
    // is told; a pass cancelled halfway leaves the views as they were.
    void EndOrganising(bool finished);

    // Tells every view that the words changed as a whole.
    void Refresh();

    // The copies that unfinished saves of the files just loaded left behind (see TSaveBackup),
    // each with the file it belongs to.
    struct TLeftoverBackup {
        QString File;
        QString Copy;
    };
    const QList<TLeftoverBackup>& LeftoverBackups() const { return FLeftoverBackups; }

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
    void SettleOrganising() const;

    TTangoList FWords;
    std::unique_ptr<TSeiriPass> FSeiri; // the organise pass while it runs
    QString FFileName;
    bool FModified = false;
    TFileStamp FStamp; // the current file as last read or written
    QList<TLeftoverBackup> FLeftoverBackups;
};
