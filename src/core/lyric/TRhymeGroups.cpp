#include "core/lyric/TRhymeGroups.h"

#include <numeric>

TRhymeGroups::TRhymeGroups(size_t members) : FParent(members), FJoined(members, false) {
    std::iota(FParent.begin(), FParent.end(), size_t{0});
}

size_t TRhymeGroups::Root(size_t member) {
    while (FParent[member] != member) {
        FParent[member] = FParent[FParent[member]]; // halves the path for the next look
        member = FParent[member];
    }
    return member;
}

void TRhymeGroups::Join(size_t a, size_t b) {
    FJoined[a] = FJoined[b] = true;
    const size_t rootA = Root(a), rootB = Root(b);
    // The earlier member stays the root, so a group is named by its first member.
    if (rootA < rootB)
        FParent[rootB] = rootA;
    else
        FParent[rootA] = rootB;
}

std::vector<int> TRhymeGroups::Numbers() {
    std::vector<int> numbers(FParent.size(), -1);
    int next = 0;
    for (size_t member = 0; member < FParent.size(); ++member) {
        if (!FJoined[member])
            continue;
        const size_t root = Root(member);
        // The root comes first in its group, so it is numbered before any other member.
        if (numbers[root] < 0)
            numbers[root] = next++;
        numbers[member] = numbers[root];
    }
    return numbers;
}
