#pragma once
// Members that rhyme with each other, directly or through another, as one group: line ends that
// share a rhyme over a verse are one letter even where two of them stand too far apart to be
// compared.

#include <cstddef>
#include <vector>

class TRhymeGroups {
public:
    explicit TRhymeGroups(size_t members);

    void Join(size_t a, size_t b);

    // The group of each member, numbered from 0 in the order of the groups' first members; -1
    // for a member joined with none.
    std::vector<int> Numbers();

private:
    size_t Root(size_t member);

    std::vector<size_t> FParent;
    std::vector<bool> FJoined;
};
