/*
 * Keeps the open dictionaries in two parallel lists, FOpen for the loaded objects and FFiles for
 * their paths; entry i of one belongs to entry i of the other, so every change must touch both.
 * Start-up and the open command both go through OpenFiles, which turns away files one by one and
 * collects a sentence about each for the caller to show. Changes meant to last are followed by
 * Remember, which writes the paths to the settings that the next StartUp reads.
 */
#include "gui/dictionaries/TDictionaryShelf.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "core/base/LopkinErrors.h"
#include "core/dictionaries/TDictionary.h"
#include "gui/settings/LopkinSettings.h"
#include "gui/notebook/NativePath.h"

namespace {

const QString FilesKey = QStringLiteral("Dictionaries/Files");

QString FileNameOf(const QString& path) {
    return ShownPath(QFileInfo(path).fileName());
}

// A file out of reach (in a folder the user may not search) is there all the same: only a
// name that leads nowhere is "not found".
bool IsMissing(const QString& path) {
    // The overload with an error code reports a failed lookup through the file type instead of
    // throwing.
    std::error_code error;
    return std::filesystem::status(NativePath(path), error).type() ==
           std::filesystem::file_type::not_found;
}

QString WordCount(const TDictionary& dictionary) {
    return QLocale(QLocale::English).toString(dictionary.Words().Count());
}

// Compares the files themselves, not the spelling of their paths, so a relative path or a link to
// an open file counts as the same one.
bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    // A failed comparison, as when a file does not exist, comes out as false.
    std::error_code error;
    return std::filesystem::equivalent(NativePath(a), NativePath(b), error);
}

// What the status bar says of a companion file that was there and could not be used; the
// dictionary then ranks its words as it would without one.
QString TraitsProblem(const TDictionary& dictionary) {
    const QString companion =
        FileNameOf(PathFromNative(WordTraitsPath(dictionary.Path()).native()));
    switch (dictionary.TraitsState()) {
    case TWordTraitsState::Damaged:
        return QStringLiteral("付属の %1 は壊れているので使いません。").arg(companion);
    case TWordTraitsState::OtherWords:
        return QStringLiteral("付属の %1 は別の単語ファイルのものなので使いません。").arg(companion);
    case TWordTraitsState::Absent:
    case TWordTraitsState::Read:
        break;
    }
    return {};
}

} // namespace

TDictionaryShelf::TDictionaryShelf(QObject* parent) : QObject(parent) {}

TDictionaryShelf::~TDictionaryShelf() = default;

QStringList TDictionaryShelf::Names() const {
    QStringList names;
    for (const QString& file : FFiles)
        names << FileNameOf(file);
    return names;
}

// Takes the first source that applies: the command line, then the remembered list, then the
// bundled file. The first two write nothing to the settings.
QString TDictionaryShelf::StartUp(const QStringList& commandLine, const QString& bundled,
                                  const QString& notebookFile) {
    if (!commandLine.isEmpty())
        return OpenFiles(commandLine, notebookFile);
    const QSettings settings = LopkinSettings();
    // Asks whether the key exists, not whether the list holds anything: after CloseAll an empty
    // list is stored, and the bundled dictionary must not come back by itself.
    if (settings.contains(FilesKey))
        return OpenFiles(settings.value(FilesKey).toStringList(), notebookFile);
    if (bundled.isEmpty() || !QFileInfo::exists(bundled))
        return {};
    const QString opened = OpenFiles({bundled}, notebookFile);
    // Stores the list even when the opening failed; from then on the key exists and later starts
    // take the branch above.
    Remember();
    return FOpen.empty() ? opened : QStringLiteral("同梱の") + opened;
}

QString TDictionaryShelf::Open(const QStringList& files, const QString& notebookFile) {
    const QString said = OpenFiles(files, notebookFile);
    Remember();
    return said;
}

