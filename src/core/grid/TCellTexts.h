#pragma once
// The texts of a grid's cells, numbered row-major by the grid. A grid holding a dictionary has
// six million cells: a string per cell took 32 bytes before its text (and a heap block for any
// text past fifteen bytes), and moving rows moved strings. Here every text lies in one block of
// bytes and a cell is eight bytes saying where, so filling writes the texts one after another
// and moving rows moves only those eight bytes.
//
// The cells themselves come zeroed from calloc: a grid of millions of rows is mostly memory the
// kernel hands over zeroed already, so growing it writes nothing before the fill does.
//
// A changed cell gets its new text at the end of the block; the old bytes stay until the dead
// bytes outnumber both the live ones and the bytes of the cells, and then the live texts are
// copied into a block of their own.
//
// Texts that already lie in bytes someone shares with the store (a word file as read, for a
// grid showing its words) are not copied at all: their cells point into those bytes, and the
// store keeps the bytes alive for as long as any cell does.

#include "core/base/FewBytesCopy.h"
#include "core/base/FreshMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class TCellTexts {
public:
    size_t Size() const { return FCellCount; }
    // Changes with every change of any cell, rows moved included: what is worked out from the
    // texts can be kept for as long as it stays the same.
    uint64_t Version() const { return FVersion; }
    // Cells from `count` on go; cells added are empty.
    void Resize(size_t count);

    // Valid until the next change of any cell. Inline: a sort reads millions of them in a row.
    std::string_view operator[](size_t cell) const {
        const TCell at = FCells.get()[cell];
        if (at.Size == 0)
            return {};
        if (IsShared(at))
            return {FShared.data() + (at.Offset - SharedBase), at.Size};
        if (at.Size != LongText)
            return {Bytes() + at.Offset, at.Size};
        uint64_t size = 0;
        std::memcpy(&size, Bytes() + at.Offset, sizeof size);
        return {Bytes() + at.Offset + sizeof size, size};
    }
    // Asks the processor for the cell's place ahead of reading it.
    void Prefetch(size_t cell) const { __builtin_prefetch(FCells.get() + cell); }
    // `text` may be the text of a cell of this store, even of the same one.
    __attribute__((always_inline)) void Set(size_t cell, std::string_view text) {
        // Filling a grid sets millions of short texts over cells of the block's own: those take
        // the short ways.
        ++FVersion;
        TCell& at = FCells.get()[cell];
        if (at.Size != LongText && text.size() < LongText) {
            const bool wasShared = IsShared(at);
            const size_t into = SharedOffset(text);
            if (into < FShared.size() && text.size() <= FShared.size() - into && !text.empty()) {
                if (!wasShared) {
                    FLiveBytes -= at.Size;
                    ++FSharedCells;
                }
                at.Offset = SharedBase + into;
                at.Size = text.size();
                return;
            }
            if (!wasShared && FCapacity - FUsed >= text.size() && !Holds(text)) {
                FLiveBytes = FLiveBytes - at.Size + text.size();
                at.Offset = FUsed;
                at.Size = text.size();
                Append(text.data(), text.size());
                if (FUsed - FLiveBytes > FLiveBytes)
                    CompactIfMostlyDead();
                return;
            }
        }
        SetAnyText(cell, text);
    }

    // Texts set from now on that lie inside `bytes` are not copied: their cells point into them,
    // and `owner` is kept until the last such cell changes or goes. `bytes` must not change
    // meanwhile. One stretch of bytes at a time: sharing another one first copies the texts of
    // the cells still pointing into the old one.
    void ShareBytes(std::string_view bytes, std::shared_ptr<const void> owner);

    // Rows of `columns` cells from row `first` on: row first + i receives what row
    // first + order[i] held. The memory a column's cells are gathered in stays for the next
    // time.
    void PermuteRows(size_t first, size_t columns, std::span<const uint32_t> order);

    // Bytes of the block, dead ones included: what the texts cost beyond the shared bytes.
    size_t HeldBytes() const { return FUsed; }

private:
    // Where a text lies in the block. A text of 16 MB or more does not fit the size field; its
    // size then stands in the eight bytes before it, and the field holds LongText.
    struct TCell {
        uint64_t Offset : 40;
        uint64_t Size : 24;
    };
    static constexpr uint64_t LongText = (uint64_t{1} << 24) - 1;
    // Offsets from here on are into the shared bytes; the block stays below.
    static constexpr uint64_t SharedBase = uint64_t{1} << 39;

    static bool IsShared(TCell cell) { return cell.Offset >= SharedBase; }
    // Where the text starts in the shared bytes: past their end when it does not start there.
    size_t SharedOffset(std::string_view text) const {
        return static_cast<size_t>(reinterpret_cast<uintptr_t>(text.data()) -
                                   reinterpret_cast<uintptr_t>(FShared.data()));
    }
    void ForgetShared();

    // What the cell's text takes in the block: nothing for a shared one.
    size_t StoredBytes(TCell cell) const;
    const char* Bytes() const { return FBlock.get(); }
    bool Holds(std::string_view text) const {
        const std::less<const char*> before;
        return Bytes() != nullptr && !before(text.data(), Bytes()) &&
               before(text.data(), Bytes() + FUsed);
    }
    void SetAnyText(size_t cell, std::string_view text);
    // The first `kept` cells into a new block of `room` cells, the rest of it empty.
    void MoveCellsTo(size_t room, size_t kept);
    // Room for `more` bytes after the used ones.
    void Reserve(size_t more);
    void Append(const void* data, size_t size) {
        CopyFewBytes(FBlock.get() + FUsed, static_cast<const char*>(data), size);
        FUsed += size;
    }
    void CompactIfMostlyDead();

    struct TFree {
        void operator()(void* p) const { std::free(p); }
    };
    // Cells from FCellCount to FCellRoom are kept empty (all zero), so growing within the room
    // writes nothing.
    std::unique_ptr<TCell, TFree> FCells;
    size_t FCellCount = 0;
    size_t FCellRoom = 0;
    // Grown with realloc: the C library moves a large block's pages instead of copying them.
    std::unique_ptr<char, TFree> FBlock;
    size_t FUsed = 0;
    size_t FCapacity = 0;
    size_t FLiveBytes = 0; // bytes some cell still points at
    std::string_view FShared;
    std::shared_ptr<const void> FSharedOwner;
    size_t FSharedCells = 0; // cells pointing into FShared
    TFreshVector<TCell> FGathered; // one column's cells in their new order, while rows move
    uint64_t FVersion = 0;
};
