#include "core/search/TRhymeRanking.h"

#include "core/search/TSearchTexts.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <numeric>
#include <utility>

namespace {

// Sorts rhymes (a rank above a place, pushed in the places' order) by rank, keeping the order of
// equal ranks: a byte of the rank at a time, skipping the bytes all ranks share, so tens of
// thousands of rhymes take a few passes instead of a comparison sort's mispredicted branches.
void SortByRank(std::vector<uint64_t>& rhymes) {
    std::vector<uint64_t> sorted(rhymes.size());
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<size_t, 257> starts{};
        for (const uint64_t rhyme : rhymes)
            ++starts[((rhyme >> shift) & 0xFF) + 1];
        if (std::find(starts.begin(), starts.end(), rhymes.size()) != starts.end())
            continue;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const uint64_t rhyme : rhymes)
            sorted[starts[(rhyme >> shift) & 0xFF]++] = rhyme;
        rhymes.swap(sorted);
    }
}

} // namespace

TRhymeRanking::TRhymeRanking(const TSearchQuery& query)
    : FKey(RhymeSoundsOf(query.Text)),
      FLastVowel(FKey.Sounds.empty() ? 0 : FKey.Sounds.back().Vowel), FTyped(query.Typed),
      FReading(ToHalfWidthKana(query.Text)) {}

bool TRhymeRanking::ReadsAsText(std::string_view reading) const {
    // Dictionaries hold half-width readings; a notebook's may be in any kana.
    if (reading == FReading)
        return true;
    const bool twoByte = std::any_of(reading.begin(), reading.end(), [](char byte) {
        return IsSjisLeadByte(static_cast<unsigned char>(byte));
    });
    return twoByte && ToHalfWidthKana(reading) == FReading;
}

void TRhymeRanking::Append(TRhymeRanking&& later, int firstIndex) {
    if (FFound.empty() && firstIndex == 0) {
        FFound = std::move(later.FFound);
        FTexts = std::move(later.FTexts);
        return;
    }
    const size_t textShift = FTexts.size();
    FTexts += later.FTexts;
    FFound.reserve(FFound.size() + later.FFound.size());
    for (const TRhyme& rhyme : later.FFound)
        FFound.push_back(
            {firstIndex + rhyme.Index, rhyme.Group, rhyme.Rank, textShift + rhyme.TextEnd});
}

TFindLines TRhymeRanking::Lines(TFindLines lines) && {
    const TSearchTexts& texts = TSearchTexts::Shared();
    // Each rhyme as its rank above its place in FFound: sorted as plain integers, equal ranks
    // keep the words' order.
    std::vector<uint64_t> ranked;
    ranked.reserve(FFound.size());
    for (size_t place = 0; place < FFound.size(); ++place)
        ranked.push_back(uint64_t{FFound[place].Rank} << 32 | place);
    SortByRank(ranked);

    if (FFound.empty()) {
        lines.Add(texts.None);
        return lines;
    }
    const auto lineTexts = std::make_shared<const std::string>(std::move(FTexts));
    lines.Keep(lineTexts);
    // The homophones, then a group for each count of agreeing vowel sounds, under its header.
    TFoundWords group;
    int groupOf = FFound[static_cast<uint32_t>(ranked.front())].Group;
    const auto addGroup = [&] {
        const std::string header = groupOf == HomophoneGroup
                                       ? texts.RhymeHomophones
                                       : "---- " + std::to_string(groupOf) + texts.RhymeVowels +
                                             " ----";
        lines.AddGroupPointingInto(header, std::move(group), texts.None);
        group.clear();
    };
    for (const uint64_t rank : ranked) {
        const size_t place = static_cast<uint32_t>(rank);
        const TRhyme& rhyme = FFound[place];
        if (rhyme.Group != groupOf) {
            addGroup();
            groupOf = rhyme.Group;
        }
        const size_t textBegin = place == 0 ? 0 : FFound[place - 1].TextEnd;
        group.push_back(
            {rhyme.Index, std::string_view(*lineTexts).substr(textBegin, rhyme.TextEnd - textBegin)});
    }
    addGroup();
    return lines;
}
