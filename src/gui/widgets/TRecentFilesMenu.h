#pragma once
// 「最近使ったファイル」: a submenu of the files a window opened or saved last, newest first,
// remembered in the settings under a key of the window's own, so that each window (the
// notebook's word files, another window's own kind of file) keeps a list of its own.
//
// The menu only offers the files: what choosing one does, and what to say when it is gone, is
// the window's (it calls Forget for a file that is no longer there).

#include <QMenu>
#include <QString>
#include <QStringList>

class TRecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int Capacity = 8;

    // `settingsKey`: where the list is kept (for example "RecentFiles/WordFiles").
    TRecentFilesMenu(const QString& title, const QString& settingsKey, QWidget* parent);

    // Newest first, at most Capacity.
    QStringList Files() const;
    // `file` was opened or saved: it goes to the top, and the oldest beyond Capacity drops off.
    void Remember(const QString& file);
    void Forget(const QString& file);

signals:
    void FileChosen(const QString& file);

private:
    void Store(const QStringList& files);
    // The items are made when the menu opens, so that every window shows the list as it is now.
    void Fill();

    QString FSettingsKey;
};
