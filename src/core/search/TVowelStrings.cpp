#include "core/search/TVowelStrings.h"

#include "core/base/ProcessorPieces.h"
#include "core/search/KanaToVowels.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Lists whose vowel strings are kept at once.
constexpr size_t KeptLists = 3;

} // namespace

const TVowelStrings& TVowelStrings::Of(const TTangoList& list) {
    struct TKept {
        const TTangoList* List;
        unsigned long long Version;
        std::unique_ptr<TVowelStrings> Strings;
    };
    static std::vector<TKept> kept; // the list asked for last at the end
    // Reading the column first carries out removals still pending, which changes the version.
    const TTangoList::TColumn readings = list.Kanas();
    auto same = std::find_if(kept.begin(), kept.end(),
                             [&](const TKept& k) { return k.List == &list; });
    if (same != kept.end() && same->Version == list.Version()) {
        std::rotate(same, same + 1, kept.end());
        return *kept.back().Strings;
    }
    // The old letters go before the new ones are made. A version belongs to one list state, so
    // a list made where another one was is never taken for it.
    if (same != kept.end())
        kept.erase(same);
    if (kept.size() == KeptLists)
        kept.erase(kept.begin());
    auto strings = std::make_unique<TVowelStrings>(readings);
    kept.push_back({&list, list.Version(), std::move(strings)});
    return *kept.back().Strings;
}

TVowelStrings::TVowelStrings(const TTangoList::TColumn& readings) : FCount(readings.size()) {
    const size_t pieces = PiecesFor(FCount);
    // Each piece writes from where the bytes of the readings before it end: never more letters
    // than bytes, so the pieces cannot overlap.
    std::vector<size_t> pieceBegin(pieces + 1), pieceInto(pieces + 1, 0);
    for (size_t piece = 0; piece <= pieces; ++piece)
        pieceBegin[piece] = StretchStart(FCount, pieces, piece);
    for (size_t piece = 0; piece < pieces; ++piece) {
        size_t bytes = 0;
        for (size_t i = pieceBegin[piece]; i < pieceBegin[piece + 1]; ++i)
            bytes += readings[i].size();
        pieceInto[piece + 1] = pieceInto[piece] + bytes;
    }
    if (pieceInto[pieces] > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the readings are too long to search by their vowels");
    // Left uninitialised, as only written letters and ends are read.
    FLetters.reset(new char[pieceInto[pieces]]);
    FEnds.reset(new uint32_t[FCount]);
    RunPieces(pieces, [&](size_t piece) {
        TranscribePiece(readings, pieceBegin[piece], pieceBegin[piece + 1], pieceInto[piece]);
    });
    // The pieces' letters close up behind the first piece's.
    for (size_t piece = 1; piece < pieces; ++piece) {
        const size_t begin = pieceBegin[piece];
        const size_t end = pieceBegin[piece + 1];
        if (begin == end)
            continue;
        const uint32_t from = static_cast<uint32_t>(pieceInto[piece]);
        const uint32_t to = begin == 0 ? 0 : FEnds[begin - 1];
        std::memmove(FLetters.get() + to, FLetters.get() + from, FEnds[end - 1] - from);
        for (size_t i = begin; i < end; ++i)
            FEnds[i] -= from - to;
    }
}

void TVowelStrings::TranscribePiece(const TTangoList::TColumn& readings, size_t begin,
                                    size_t end, size_t into) {
    char* const letters = FLetters.get();
    char* out = letters + into;
    for (size_t i = begin; i < end; ++i) {
        out = WriteVowels(readings[i], out);
        FEnds[i] = static_cast<uint32_t>(out - letters);
    }
}
