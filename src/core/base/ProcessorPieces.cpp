/*
 * Spreads one job over several threads with std::async, the calling thread taking a share itself.
 */
#include "core/base/ProcessorPieces.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

size_t PiecesFor(size_t items) {
    // Below this many items one processor is done before a thread would have started.
    constexpr size_t FewItems = size_t{1} << 15;
    // hardware_concurrency() may return 0 when the count is unknown; one piece is then used.
    return items < FewItems ? 1 : std::max(1u, std::thread::hardware_concurrency());
}

void RunPieces(size_t pieces, const std::function<void(size_t piece)>& work) {
    std::vector<std::future<void>> others;
    others.reserve(pieces > 0 ? pieces - 1 : 0);
    for (size_t piece = 1; piece < pieces; ++piece)
        others.push_back(std::async(std::launch::async, work, piece));
    std::exception_ptr failure;
    try {
        if (pieces > 0)
            work(0);
    } catch (...) {
        // Held back until the other pieces are done, as they may still be using the caller's data.
        failure = std::current_exception();
    }
    for (std::future<void>& other : others) {
        try {
            other.get();
        } catch (...) {
            // Later failures are dropped: the lowest-numbered failing piece decides what is
            // thrown.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}