// Files are taken in order and each success joins FFiles at once, so a file given twice in one
// call is opened the first time and reported as already open the second. One refused file does not
// stop the others.
QString TDictionaryShelf::OpenFiles(const QStringList& files, const QString& notebookFile) {
    QStringList said;
    QStringList noRoom;
    for (const QString& file : files) {
        const QString name = FileNameOf(file);
        if (std::any_of(FFiles.begin(), FFiles.end(),
                        [&](const QString& open) { return SameFile(open, file); })) {
            said << QStringLiteral("辞書 %1 はもう開いています。").arg(name);
            continue;
        }
        if (SameFile(file, notebookFile)) {
            said << QStringLiteral("%1 は編集中の単語ファイルなので、辞書としては開きません。").arg(name);
            continue;
        }
        // Must come before the memory check, which lets a file without a status pass; the user
        // would then read that it cannot be opened rather than that it was not found.
        if (IsMissing(file)) {
            said << QStringLiteral("辞書 %1 が見つかりません。").arg(name);
            continue;
        }
        if (!HasRoomFor(file)) {
            noRoom << name;
            continue;
        }
        try {
            // The constructor may throw, and it runs before either list grows, so a refused file
            // leaves both lists as they were.
            FOpen.push_back(std::make_shared<const TDictionary>(NativePath(file)));
            FFiles << file;
            said << QStringLiteral("辞書 %1 を開きました（%2語）。").arg(name, WordCount(*FOpen.back()));
            if (const QString problem = TraitsProblem(*FOpen.back()); !problem.isEmpty())
                said << problem;
        } catch (const TFileOpenError&) {
            said << QStringLiteral("辞書 %1 を開けません。").arg(name);
        }
    }
    // Holds only what the latest call had to say about memory. With three files refused, the text
    // names the first and counts the other 2.
    FNoRoomSaid.clear();
    if (noRoom.size() == 1)
        FNoRoomSaid = QStringLiteral("メモリが足りないので、辞書 %1 は開きませんでした。").arg(noRoom.first());
    else if (noRoom.size() > 1)
        FNoRoomSaid = QStringLiteral("メモリが足りないので、辞書 %1 ほか%2個は開きませんでした。")
                          .arg(noRoom.first())
                          .arg(noRoom.size() - 1);
    // Put in front of the other sentences, so it is the first thing read when the text is cut
    // short.
    if (!FNoRoomSaid.isEmpty())
        said.prepend(FNoRoomSaid);
    return said.join(QLatin1Char(' '));
}

bool TDictionaryShelf::HasRoomFor(const QString& file) const {
    // A file whose status cannot be had is left to the opening to refuse; so is a machine whose
    // memory cannot be read, which may well have plenty.
    struct stat info {};
    const std::optional<TMemoryFigures> memory = FMemoryFigures();
    if (::stat(NativePath(file).c_str(), &info) != 0 || !memory)
        return true;
    // A sparse file's holes cost nothing: its words end at the first NUL.
    const uint64_t held = std::min<uint64_t>(info.st_size, uint64_t(info.st_blocks) * 512);
    // The smaller of length and allocated space counts: a file 1,000,000 bytes long with 8 blocks
    // on disk is judged as 8 * 512 = 4096 bytes.
    return DictionaryFits(held, *memory);
}

QString TDictionaryShelf::CloseAll() {
    FOpen.clear();
    FFiles.clear();
    Remember();
    return QStringLiteral("辞書を閉じました。");
}

// Called with the path of the word file; if that file is on the shelf it is taken off and the
// sentence to show is returned, otherwise the result is empty. Stopping at the first match is
// enough, since OpenFiles admits no file twice.
QString TDictionaryShelf::Yield(const QString& notebookFile) {
    for (qsizetype i = 0; i < FFiles.size(); ++i) {
        if (!SameFile(FFiles[i], notebookFile))
            continue;
        const QString name = FileNameOf(FFiles[i]);
        FOpen.erase(FOpen.begin() + i);
        FFiles.removeAt(i);
        Remember();
            return QStringLiteral("%1 を単語ファイルとして開いたので、辞書から外しました。").arg(name);
    }
    return {};
}

// Replaces each changed dictionary in its place, so the order holds. The settings are not written
// here: a file dropped because it became unreadable stays remembered until some later Remember.
QString TDictionaryShelf::ReadChangedFilesAgain() {
    QStringList said;
    for (size_t i = 0; i < FOpen.size();) {
        if (!FOpen[i]->FileChanged()) {
            ++i;
            continue;
        }
        const QString name = FileNameOf(FFiles[static_cast<qsizetype>(i)]);
        try {
            // The new dictionary is complete before it replaces the old pointer, so both are in
            // memory for a moment, and whoever still shares the old one keeps it intact.
            FOpen[i] = std::make_shared<const TDictionary>(NativePath(FFiles[static_cast<qsizetype>(i)]));
            said << QStringLiteral("辞書 %1 のファイルが変わったので、読み直しました（%2語）。")
                        .arg(name, WordCount(*FOpen[i]));
            ++i;
        } catch (const TFileOpenError&) {
            // The next entry slides into position i, so the index must not advance here.
            FOpen.erase(FOpen.begin() + static_cast<std::ptrdiff_t>(i));
            FFiles.removeAt(static_cast<qsizetype>(i));
            said << QStringLiteral("辞書 %1 のファイルが変わって読めなくなったので、閉じました。").arg(name);
        }
    }
    return said.join(QLatin1Char(' '));
}

// Only the commands of the menu (and the first start) change what is remembered: dictionaries
// given on the command line are for that run.
void TDictionaryShelf::Remember() const {
    QStringList files;
    for (const QString& file : FFiles)
        files << QFileInfo(file).absoluteFilePath();
    // Absolute paths, because the next run may start in a different working folder.
    LopkinSettings().setValue(FilesKey, files);
}
