#pragma once
// The one store of words: name, reading and part-of-speech label, in three parallel lists.
// Strings are CP932 bytes, stored exactly as given.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TTangoList {
public:
    TTangoList() = default;
    // A copy holds the words only; removals pending on the original stay the original's business.
    TTangoList(const TTangoList& other);
    TTangoList& operator=(const TTangoList& other);

    void Add(const std::string& Name, const std::string& Kana, const std::string& Hinsi);
    void Put(int Index, const std::string& Name, const std::string& Kana,
             const std::string& Hinsi);
    void Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const;
    void Delete(int Index);
    void Clear();
    int Count() const {
        SettlePending();
        return static_cast<int>(FNameList.size());
    }

    // The first word whose name equals `Name` ignoring letter case, or -1.
    int IndexOf(const std::string& Name) const;

    // Throws TFileCreateError; an existing file is replaced only once the new one is written.
    // A field holding CR, LF or NUL is refused with TUnstorableWordError before anything is
    // written.
    void SaveToFile(const std::filesystem::path& path) const;
    // Missing files (and folders) are ignored; unreadable ones throw TFileOpenError.
    void LoadFromFile(const std::filesystem::path& path);
    void AppendFromFile(const std::filesystem::path& path);

    // Removes the words at the given indexes (ascending, each valid) in one pass.
    void DeleteIndexes(const std::vector<int>& ascending);

    // Grows with every change, so a long-running command can tell that others changed the list
    // while it let window events run.
    unsigned long long Version() const { return FVersion; }

    // A command that has decided removals without carrying them out yet (the organise pass does
    // them together) registers how to carry them out. The list does so before anyone reads or
    // changes it, so no other command ever sees them undone. An empty function withdraws it.
    void SetPendingRemovals(std::function<void()> settle) { FSettle = std::move(settle); }

    // Read-only views for the searches and the rabbit, which walk the lists by index.
    const std::vector<std::string>& Names() const {
        SettlePending();
        return FNameList;
    }
    const std::vector<std::string>& Kanas() const {
        SettlePending();
        return FKanaList;
    }
    const std::vector<std::string>& Hinsis() const {
        SettlePending();
        return FHinsiList;
    }

private:
    void CheckIndex(int Index) const;
    // Throws TUnstorableWordError for the first field that holds CR, LF or NUL.
    void CheckStorable() const;
    void SettlePending() const {
        if (FSettle) {
            std::function<void()> settle = std::move(FSettle);
            FSettle = nullptr;
            settle();
        }
    }

    std::vector<std::string> FNameList;
    std::vector<std::string> FKanaList;
    std::vector<std::string> FHinsiList;
    unsigned long long FVersion = 0;
    mutable std::function<void()> FSettle;
};
