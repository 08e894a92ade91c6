#pragma once
// The one store of words: name, reading and part-of-speech label, in three parallel lists.
// Strings are CP932 bytes, stored exactly as given.

#include <filesystem>
#include <string>
#include <vector>

class TTangoList {
public:
    void Add(const std::string& Name, const std::string& Kana, const std::string& Hinsi);
    void Put(int Index, const std::string& Name, const std::string& Kana,
             const std::string& Hinsi);
    void Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const;
    void Delete(int Index);
    void Clear();
    int Count() const { return static_cast<int>(FNameList.size()); }

    // The first word whose name equals `Name` ignoring letter case, or -1.
    int IndexOf(const std::string& Name) const;

    // Throws TFileCreateError; an existing file is replaced only once the new one is written.
    void SaveToFile(const std::filesystem::path& path) const;
    // Missing files (and folders) are ignored; unreadable ones throw TFileOpenError.
    void LoadFromFile(const std::filesystem::path& path);
    void AppendFromFile(const std::filesystem::path& path);

    // Removes the words at the given indexes (ascending, each valid) in one pass.
    void DeleteIndexes(const std::vector<int>& ascending);

    // Grows with every change, so a long-running command can tell that others changed the list
    // while it let window events run.
    unsigned long long Version() const { return FVersion; }

    // Read-only views for the searches and the rabbit, which walk the lists by index.
    const std::vector<std::string>& Names() const { return FNameList; }
    const std::vector<std::string>& Kanas() const { return FKanaList; }
    const std::vector<std::string>& Hinsis() const { return FHinsiList; }

private:
    void CheckIndex(int Index) const;

    std::vector<std::string> FNameList;
    std::vector<std::string> FKanaList;
    std::vector<std::string> FHinsiList;
    unsigned long long FVersion = 0;
};
