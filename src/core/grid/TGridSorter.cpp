#include "core/grid/TGridSorter.h"

#include "core/base/FewBytesCopy.h"
#include "core/base/FreshMemory.h"
#include "core/base/ProcessorPieces.h"
#include "core/grid/GridSortOrder.h"
#include "core/grid/QuickSortRows.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <stdexcept>

namespace {

// Key bytes a prefix holds; a twelfth byte holds the key's length up to PrefixBytes + 1.
constexpr size_t PrefixBytes = 11;
constexpr unsigned LongKey = PrefixBytes + 1;
// Rows ahead whose texts are asked for while one is read: the waits for memory overlap.
constexpr size_t Ahead = 32;
// The same for the rows of a run of long keys, which are read in sorted order.
constexpr size_t RunAhead = 8;

// Whether any of the eight bytes is a-z (bytes of 0x80 and up never count).
bool HasLowerAscii(uint64_t bytes) {
    constexpr uint64_t ones = ~uint64_t{0} / 255;
    const uint64_t low7 = bytes & ones * 127;
    return ((ones * (127 + 'z' + 1) - low7) & ~bytes & (low7 + ones * (127 - ('a' - 1))) &
            ones * 128) != 0;
}

unsigned __int128 PrefixOf(std::string_view text, uint32_t row) {
    // The first bytes, zeros past a shorter text.
    unsigned char bytes[16] = {};
    CopyFewBytes(reinterpret_cast<char*>(bytes), text.data(), std::min(text.size(), PrefixBytes));
    uint64_t high = 0;
    uint64_t low = 0;
    std::memcpy(&high, bytes, 8);
    std::memcpy(&low, bytes + 8, 8);
    // A key with a letter to raise, or a second byte that only looks like one, is walked a
    // character at a time.
    if (HasLowerAscii(high) || HasLowerAscii(low)) {
        RaiseKeyLetters(text, bytes, std::min(text.size(), PrefixBytes));
        std::memcpy(&high, bytes, 8);
        std::memcpy(&low, bytes + 8, 8);
    }
    // The bytes as one big-endian number, the first one highest; then the length.
    unsigned __int128 prefix =
        static_cast<unsigned __int128>(__builtin_bswap64(high)) << 64 | __builtin_bswap64(low);
    prefix = prefix >> (8 * (16 - PrefixBytes)) << 8 | std::min<size_t>(text.size(), LongKey);
    return prefix << 32 | row;
}

uint32_t RowOf(unsigned __int128 prefixRow) { return static_cast<uint32_t>(prefixRow); }
unsigned __int128 KeyPartOf(unsigned __int128 prefixRow) { return prefixRow >> 32; }
bool IsLong(unsigned __int128 prefixRow) {
    return static_cast<unsigned char>(prefixRow >> 32) == LongKey;
}

// work(r) for every r below `rows`, in a stretch of rows for each processor.
template <class TWork>
void ForEveryRow(size_t rows, TWork&& work) {
    RunOverStretches(rows, [&](size_t begin, size_t end) {
        for (size_t r = begin; r < end; ++r)
            work(r);
    });
}

} // namespace

void TGridSorter::SortRows(const TCellTexts& cells, size_t columns, size_t column, size_t first,
                           std::span<uint32_t> rows, bool ascending) {
    const size_t count = rows.size();
    if (cells.Size() / std::max<size_t>(columns, 1) > UINT32_MAX)
        throw std::length_error("more grid rows than a sort can number");
    if (cells.Version() != FKnownVersion || first != FKnownFirst || count != FKnownCount ||
        columns != FKnownRanks.size()) {
        FKnownRanks.assign(columns, {});
        FKnownVersion = cells.Version();
        FKnownFirst = first;
        FKnownCount = count;
    }
    TFreshVector<uint32_t>& ranks = FKnownRanks[column];
    if (ranks.empty())
        RankKeys(cells, columns, column, rows, ranks);
    // The ranked rows, rank << 32 | row, take the memory the keys' first bytes took.
    if (FByPrefix.size() < (count + 1) / 2) {
        ReserveInHugePages(FByPrefix, (count + 1) / 2);
        FByPrefix.resize((count + 1) / 2);
    }
    uint64_t* const ranked = reinterpret_cast<uint64_t*>(FByPrefix.data());
    ForEveryRow(count, [&](size_t i) { ranked[i] = uint64_t{ranks[rows[i]]} << 32 | rows[i]; });
    QuickSortRowsOnProcessors(ranked, count,
                              [](uint64_t a, uint64_t b) { return (a >> 32) < (b >> 32); });
    ForEveryRow(count, [&](size_t i) {
        rows[i] = static_cast<uint32_t>(ranked[ascending ? i : count - 1 - i]);
    });
}

