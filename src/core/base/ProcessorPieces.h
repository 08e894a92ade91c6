#pragma once
// Work over millions of words cut into pieces, one for each processor: the window waits for
// both processors of a small machine instead of one.

#include <cstddef>
#include <functional>

// How many pieces to cut a job over `items` words or rows into: one for each processor, or just
// one where a thread would cost more than it saves.
size_t PiecesFor(size_t items);

// Runs work(0) .. work(pieces - 1) at the same time, piece 0 on the calling thread and each
// other on a thread of its own, and returns once every piece is done. An exception thrown by a
// piece comes out here, after the other pieces have finished.
void RunPieces(size_t pieces, const std::function<void(size_t piece)>& work);

// Where piece `piece` of `pieces` starts when `count` items are cut into stretches of about
// equal size (piece `pieces` starts at `count`).
inline size_t StretchStart(size_t count, size_t pieces, size_t piece) {
    return count * piece / pieces;
}

// work(begin, end) over items 0 .. count - 1 cut into a stretch for each piece PiecesFor gives,
// the stretches at the same time (see RunPieces).
template <class TWork>
void RunOverStretches(size_t count, TWork&& work) {
    const size_t pieces = PiecesFor(count);
    RunPieces(pieces, [&](size_t piece) {
        work(StretchStart(count, pieces, piece), StretchStart(count, pieces, piece + 1));
    });
}
