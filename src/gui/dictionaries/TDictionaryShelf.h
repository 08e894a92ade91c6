#pragma once
// The reference dictionaries open beside the notebook: opened and closed from the File menu and
// the command line, remembered across runs, searched by Find after the notebook's words. They
// never join the notebook: the notebook's words, the List tab, the organise pass, delete, save
// and the rabbit know nothing of them.
//
// A file is either the notebook's current file or a dictionary, never both: the notebook may
// write its file, and a dictionary is never written. So a dictionary is not opened from the
// current file, and a dictionary whose file becomes the current file is closed.
//
// Each command returns what the status bar should say (empty: nothing to say). A file that is
// missing or cannot be read is reported there, never in a box: a dictionary remembered from
// another day may well be gone. So is a file that changed while open: the dictionary holds its
// own copy of the words, so nothing another program does to the file can harm the window. A
// dictionary the memory has no room for (DictionaryFits) is not opened; that is said first, and
// the window says it in a box as well (NoRoomSaid): the status bar is too narrow for the
// sentence, and the user must know why the words are not there.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/dictionaries/DictionaryMemory.h"

class TDictionary;

class TDictionaryShelf : public QObject {
    Q_OBJECT
public:
    explicit TDictionaryShelf(QObject* parent = nullptr);
    ~TDictionaryShelf() override;

    const std::vector<std::shared_ptr<const TDictionary>>& Dictionaries() const { return FOpen; }
    // The file names of the open dictionaries, as the caption shows them.
    QStringList Names() const;

    // At start-up: the command line's dictionaries, for this run only; without any, the ones
    // remembered; and on the very first start, when nothing is remembered, `bundled` (the
    // dictionary an installation ships; empty or missing: none), which is then remembered.
    QString StartUp(const QStringList& commandLine, const QString& bundled,
                    const QString& notebookFile);
    // The File menu's 「辞書を開く...」: `files` join the open dictionaries.
    QString Open(const QStringList& files, const QString& notebookFile);
    // The File menu's 「辞書を閉じる」: every dictionary.
    QString CloseAll();
    // The notebook's current file changed: a dictionary of that file is closed.
    QString Yield(const QString& notebookFile);
    // Before a search: a dictionary whose file changed since it was read is read again, or
    // closed when it can no longer be read (it stays remembered for the next start).
    QString ReadChangedFilesAgain();

    // What the last command said of the dictionaries it left closed for want of memory; empty
    // when it left none.
    const QString& NoRoomSaid() const { return FNoRoomSaid; }

    // For tests: where the machine's memory figures come from.
    void SetMemoryFigures(std::function<std::optional<TMemoryFigures>()> figures) {
        FMemoryFigures = std::move(figures);
    }

private:
    QString OpenFiles(const QStringList& files, const QString& notebookFile);
    bool HasRoomFor(const QString& file) const;
    void Remember() const;

    std::vector<std::shared_ptr<const TDictionary>> FOpen;
    QStringList FFiles; // the paths the dictionaries were opened under, as given
    std::function<std::optional<TMemoryFigures>()> FMemoryFigures = MemoryFiguresNow;
    QString FNoRoomSaid;
};