void TGridSorter::RankKeys(const TCellTexts& cells, size_t columns, size_t column,
                           std::span<const uint32_t> rows, TFreshVector<uint32_t>& ranks) {
    const size_t count = rows.size();
    const size_t gridRows = cells.Size() / columns;
    ReserveInHugePages(ranks, gridRows);
    ranks.resize(gridRows);
    ReserveInHugePages(FByPrefix, count);
    FByPrefix.resize(count);
    ReadPrefixes(cells, columns, column, rows);
    // Rows too take part in the comparison: no two numbers are equal then, which the quicksort
    // partitions better, and runs of equal prefixes still lie together.
    QuickSortRowsOnProcessors(FByPrefix.data(), count,
                              [](unsigned __int128 a, unsigned __int128 b) { return a < b; });
    // Each piece ranks whole runs of equal prefixes: its stretch starts where a run does.
    const size_t pieces = PiecesFor(count);
    std::vector<size_t> starts(pieces + 1, count);
    for (size_t piece = 0; piece < pieces; ++piece) {
        size_t start = StretchStart(count, pieces, piece);
        while (start > 0 && start < count &&
               KeyPartOf(FByPrefix[start - 1]) == KeyPartOf(FByPrefix[start]))
            ++start;
        starts[piece] = std::max(start, piece > 0 ? starts[piece - 1] : 0);
    }
    RunPieces(pieces, [&](size_t piece) {
        RankPiece(cells, columns, column, starts[piece], starts[piece + 1], ranks);
    });
}

void TGridSorter::ReadPrefixes(const TCellTexts& cells, size_t columns, size_t column,
                               std::span<const uint32_t> rows) {
    const auto cellOf = [&](size_t i) { return rows[i] * columns + column; };
    RunOverStretches(rows.size(), [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            // Once sorted by another column the rows lie anywhere: their cells and then their
            // texts are asked for ahead.
            if (i + 2 * Ahead < end)
                cells.Prefetch(cellOf(i + 2 * Ahead));
            if (i + Ahead < end)
                __builtin_prefetch(cells[cellOf(i + Ahead)].data());
            FByPrefix[i] = PrefixOf(cells[cellOf(i)], rows[i]);
        }
    });
}

void TGridSorter::RankPiece(const TCellTexts& cells, size_t columns, size_t column, size_t begin,
                            size_t end, TFreshVector<uint32_t>& ranks) {
    // The rests of the keys of one run of long ones, each worked out once: a comparison then
    // reads neither the grid's cells nor a text all over memory again.
    struct TRest {
        std::string_view Bytes;
        uint32_t Row;
    };
    std::vector<TRest> rests;
    std::deque<std::string> foldedKeys;
    const auto restLess = [](const TRest& a, const TRest& b) { return a.Bytes < b.Bytes; };
    size_t start = begin;
    while (start < end) {
        size_t stop = start + 1;
        while (stop < end && KeyPartOf(FByPrefix[stop]) == KeyPartOf(FByPrefix[start]))
            ++stop;
        if (stop - start == 1 || !IsLong(FByPrefix[start])) {
            // Keys no longer than the prefix that agree in it are equal.
            for (size_t k = start; k < stop; ++k)
                ranks[RowOf(FByPrefix[k])] = static_cast<uint32_t>(start);
        } else {
            // Longer keys are told apart by the rest of their bytes.
            rests.clear();
            foldedKeys.clear();
            const auto cellOf = [&](size_t k) { return RowOf(FByPrefix[k]) * columns + column; };
            for (size_t k = start; k < stop; ++k) {
                // The rows lie anywhere: their cells and then their texts are asked for ahead.
                if (k + 2 * RunAhead < stop)
                    cells.Prefetch(cellOf(k + 2 * RunAhead));
                if (k + RunAhead < stop)
                    __builtin_prefetch(cells[cellOf(k + RunAhead)].data());
                const std::string_view text = cells[cellOf(k)];
                rests.push_back({SortKeyRest(text, PrefixBytes, foldedKeys), RowOf(FByPrefix[k])});
            }
            std::sort(rests.begin(), rests.end(), restLess);
            size_t rank = start;
            for (size_t k = 0; k < rests.size(); ++k) {
                if (k > 0 && restLess(rests[k - 1], rests[k]))
                    rank = start + k;
                ranks[rests[k].Row] = static_cast<uint32_t>(rank);
            }
        }
        start = stop;
    }
}
