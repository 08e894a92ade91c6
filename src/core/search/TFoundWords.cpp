#include "core/search/TFoundWords.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// Words in a group's first block, and in its largest: each block has room for twice the words
// of the one before, so a few found words take a few hundred bytes, two million forty blocks,
// and names that lie every which way, each a block of its own, take a small block each.
constexpr size_t FirstBlockWords = 64;
constexpr size_t LargestBlockWords = 64 * 1024;
// Bits of a kept name for its size, at least: names of up to 255 bytes at up to 16 MiB from the
// block's first, which is further than the names of a block's words lie apart in a word file.
constexpr unsigned LeastSizeBits = 8;

} // namespace

TFoundWords::TFoundWords(const TFoundWords& other) : TFoundWords(other.begin(), other.end()) {}

TFoundWords& TFoundWords::operator=(const TFoundWords& other) {
    if (this != &other)
        *this = TFoundWords(other);
    return *this;
}

TFoundWords::TFoundWords(TFoundWords&& other) noexcept { *this = std::move(other); }

TFoundWords& TFoundWords::operator=(TFoundWords&& other) noexcept {
    if (this != &other) {
        FBlocks = std::move(other.FBlocks);
        FLast = std::exchange(other.FLast, nullptr);
        FFree = std::exchange(other.FFree, nullptr);
        FBlockEnd = std::exchange(other.FBlockEnd, nullptr);
        FBase = std::exchange(other.FBase, nullptr);
        FSizeBits = std::exchange(other.FSizeBits, 0);
        FMaxOffset = std::exchange(other.FMaxOffset, 0);
        FMaxSize = std::exchange(other.FMaxSize, 0);
        other.FBlocks.clear();
    }
    return *this;
}

void TFoundWords::StartBlock(const TFoundWord& first) {
    TBlock block;
    block.Capacity =
        std::clamp(FLast ? 2 * FLast->Size : 0, FirstBlockWords, LargestBlockWords);
    // Not value-initialised: the kernel's fresh pages are zeroed once, not twice.
    block.Entries.reset(new TEntry[block.Capacity]);
    block.Base = first.NameData;
    block.SizeBits = std::max(LeastSizeBits, static_cast<unsigned>(std::bit_width(first.NameSize)));
    AddBlock(std::move(block));
    FFree = FLast->Entries.get();
    FBlockEnd = FFree + FLast->Capacity;
    FBase = FLast->Base;
    FSizeBits = FLast->SizeBits;
    FMaxOffset = (uint64_t{1} << (32 - FSizeBits)) - 1;
    FMaxSize = (uint64_t{1} << FSizeBits) - 1;
}

void TFoundWords::AddBlock(TBlock block) {
    block.First = size();
    FBlocks.push_back(std::move(block));
    FLast = &FBlocks.back();
}

void TFoundWords::Append(TFoundWords&& later, int firstIndex) {
    for (TBlock& block : later.FBlocks) {
        block.IndexShift += firstIndex;
        AddBlock(std::move(block));
    }
    later = TFoundWords();
    // The last block may count its indexes from elsewhere: the next word starts a block.
    FFree = FBlockEnd = nullptr;
}

TFoundWord TFoundWords::operator[](size_t at) const {
    return *At(at);
}

TFoundWords::iterator TFoundWords::At(size_t at) const {
    if (at >= size())
        return end();
    const auto after = std::upper_bound(FBlocks.begin(), FBlocks.end(), at,
                                        [](size_t a, const TBlock& block) { return a < block.First; });
    const auto block = std::prev(after);
    return {this, static_cast<size_t>(block - FBlocks.begin()), at - block->First};
}

TFoundWords::iterator TFoundWords::iterator::operator+(difference_type count) const {
    if (FBlock == FWords->FBlocks.size())
        return *this;
    return FWords->At(FWords->FBlocks[FBlock].First + FPlace + static_cast<size_t>(count));
}
