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

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTangoList {
    // Where a word's fields lie: the name from Text on, then KanaGap bytes (a line break of the
    // file it was read from), the reading, HinsiGap bytes, the label.
    struct TFullRecord {
        const char* Text;
        uint32_t NameSize;
        uint32_t KanaSize;
        uint32_t HinsiSize;
        uint8_t KanaGap;
        uint8_t HinsiGap;

        std::string_view Name() const { return {Text, NameSize}; }
        std::string_view Kana() const { return {Text + NameSize + KanaGap, KanaSize}; }
        std::string_view Hinsi() const {
            return {Text + NameSize + KanaGap + KanaSize + HinsiGap, HinsiSize};
        }
    };

    // A word in sixteen bytes: four million words take 64 MB of records instead of 96. The
    // sizes fit the words of any dictionary; a word whose fields do not (a name of
    // 16 MB, a reading of 64 KB, a label of 256 bytes) has a full record of its own, and At
    // points to that instead of to its bytes. Rare enough that the test for it is a branch the
    // processor always guesses right.
    struct TWordRecord {
        // The sizes packed into Sizes, from the lowest bits up: the name, the reading, the
        // label, the two gaps, and a bit set for a word with a full record.
        static constexpr unsigned NameBits = 24, KanaBits = 16, HinsiBits = 8, GapBits = 2;
        static constexpr unsigned KanaShift = NameBits;
        static constexpr unsigned HinsiShift = KanaShift + KanaBits;
        static constexpr unsigned KanaGapShift = HinsiShift + HinsiBits;
        static constexpr unsigned HinsiGapShift = KanaGapShift + GapBits;
        static constexpr unsigned FullShift = HinsiGapShift + GapBits;
        static constexpr size_t MaxNameSize = (size_t{1} << NameBits) - 1;
        static constexpr size_t MaxKanaSize = (size_t{1} << KanaBits) - 1;
        static constexpr size_t MaxHinsiSize = (size_t{1} << HinsiBits) - 1;
        static constexpr size_t MaxGap = (size_t{1} << GapBits) - 1;

        const void* At; // the name's first byte, or the full record
        uint64_t Sizes;

        // Sizes and gaps within the maximums above.
        static TWordRecord Compact(const char* text, size_t nameSize, size_t kanaSize,
                                   size_t hinsiSize, size_t kanaGap, size_t hinsiGap) {
            return {text, nameSize | kanaSize << KanaShift | hinsiSize << HinsiShift |
                              kanaGap << KanaGapShift | hinsiGap << HinsiGapShift};
        }
        static TWordRecord PointingTo(const TFullRecord& full) {
            return {&full, uint64_t{1} << FullShift};
        }

        bool Full() const { return (Sizes >> FullShift) != 0; }
        const char* Text() const { return static_cast<const char*>(At); }
        const TFullRecord& FullRecord() const { return *static_cast<const TFullRecord*>(At); }
        size_t NameSize() const { return Sizes & MaxNameSize; }
        size_t KanaStart() const { return NameSize() + ((Sizes >> KanaGapShift) & MaxGap); }
        size_t KanaSize() const { return (Sizes >> KanaShift) & MaxKanaSize; }
        size_t HinsiStart() const {
            return KanaStart() + KanaSize() + ((Sizes >> HinsiGapShift) & MaxGap);
        }
        size_t HinsiSize() const { return (Sizes >> HinsiShift) & MaxHinsiSize; }

        // The fields of a word without a full record.
        std::string_view CompactName() const { return {Text(), NameSize()}; }
        std::string_view CompactKana() const { return {Text() + KanaStart(), KanaSize()}; }
        std::string_view CompactHinsi() const { return {Text() + HinsiStart(), HinsiSize()}; }

        std::string_view Name() const { return Full() ? FullRecord().Name() : CompactName(); }
        std::string_view Kana() const { return Full() ? FullRecord().Kana() : CompactKana(); }
        std::string_view Hinsi() const { return Full() ? FullRecord().Hinsi() : CompactHinsi(); }
        size_t Bytes() const { return Name().size() + Kana().size() + Hinsi().size(); }
    };
    static_assert(sizeof(TWordRecord) == 16);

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
    // A copy holds the words only (compacted into one block); removals pending on the original
    // stay the original's business.
    TTangoList(const TTangoList& other);
    TTangoList& operator=(const TTangoList& other);

    void Add(std::string_view Name, std::string_view Kana, std::string_view Hinsi);
    void Put(int Index, std::string_view Name, std::string_view Kana, std::string_view Hinsi);
    void Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const;
    void Delete(int Index);
    void Clear();
    int Count() const {
        SettlePending();
        return static_cast<int>(FWords.size());
    }

    // The first word whose name equals `Name` ignoring letter case, or -1.
    int IndexOf(std::string_view Name) const;

    // The bytes of the biggest word file the words were read from, or null when there is none:
    // the file's bytes as mapped, or, for a file read into memory, its words' fields back to
    // back. They never change, and whoever holds them keeps them: a view of the words may point
    // into them instead of copying the texts.
    std::shared_ptr<const TFileBytes> BiggestFile() const;

    // Throws TFileCreateError; an existing file is replaced only once the new one is written.
    // A field holding CR, LF or NUL is refused with TUnstorableWordError before anything is
    // written.
    void SaveToFile(const std::filesystem::path& path) const;
    // The bytes SaveToFile writes, with the same refusal.
    std::string FileText() const;
    // Missing files (and folders) are ignored; unreadable ones throw TFileOpenError.
    void LoadFromFile(const std::filesystem::path& path);
    void AppendFromFile(const std::filesystem::path& path);
    // The words of a word file already read; `path` names it in the error of a damaged file.
    void AppendFileText(std::string fileText, const std::filesystem::path& path);
    void AppendFileBytes(TFileBytes fileBytes, const std::filesystem::path& path);

    // Removes the words at the given indexes (ascending, each valid) in one pass.
    void DeleteIndexes(const std::vector<int>& ascending);

    // Changes with every change of the list, and no two lists ever share a value: a
    // long-running command can tell that others changed the list while it let window events
    // run, and whatever is worked out from a list's words can be kept until the value changes.
    unsigned long long Version() const { return FVersion; }

    // A command that has decided removals without carrying them out yet (the organise pass does
    // them together) registers how to carry them out. The list does so before anyone reads or
    // changes it, so no other command ever sees them undone. An empty function withdraws it.
    void SetPendingRemovals(std::function<void()> settle) { FSettle = std::move(settle); }

    // Read-only views for the searches and the rabbit, which walk the lists by index. A field
    // read from them stays valid until the list next changes.
    TColumn Names() const {
        SettlePending();
        return {FWords, TColumn::fdName};
    }
    TColumn Kanas() const {
        SettlePending();
        return {FWords, TColumn::fdKana};
    }
    TColumn Hinsis() const {
        SettlePending();
        return {FWords, TColumn::fdHinsi};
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
    mutable std::function<void()> FSettle;
};
