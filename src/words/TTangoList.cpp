/*
 * Holds the words in three parallel lists, where one index means one word, so a change touches all
 * three and then raises FVersion. Reads and changes first carry out removals that a running
 * command has registered, so indexes apply to the list as it stands after them. In a file a word
 * is three lines; loading copies them in, while saving builds the whole text and checks it before
 * writing.
 */
#include "words/TTangoList.h"

#include "words/LopkinErrors.h"
#include "words/SjisText.h"
#include "words/WordFile.h"

#include <algorithm>

// Reading through the accessors settles the other list first. The copy starts at version 0 with
// nothing pending.
TTangoList::TTangoList(const TTangoList& other)
    : FNameList(other.Names()), FKanaList(other.Kanas()), FHinsiList(other.Hinsis()) {}

TTangoList& TTangoList::operator=(const TTangoList& other) {
    if (this != &other) {
        // Registered removals go by position in the old words; run after the assignment, they
        // would hit the new ones.
        SettlePending();
        FNameList = other.Names();
        FKanaList = other.Kanas();
        FHinsiList = other.Hinsis();
        ++FVersion;
    }
    return *this;
}

void TTangoList::Add(const std::string& Name, const std::string& Kana, const std::string& Hinsi) {
    SettlePending();
    FNameList.push_back(Name);
    FKanaList.push_back(Kana);
    FHinsiList.push_back(Hinsi);
    ++FVersion;
}

void TTangoList::Put(int Index, const std::string& Name, const std::string& Kana,
                     const std::string& Hinsi) {
    // Settling may shorten the list, so it comes before the index is checked.
    SettlePending();
    CheckIndex(Index);
    FNameList[Index] = Name;
    FKanaList[Index] = Kana;
    FHinsiList[Index] = Hinsi;
    ++FVersion;
}

void TTangoList::Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const {
    SettlePending();
    CheckIndex(Index);
    Name = FNameList[Index];
    Kana = FKanaList[Index];
    Hinsi = FHinsiList[Index];
}

void TTangoList::Delete(int Index) {
    SettlePending();
    CheckIndex(Index);
    FNameList.erase(FNameList.begin() + Index);
    FKanaList.erase(FKanaList.begin() + Index);
    FHinsiList.erase(FHinsiList.begin() + Index);
    ++FVersion;
}

void TTangoList::DeleteIndexes(const std::vector<int>& ascending) {
    // Does not recurse when the organise pass settles: the function is withdrawn before the pass
    // calls this.
    SettlePending();
    if (ascending.empty())
        return;
    // Shifts the kept words down over the gaps. With five words and indexes 1 and 3, word 2 moves
    // to 1 and word 4 to 2, and the lists shrink to three. An index out of order would never
    // match, so its word would stay.
    for (std::vector<std::string>* list : {&FNameList, &FKanaList, &FHinsiList}) {
        size_t write = static_cast<size_t>(ascending.front());
        size_t next = 0;
        for (size_t read = write; read < list->size(); ++read) {
            if (next < ascending.size() && static_cast<size_t>(ascending[next]) == read) {
                ++next;
                continue;
            }
            (*list)[write++] = std::move((*list)[read]);
        }
        list->resize(write);
    }
    ++FVersion;
}

void TTangoList::Clear() {
    SettlePending();
    FNameList.clear();
    FKanaList.clear();
    FHinsiList.clear();
    ++FVersion;
}

int TTangoList::IndexOf(const std::string& Name) const {
    SettlePending();
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(FNameList[i], Name))
            return i;
    return -1;
}

void TTangoList::SaveToFile(const std::filesystem::path& path) const {
    SettlePending();
    std::string text;
    size_t size = 0;
    for (int i = 0; i < Count(); ++i)
        size += FNameList[i].size() + FKanaList[i].size() + FHinsiList[i].size() + 6;
    text.reserve(size);
    for (int i = 0; i < Count(); ++i)
        for (const std::string* field : {&FNameList[i], &FKanaList[i], &FHinsiList[i]}) {
            text += *field;
            text += "\r\n";
        }
    // Each field adds exactly one CR LF; any other CR, LF or NUL would split or cut a line.
    // Counting finds none quickly; only then are the fields searched for the first culprit.
    const size_t breaks = 3 * static_cast<size_t>(Count());
    // Two words give six CRs and six LFs; a seventh must come from a field.
    if (std::count(text.begin(), text.end(), '\r') != static_cast<std::ptrdiff_t>(breaks) ||
        std::count(text.begin(), text.end(), '\n') != static_cast<std::ptrdiff_t>(breaks) ||
        text.find('\0') != std::string::npos)
        CheckStorable();
    WriteFileReplacing(path, text);
}

void TTangoList::CheckStorable() const {
    for (int i = 0; i < Count(); ++i) {
        const std::string* fields[] = {&FNameList[i], &FKanaList[i], &FHinsiList[i]};
        for (int field = 0; field < 3; ++field)
            if (fields[field]->find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
                throw TUnstorableWordError(i, field);
    }
}

void TTangoList::LoadFromFile(const std::filesystem::path& path) {
    SettlePending();
    // Checked before Clear, so a missing file leaves the present words alone.
    if (!IsExistingFile(path))
        return;
    Clear();
    AppendFromFile(path);
}

void TTangoList::AppendFromFile(const std::filesystem::path& path) {
    SettlePending();
    if (!IsExistingFile(path))
        return;
    std::vector<std::string_view> lines;
    // The views in `lines` point into this text, so it must live until the words are copied.
    const std::string text = ReadWholeFile(path);
    SplitLines(text, lines);
    // Lines short of a full word at the end are dropped: eight lines make two words.
    const size_t words = lines.size() / 3;
    FNameList.reserve(FNameList.size() + words);
    FKanaList.reserve(FKanaList.size() + words);
    FHinsiList.reserve(FHinsiList.size() + words);
    for (size_t k = 0; k < words; ++k) {
        FNameList.emplace_back(lines[3 * k]);
        FKanaList.emplace_back(lines[3 * k + 1]);
        FHinsiList.emplace_back(lines[3 * k + 2]);
    }
    ++FVersion;
}

void TTangoList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw TListIndexError(Index);
}
