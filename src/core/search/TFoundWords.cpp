#include "core/search/TFoundWords.h"

#include <algorithm>
#include <utility>

namespace {

// Words in a group's first block, and in its largest: a few found words take a few kilobytes,
// two million take thirty blocks.
constexpr size_t FirstBlockWords = 1024;
constexpr size_t LargestBlockWords = 64 * 1024;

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
        other.FBlocks.clear();
    }
    return *this;
}

void TFoundWords::StartBlock(const char* base) {
    TBlock block;
    block.Capacity = std::clamp(size(), FirstBlockWords, LargestBlockWords);
    // Not value-initialised: the kernel's fresh pages are zeroed once, not twice.
    block.Entries.reset(new TEntry[block.Capacity]);
    block.Base = base;
    AddBlock(std::move(block));
    FFree = FLast->Entries.get();
    FBlockEnd = FFree + FLast->Capacity;
    FBase = base;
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
