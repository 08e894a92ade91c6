/*
 * Holds the word list together with its current file name, the modified flag and a stamp of the
 * file on disk. Methods that read or change the words settle a running organise pass first, and
 * the tabs follow through signals: WordStored for one word, WordsReplaced for the list as a whole.
 * Loading and saving take a new stamp, against which ChangedOnDisk later compares the file.
 */
#include "gui/notebook/TWordNotebook.h"

#include <QDir>
#include <QFileInfo>

#include "core/files/TSaveBackup.h"
#include "core/words/DeleteByNames.h"
#include "core/words/WordFile.h"
#include "gui/notebook/NativePath.h"

namespace {

// Only names ending in exactly "tng" or "TNG" are word files; "x.Tng" is not.
bool IsWordFileArgument(const QString& argument) {
    const std::string bytes = NativePath(argument).native();
    return bytes.ends_with("tng") || bytes.ends_with("TNG");
}

} // namespace

TWordNotebook::TWordNotebook(QObject* parent) : QObject(parent) {}

const TTangoList& TWordNotebook::Words() const {
    SettleOrganising();
    return FWords;
}

void TWordNotebook::SettleOrganising() const {
    if (FSeiri)
        FSeiri->Settle();
}

// Emits only on a real change, so setting the same state again is silent.
void TWordNotebook::SetModified(bool modified) {
    if (FModified == modified)
        return;
    FModified = modified;
    emit ModifiedChanged(modified);
}

void TWordNotebook::LoadArguments(const QStringList& arguments) {
    QStringList wordFiles;
    for (const QString& argument : arguments)
        if (IsWordFileArgument(argument))
            wordFiles << argument;
    // All arguments are passed as the names, not just the word files: "a.tng" with "b.txt" loads
    // a.tng but leaves no current file.
    LoadFiles(wordFiles, arguments);
}

void TWordNotebook::Open(const QStringList& files) {
    LoadFiles(files, files);
}

// `named` decides the current file: one name becomes it, several leave none.
void TWordNotebook::LoadFiles(const QStringList& files, const QStringList& named) {
    SettleOrganising();
    FWords.Clear();
    FLeftoverBackups.clear();
    for (const QString& file : files) {
        AppendWordFile(FWords, NativePath(file));
        for (const std::filesystem::path& backup : TSaveBackup::Leftovers(NativePath(file)))
            FLeftoverBackups.append({file, PathFromNative(backup.native())});
    }
    FFileName = named.size() == 1 ? named.first() : QString();
    StampCurrentFile();
    SetModified(false);
    Refresh();
}

bool TWordNotebook::ChangedOnDisk() const {
    if (FFileName.isEmpty())
        return false;
    const TFileStamp now = TFileStamp::Of(NativePath(FFileName));
    // A file that is gone does not count as changed; CurrentFileMissing reports that case.
    return now.Exists && !(now == FStamp);
}

bool TWordNotebook::CurrentFileMissing() const {
    return !FFileName.isEmpty() && !TFileStamp::Of(NativePath(FFileName)).Exists;
}

void TWordNotebook::StampCurrentFile() {
    FStamp = FFileName.isEmpty() ? TFileStamp() : TFileStamp::Of(NativePath(FFileName));
}

void TWordNotebook::Save() {
    SaveWordFile(Words(), NativePath(FFileName));
    // Stamped after the write, or the notebook's own save would look like a change from outside.
    StampCurrentFile();
    SetModified(false);
}

void TWordNotebook::SaveAs(const QString& file) {
    SaveWordFile(Words(), NativePath(file));
    // The name is taken over only after the write, so an exception from it leaves the old name,
    // stamp and modified flag in place.
    FFileName = file;
    StampCurrentFile();
    SetModified(false);
}

// Emits nothing and keeps the file name and modified flag; views show the old words until Refresh.
void TWordNotebook::ClearWords() {
    SettleOrganising();
    FWords.Clear();
}

void TWordNotebook::SetFileName(const QString& file) {
    FFileName = file;
    StampCurrentFile();
}

void TWordNotebook::ForgetFileName() {
    // The old stamp may stay, since ChangedOnDisk checks for an empty name before it looks at the
    // stamp.
    FFileName.clear();
}

void TWordNotebook::AddWord(const std::string& name, const std::string& kana,
                            const std::string& hinsi) {
    SettleOrganising();
    FWords.Add(name, kana, hinsi);
    emit WordStored(FWords.Count() - 1, true);
}

void TWordNotebook::PutWord(int index, const std::string& name, const std::string& kana,
                            const std::string& hinsi) {
    SettleOrganising();
    FWords.Put(index, name, kana, hinsi);
    emit WordStored(index, false);
}

void TWordNotebook::DeleteWord(int index) {
    SettleOrganising();
    FWords.Delete(index);
    Refresh();
}

// Sends no signal: the List tab starts an organise pass right afterwards, and its finish refreshes
// the views.
void TWordNotebook::DeleteNames(const std::vector<std::string>& names) {
    SettleOrganising();
    DeleteByNames(FWords, names);
}

// The returned pass belongs to the notebook and is destroyed by EndOrganising or the next start,
// so the reference must not be used after either.
TSeiriPass& TWordNotebook::StartOrganising() {
    EndOrganising(false);
    FSeiri = std::make_unique<TSeiriPass>(FWords);
    return *FSeiri;
}

void TWordNotebook::EndOrganising(bool finished) {
    FSeiri.reset(); // the pass carries out what it decided as it goes
    if (finished)
        Refresh();
}

void TWordNotebook::Refresh() {
    emit WordsReplaced();
}

TFileDialogSpec TWordNotebook::InWordFileFolder(TFileDialogSpec spec) const {
    if (!FFileName.isEmpty()) {
        const QFileInfo file(FFileName);
        // A folder that no longer exists leaves the spec's own folder as it came.
        if (file.absoluteDir().exists())
            spec.Folder = file.absolutePath();
    }
    return spec;
}
