#pragma once
// How TTangoList packs a word: where its three fields lie and how long they are. Only the list
// and its column views read these records; everyone else asks the list for fields.

#include <cstddef>
#include <cstdint>
#include <string_view>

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
