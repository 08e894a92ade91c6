#include "core/grid/TCellTexts.h"

#include "core/base/FreshMemory.h"
#include "core/base/ProcessorPieces.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Less dead weight than this is not worth a copy of the live texts.
constexpr size_t MinDeadBytes = 64 * 1024;

} // namespace

void TCellTexts::Resize(size_t count) {
    ++FVersion;
    size_t droppedShared = 0;
    for (size_t cell = count; cell < FCellCount; ++cell) {
        const TCell dropped = FCells.get()[cell];
        FLiveBytes -= StoredBytes(dropped);
        droppedShared += IsShared(dropped) ? 1 : 0;
    }
    FSharedCells -= droppedShared;
    // The room stays when the grid shrinks, as a vector's does: a list opened again refills
    // memory that is already there instead of faulting in fresh pages.
    if (count > FCellRoom) {
        // Room to spare, as a vector keeps: a grid grown a row at a time must not copy every
        // cell at each row.
        MoveCellsTo(std::max(count, FCellRoom + FCellRoom / 2), FCellCount);
        // The new cells are about to be filled, and Set reads a cell before writing it.
        BackBeforeFirstRead(FCells.get() + FCellCount, (count - FCellCount) * sizeof(TCell));
    } else if (count < FCellCount) {
        std::fill(FCells.get() + count, FCells.get() + FCellCount, TCell{});
    }
    FCellCount = count;
    if (droppedShared > 0 && FSharedCells == 0)
        ForgetShared();
    CompactIfMostlyDead();
}

void TCellTexts::MoveCellsTo(size_t room, size_t kept) {
    std::unique_ptr<TCell, TFree> cells(static_cast<TCell*>(std::calloc(room, sizeof(TCell))));
    if (!cells)
        throw std::bad_alloc();
    AskForHugePages(cells.get(), room * sizeof(TCell));
    std::copy_n(FCells.get(), kept, cells.get());
    FCells = std::move(cells);
    FCellRoom = room;
}

size_t TCellTexts::StoredBytes(TCell cell) const {
    if (IsShared(cell))
        return 0;
    if (cell.Size != LongText)
        return cell.Size;
    uint64_t size = 0;
    std::memcpy(&size, Bytes() + cell.Offset, sizeof size);
    return sizeof size + size;
}

void TCellTexts::SetAnyText(size_t cell, std::string_view text) {
    TCell* cells = FCells.get();
    const bool wasShared = IsShared(cells[cell]);
    FLiveBytes -= StoredBytes(cells[cell]);
    FSharedCells -= wasShared ? 1 : 0;
    cells[cell] = {};
    const size_t into = SharedOffset(text);
    if (!text.empty() && text.size() < LongText && into < FShared.size() &&
        text.size() <= FShared.size() - into) {
        cells[cell].Offset = SharedBase + into;
        cells[cell].Size = text.size();
        ++FSharedCells;
    } else if (!text.empty()) {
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
        cells[cell] = placed;
        FLiveBytes += stored;
    }
    // The last cell pointing into the shared bytes lets them go (not merely no cell pointing
    // there yet: a fill may start with texts of its own).
    if (wasShared && FSharedCells == 0)
        ForgetShared();
    CompactIfMostlyDead();
}

void TCellTexts::ShareBytes(std::string_view bytes, std::shared_ptr<const void> owner) {
    if (bytes.data() == FShared.data() && bytes.size() == FShared.size())
        return; // the same bytes, kept alive already
    // The cells still pointing into the old bytes get copies of their texts first; the old
    // bytes stay alive until then.
    const std::string_view old = FShared;
    const std::shared_ptr<const void> oldOwner = FSharedOwner;
    FShared = {};
    TCell* cells = FCells.get();
    for (size_t cell = 0; cell < FCellCount && FSharedCells > 0; ++cell)
        if (IsShared(cells[cell]))
            SetAnyText(cell, old.substr(cells[cell].Offset - SharedBase, cells[cell].Size));
    // Offsets from SharedBase on must reach every byte.
    if (bytes.size() < SharedBase) {
        FShared = bytes;
        FSharedOwner = std::move(owner);
    } else {
        ForgetShared();
    }
}

void TCellTexts::ForgetShared() {
    FShared = {};
    FSharedOwner.reset();
}

void TCellTexts::PermuteRows(size_t first, size_t columns, std::span<const uint32_t> order) {
    ++FVersion;
    TCell* const rows = FCells.get() + first * columns;
    const size_t count = order.size();
    ReserveInHugePages(FGathered, count);
    FGathered.resize(count);
    // A column at a time: the gathered cells take a column's room, not a grid's. The cells come
    // from all over the grid, so each is asked for a few rows ahead.
    constexpr size_t Ahead = 16;
    for (size_t column = 0; column < columns; ++column) {
        RunOverStretches(count, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                if (i + Ahead < end)
                    __builtin_prefetch(rows + order[i + Ahead] * columns + column);
                FGathered[i] = rows[order[i] * columns + column];
            }
        });
        RunOverStretches(count, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i)
                rows[i * columns + column] = FGathered[i];
        });
    }
}

void TCellTexts::Reserve(size_t more) {
    if (FCapacity - FUsed >= more)
        return;
    if (more >= SharedBase - FUsed)
        throw std::length_error("cell texts past the offsets a cell can hold");
    const size_t capacity = std::max({FUsed + more, 2 * FCapacity, size_t{4096}});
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
    if (dead <= FLiveBytes || dead < std::max(MinDeadBytes, FCellCount * sizeof(TCell)))
        return;
    std::unique_ptr<char, TFree> block;
    if (FLiveBytes > 0) {
        block.reset(static_cast<char*>(std::malloc(FLiveBytes)));
        if (!block)
            throw std::bad_alloc();
    }
    size_t used = 0;
    TCell* const cells = FCells.get();
    for (TCell* cellAt = cells; cellAt != cells + FCellCount; ++cellAt) {
        TCell& cell = *cellAt;
        if (cell.Size == 0 || IsShared(cell))
            continue;
        const size_t stored = StoredBytes(cell);
        std::memcpy(block.get() + used, Bytes() + cell.Offset, stored);
        cell.Offset = used;
        used += stored;
    }
    FBlock = std::move(block);
    FUsed = used;
    FCapacity = used;
}
