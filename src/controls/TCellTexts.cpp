/*
 * Keeps the texts of many cells in one block, each cell holding an offset and a size into it.
 * SetAnyText appends the new text and leaves the old bytes behind as dead weight; FLiveBytes
 * counts the bytes that cells still use, so FUsed minus FLiveBytes is what a compaction can win
 * back. Growing and compacting may both move the block, after which views handed out earlier no
 * longer hold.
 */
#include "controls/TCellTexts.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Less dead weight than this is not worth a copy of the live texts.
constexpr size_t MinDeadBytes = 64 * 1024;

} // namespace

void TCellTexts::Resize(size_t count) {
    for (size_t cell = count; cell < FCells.size(); ++cell)
        FLiveBytes -= StoredBytes(FCells[cell]);
    FCells.resize(count);
    CompactIfMostlyDead();
}

// LongText in the size field marks a text whose real length stands in the 8 bytes before it; those
// bytes count as stored too.
size_t TCellTexts::StoredBytes(TCell cell) const {
    if (cell.Size != LongText)
        return cell.Size;
    uint64_t size = 0;
    std::memcpy(&size, Bytes() + cell.Offset, sizeof size);
    return sizeof size + size;
}

std::string_view TCellTexts::operator[](size_t cell) const {
    const TCell at = FCells[cell];
    if (at.Size == 0)
        return {};
    if (at.Size != LongText)
        return {Bytes() + at.Offset, at.Size};
    uint64_t size = 0;
    std::memcpy(&size, Bytes() + at.Offset, sizeof size);
    return {Bytes() + at.Offset + sizeof size, size};
}

void TCellTexts::SetAnyText(size_t cell, std::string_view text) {
    // The old bytes are only counted off here, not erased, so `text` may even be this cell's own
    // old text.
    FLiveBytes -= StoredBytes(FCells[cell]);
    FCells[cell] = {};
    if (!text.empty()) {
        const bool isLong = text.size() >= LongText;
        const size_t stored = text.size() + (isLong ? sizeof(uint64_t) : 0);
        // The text may be one of ours, and making room may move the block.
        const bool ours = Holds(text);
        const size_t ourOffset = ours ? static_cast<size_t>(text.data() - Bytes()) : 0;
        Reserve(stored);
        if (ours)
            text = {Bytes() + ourOffset, text.size()};
        TCell placed;
        placed.Offset = FUsed;
        placed.Size = isLong ? LongText : text.size();
        if (isLong) {
            const uint64_t size = text.size();
            Append(&size, sizeof size);
        }
        Append(text.data(), text.size());
        FCells[cell] = placed;
        FLiveBytes += stored;
    }
    CompactIfMostlyDead();
}

// Only the cell records move; the texts stay where they are in the block. `order` must name each
// row once, or FLiveBytes would stop matching the cells.
void TCellTexts::PermuteRows(size_t first, size_t columns, const std::vector<size_t>& order) {
    std::vector<TCell> moved(order.size() * columns);
    for (size_t i = 0; i < order.size(); ++i)
        std::copy_n(FCells.begin() + static_cast<std::ptrdiff_t>((first + order[i]) * columns),
                    columns, moved.begin() + static_cast<std::ptrdiff_t>(i * columns));
    std::copy(moved.begin(), moved.end(),
              FCells.begin() + static_cast<std::ptrdiff_t>(first * columns));
}

void TCellTexts::Reserve(size_t more) {
    if (FCapacity - FUsed >= more)
        return;
    if (more >= (uint64_t{1} << 40) - FUsed)
        throw std::length_error("cell texts past the offsets a cell can hold");
    const size_t capacity = std::max({FUsed + more, 2 * FCapacity, size_t{4096}});
    // On success realloc has already dealt with the old block, so its pointer is released, not
    // freed; on failure the old block is still owned and unchanged.
    char* grown = static_cast<char*>(std::realloc(FBlock.get(), capacity));
    if (grown == nullptr)
        throw std::bad_alloc();
    (void)FBlock.release();
    FBlock.reset(grown);
    FCapacity = capacity;
}

void TCellTexts::CompactIfMostlyDead() {
    // A compaction visits every cell, so it waits for at least as many dead bytes as the cells
    // take: emptying a whole grid cell by cell then compacts once, not at every halving.
    const size_t dead = FUsed - FLiveBytes;
    // For example, 100 KB dead beside 60 KB live is compacted, unless the cells themselves take
    // more than 100 KB.
    if (dead <= FLiveBytes || dead < std::max(MinDeadBytes, FCells.size() * sizeof(TCell)))
        return;
    std::unique_ptr<char, TFree> block;
    if (FLiveBytes > 0) {
        block.reset(static_cast<char*>(std::malloc(FLiveBytes)));
        if (!block)
            throw std::bad_alloc();
    }
    size_t used = 0;
    for (TCell& cell : FCells) {
        if (cell.Size == 0)
            continue;
        const size_t stored = StoredBytes(cell);
        std::memcpy(block.get() + used, Bytes() + cell.Offset, stored);
        // StoredBytes and the copy need the old offset, so it is replaced last.
        cell.Offset = used;
        used += stored;
    }
    FBlock = std::move(block);
    FUsed = used;
    FCapacity = used;
}
