#pragma once
// The one store of words: name, reading and part-of-speech label, in three parallel lists.
// Strings are CP932 bytes, stored exactly as given.
//
// A word list can hold whole dictionaries (four million words), so the words are not three heap
// strings each: a word file's bytes are kept, and each word is one small record of where its
// three fields lie in them. A file read into memory of its own loses its line breaks as its words
// are read (each word's fields then lie back to back); a mapped file stays as it is. Words added
// or changed later have their bytes copied into blocks of the list's own. Bytes of removed or
// overwritten words stay until the list compacts itself.

#include "core/files/TFileBytes.h"
#include "core/words/TWordRecord.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTangoList {
public:
    // One of the three lists, read by index: what the searches and the rabbit walk.
    class TColumn {
    public:
        enum TField { fdName, fdKana, fdHinsi };
        TColumn(const std::vector<TWordRecord>& words, TField field)
            : FWords(&words), FField(field) {}

        std::string_view operator[](size_t index) const {
            // Branches the processor learns, where a pointer to the record's member function
            // was a call per field that no loop could see through. Small enough to be inlined
            // into every loop over a column: the rare full record is looked at elsewhere.
            const TWordRecord& word = (*FWords)[index];
            if (__builtin_expect(word.Full(), 0))
                return FullField(word);
            switch (FField) {
            case fdName:
                return word.CompactName();
            case fdKana:
                return word.CompactKana();
            default:
                return word.CompactHinsi();
            }
        }
        size_t size() const { return FWords->size(); }

        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = std::string_view;
            iterator() = default;
            iterator(const TColumn* column, size_t index) : FColumn(column), FIndex(index) {}
            std::string_view operator*() const { return (*FColumn)[FIndex]; }
            iterator& operator++() {
                ++FIndex;
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++FIndex;
                return before;
            }
            bool operator==(const iterator& other) const { return FIndex == other.FIndex; }

        private:
            const TColumn* FColumn = nullptr;
            size_t FIndex = 0;
        };
        iterator begin() const { return {this, 0}; }
        iterator end() const { return {this, size()}; }

        // The column as strings of its own, for whoever keeps them past the next change.
        std::vector<std::string> ToStrings() const { return {begin(), end()}; }

    private:
        __attribute__((noinline)) std::string_view FullField(const TWordRecord& word) const {
            return FField == fdName ? word.Name() : FField == fdKana ? word.Kana() : word.Hinsi();
        }

        const std::vector<TWordRecord>* FWords;
        TField FField;
    };

    TTangoList();
    // A copy holds the words only, compacted into one block.
    TTangoList(const TTangoList& other);
    TTangoList& operator=(const TTangoList& other);

    void Add(std::string_view Name, std::string_view Kana, std::string_view Hinsi);
    void Put(int Index, std::string_view Name, std::string_view Kana, std::string_view Hinsi);
    void Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const;
    void Delete(int Index);
    void Clear();
    int Count() const { return static_cast<int>(FWords.size()); }

    // The first word whose name equals `Name` ignoring letter case, or -1.
    int IndexOf(std::string_view Name) const;

    // The bytes of the biggest word file the words were read from, or null when there is none:
    // the file's bytes as mapped, or, for a file read into memory, its words' fields back to
    // back. They never change, and whoever holds them keeps them: a view of the words may point
    // into them instead of copying the texts.
    std::shared_ptr<const TFileBytes> BiggestFile() const;

    // The words of a word file's bytes (see WordFile.h), appended; the list keeps the bytes and
    // its words point into them. `path` names the file in the error of a damaged one.
    void AppendFileBytes(TFileBytes fileBytes, const std::filesystem::path& path);

    // Removes the words at the given indexes (ascending, each valid) in one pass.
    void DeleteIndexes(const std::vector<int>& ascending);

    // Changes with every change of the list, and no two lists ever share a value: a
    // long-running command can tell that others changed the list while it let window events
    // run, and whatever is worked out from a list's words can be kept until the value changes.
    unsigned long long Version() const { return FVersion; }

    // Read-only views for the searches and the rabbit, which walk the lists by index. A field
    // read from them stays valid until the list next changes.
    TColumn Names() const { return {FWords, TColumn::fdName}; }
    TColumn Kanas() const { return {FWords, TColumn::fdKana}; }
    TColumn Hinsis() const { return {FWords, TColumn::fdHinsi}; }

private:
    void CheckIndex(int Index) const;
    void Changed();
    // The record of a word whose fields lie at `text` with the given sizes and gaps between
    // them: compact where it fits, else pointing to a full record made for it.
    TWordRecord Record(const char* text, size_t nameSize, size_t kanaSize, size_t hinsiSize,
                       size_t kanaGap, size_t hinsiGap) {
        if (__builtin_expect(nameSize > TWordRecord::MaxNameSize ||
                                 kanaSize > TWordRecord::MaxKanaSize ||
                                 hinsiSize > TWordRecord::MaxHinsiSize ||
                                 kanaGap > TWordRecord::MaxGap || hinsiGap > TWordRecord::MaxGap,
                             0))
            return FullRecordOf(text, nameSize, kanaSize, hinsiSize, kanaGap, hinsiGap);
        return TWordRecord::Compact(text, nameSize, kanaSize, hinsiSize, kanaGap, hinsiGap);
    }
    __attribute__((noinline, cold)) TWordRecord FullRecordOf(const char* text, size_t nameSize,
                                                             size_t kanaSize, size_t hinsiSize,
                                                             size_t kanaGap, size_t hinsiGap);
    // What a word holds of the list's memory: its field bytes, and its full record if any.
    static size_t HeldFor(const TWordRecord& word) {
        return word.Bytes() + (word.Full() ? sizeof(TFullRecord) : 0);
    }
    // The words of the file's bytes, appended; when the bytes are the file's own memory, the
    // fields are moved back to back over the line breaks and the memory left over goes.
    void AppendWordsOf(TFileBytes& file, const std::filesystem::path& path);
    // Records from `firstWord` on (and full records from `firstFull` on) pointed into bytes
    // that now start at `now` instead of `was`.
    void Rebase(size_t firstWord, size_t firstFull, const char* was, const char* now);
    // The record of a word whose fields are copied into the list's own blocks.
    TWordRecord Copied(std::string_view Name, std::string_view Kana, std::string_view Hinsi);
    void Forgotten(size_t bytes);
    void CopyFrom(const std::vector<TWordRecord>& words);

    std::vector<TWordRecord> FWords;
    // The bytes the records point into: whole word files as read (shared with whoever shows
    // them), and blocks filled by Add and Put. A deque never moves what it holds, and a block is
    // never grown past the room it was made with, so the bytes never move while the list holds
    // them.
    std::deque<std::shared_ptr<const TFileBytes>> FFiles;
    std::deque<std::string> FBlocks;
    // The full records of words too big for a compact one; a deque, so that they never move.
    // Those of removed words stay, counted with the bytes left behind, until the list compacts.
    std::deque<TFullRecord> FFullRecords;
    size_t FLiveBytes = 0; // bytes the words in the list hold (HeldFor)
    size_t FHeldBytes = 0; // bytes of every block and full record
    unsigned long long FVersion = 0;
};
