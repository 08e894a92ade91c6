#include "core/search/TRhymeSoundStrings.h"

#include "core/base/ProcessorPieces.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

const TRhymeSoundStrings& TRhymeSoundStrings::Of(const TTangoList& list) {
    static unsigned long long keptVersion = 0; // no list state has this value
    static std::unique_ptr<TRhymeSoundStrings> kept;
    // Reading the column first carries out removals still pending, which changes the version.
    const TTangoList::TColumn readings = list.Kanas();
    if (!kept || keptVersion != list.Version()) {
        kept.reset(); // the old sounds go before the new ones are made
        kept = std::make_unique<TRhymeSoundStrings>(readings);
        keptVersion = list.Version();
    }
    return *kept;
}

TRhymeSoundStrings::TRhymeSoundStrings(const TTangoList::TColumn& readings) {
    const size_t count = readings.size();
    ReserveInHugePages(FEnds, count);
    FEnds.resize(count);
    // Each piece gathers its sounds on its own, its ends counted from its first sound, and the
    // later pieces' sounds are then moved behind the first's. A sound starts with a kana of a
    // byte or two, so room for a sound per byte of the readings is room enough: no piece grows
    // its sounds step by step, and the first has room for all.
    const size_t pieces = PiecesFor(count);
    std::vector<size_t> pieceBytes(pieces, 0);
    for (size_t piece = 0; piece < pieces; ++piece)
        for (size_t i = StretchStart(count, pieces, piece);
             i < StretchStart(count, pieces, piece + 1); ++i)
            pieceBytes[piece] += readings[i].size();
    size_t allBytes = 0;
    for (size_t bytes : pieceBytes)
        allBytes += bytes;
    std::vector<TFreshVector<TRhymeSound>> pieceSounds(pieces);
    RunPieces(pieces, [&](size_t piece) {
        TFreshVector<TRhymeSound>& gathered = pieceSounds[piece];
        ReserveInHugePages(gathered, piece == 0 ? allBytes : pieceBytes[piece]);
        TRhymeSounds sounds; // one reading's, its memory kept from reading to reading
        for (size_t i = StretchStart(count, pieces, piece);
             i < StretchStart(count, pieces, piece + 1); ++i) {
            RhymeSoundsOf(readings[i], sounds);
            gathered.insert(gathered.end(), sounds.Sounds.begin(), sounds.Sounds.end());
            FEnds[i] = static_cast<uint32_t>(gathered.size());
        }
    });
    size_t total = 0;
    for (const TFreshVector<TRhymeSound>& gathered : pieceSounds)
        total += gathered.size();
    if (total > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the readings are too long to search by their rhymes");
    FSounds = std::move(pieceSounds.front());
    for (size_t piece = 1; piece < pieces; ++piece) {
        const auto before = static_cast<uint32_t>(FSounds.size());
        FSounds.insert(FSounds.end(), pieceSounds[piece].begin(), pieceSounds[piece].end());
        pieceSounds[piece] = {};
        for (size_t i = StretchStart(count, pieces, piece);
             i < StretchStart(count, pieces, piece + 1); ++i)
            FEnds[i] += before;
    }
}
