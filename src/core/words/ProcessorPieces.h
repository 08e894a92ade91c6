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
