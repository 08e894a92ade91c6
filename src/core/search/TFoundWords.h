#pragma once
// The words a search found over word files it never loaded into a list: each word's index and
// its name, which points into the bytes it was found in. A search may find every one of millions
// of words, so a found word takes eight bytes, kept in blocks that never move: a group grows
// without copying itself, and two groups are joined by handing over their blocks.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

// A word a search found: its index and its name (a name of 4 GiB or more is never found: a word
// file that large is searched as a list).
struct TFoundWord {
    TFoundWord(int index, std::string_view name)
        : NameData(name.data()), NameSize(static_cast<uint32_t>(name.size())), Index(index) {}
    std::string_view Name() const { return {NameData, NameSize}; }

    const char* NameData;
    uint32_t NameSize;
    int32_t Index;
};

class TFoundWords {
public:
    TFoundWords() = default;
    template <typename Iterator>
    TFoundWords(Iterator first, Iterator last) {
        for (; first != last; ++first)
            push_back(*first);
    }
    TFoundWords(const TFoundWords& other);
    TFoundWords& operator=(const TFoundWords& other);
    // The words left behind are none.
    TFoundWords(TFoundWords&& other) noexcept;
    TFoundWords& operator=(TFoundWords&& other) noexcept;

    // Called for every word of two million, so it stays in the header to be inlined.
    void push_back(const TFoundWord& word) {
        uint64_t offset =
            reinterpret_cast<uintptr_t>(word.NameData) - reinterpret_cast<uintptr_t>(FBase);
        if (FFree == FBlockEnd || offset > FMaxOffset || word.NameSize > FMaxSize) {
            StartBlock(word);
            offset = 0;
        }
        *FFree++ = {word.Index, static_cast<uint32_t>(offset << FSizeBits | word.NameSize)};
        ++FLast->Size;
    }

    // Moves the words of `later`, numbered on from `firstIndex`, to the end of these: its blocks
    // change hands as they are, so joining two groups of a million words copies none of them.
    void Append(TFoundWords&& later, int firstIndex);

    size_t size() const { return FLast ? FLast->First + FLast->Size : 0; }
    bool empty() const { return size() == 0; }
    void clear() { *this = TFoundWords(); }
    TFoundWord operator[](size_t at) const;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TFoundWord;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TFoundWord;
        iterator(const TFoundWords* words, size_t block, size_t place)
            : FWords(words), FBlock(block), FPlace(place) {}
        TFoundWord operator*() const { return FWords->FBlocks[FBlock].At(FPlace); }
        iterator& operator++() {
            if (++FPlace == FWords->FBlocks[FBlock].Size) {
                ++FBlock;
                FPlace = 0;
            }
            return *this;
        }
        iterator operator+(difference_type count) const;
        bool operator==(const iterator& other) const {
            return FBlock == other.FBlock && FPlace == other.FPlace;
        }
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        const TFoundWords* FWords;
        size_t FBlock;
        size_t FPlace;
    };
    iterator begin() const { return {this, 0, 0}; }
    iterator end() const { return {this, FBlocks.size(), 0}; }
    // The iterator at word `at` (≤ size()).
    iterator At(size_t at) const;

private:
    // A found word as kept: its name as a place in its block's bytes and a size, in one word
    // whose low `SizeBits` bits are the size.
    struct TEntry {
        int32_t Index;
        uint32_t Name;
    };
    struct TBlock {
        std::unique_ptr<TEntry[]> Entries;
        size_t Capacity = 0;
        size_t Size = 0;
        size_t First = 0;           // words in the blocks before
        const char* Base = nullptr; // where the names' offsets count from
        unsigned SizeBits = 0;
        int32_t IndexShift = 0;     // added to every index kept: the words before a joined group
        TFoundWord At(size_t place) const {
            const TEntry& entry = Entries[place];
            const uint64_t name = entry.Name;
            return {entry.Index + IndexShift,
                    {Base + (name >> SizeBits),
                     static_cast<size_t>(name & ((uint64_t{1} << SizeBits) - 1))}};
        }
    };

    // A block for `first` and the words after it whose names lie at its name and on, no longer
    // than the bits the block gives their sizes allow.
    void StartBlock(const TFoundWord& first);
    // Takes `block` as the last, whose words come after all others.
    void AddBlock(TBlock block);

    std::vector<TBlock> FBlocks;
    TBlock* FLast = nullptr;
    // Where the next word goes in the last block, and the block's end; both null when the next
    // word needs a block of its own.
    TEntry* FFree = nullptr;
    TEntry* FBlockEnd = nullptr;
    // The last block's base and the largest offset and size its words can have.
    const char* FBase = nullptr;
    unsigned FSizeBits = 0;
    uint64_t FMaxOffset = 0;
    uint64_t FMaxSize = 0;
};
