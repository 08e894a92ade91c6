#include "words/TSeiriPass.h"
#include "words/TRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TTangoList ListOf(const std::vector<std::string>& names) {
    TTangoList list;
    for (size_t i = 0; i < names.size(); ++i)
        list.Add(names[i], "k" + std::to_string(i), "");
    return list;
}

struct TPassOutcome {
    std::vector<std::string> Names;
    std::vector<std::string> Kanas;
    std::vector<int> Progress;
};

TPassOutcome RunPass(TTangoList list) {
    TPassOutcome outcome;
    TSeiriPass pass(list);
    while (pass.Step())
        outcome.Progress.push_back(pass.Remaining());
    pass.Settle();
    outcome.Names = list.Names();
    outcome.Kanas = list.Kanas();
    return outcome;
}

// The pass as it reads when written plainly: compare every later word with the one taken.
TPassOutcome RunQuadraticPass(TTangoList list) {
    TPassOutcome outcome;
    const int total = list.Count();
    int removed = 0;
    for (int i = 0; i < list.Count();) {
        const std::string a = list.Names()[i];
        for (int j = i + 1; j < list.Count();) {
            if (list.Names()[j] == a) {
                list.Delete(j);
                ++removed;
            } else {
                ++j;
            }
        }
        ++i;
        outcome.Progress.push_back(total - i - removed);
    }
    outcome.Names = list.Names();
    outcome.Kanas = list.Kanas();
    return outcome;
}

} // namespace

TEST(SeiriPass, KeepsTheFirstOfEachNameAndCountsDown) {
    struct {
        std::vector<std::string> names;
        std::vector<std::string> kept;
        std::vector<int> progress;
    } cases[] = {
        {{"A", "B", "A", "C", "B"}, {"A", "B", "C"}, {3, 1, 0}},
        {{"A", "B", "C"}, {"A", "B", "C"}, {2, 1, 0}},
        {{"Apple", "apple"}, {"Apple", "apple"}, {1, 0}}, // byte for byte: case matters
        {{"A", "A", "A"}, {"A"}, {0}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        TPassOutcome outcome = RunPass(ListOf(c.names));
        EXPECT_EQ(outcome.Names, c.kept);
        EXPECT_EQ(outcome.Progress, c.progress);
    }
}

TEST(SeiriPass, AgreesWithThePlainPassOnRandomLists) {
    TRandom random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> names(random.Random(30));
        for (std::string& name : names)
            name = std::string(1, static_cast<char>('a' + random.Random(6)));
        TPassOutcome fast = RunPass(ListOf(names));
        TPassOutcome plain = RunQuadraticPass(ListOf(names));
        ASSERT_EQ(fast.Names, plain.Names) << "round " << round;
        ASSERT_EQ(fast.Kanas, plain.Kanas) << "round " << round; // the first word of a name stays
        ASSERT_EQ(fast.Progress, plain.Progress) << "round " << round;
    }
}

TEST(SeiriPass, CancelKeepsTheRemovalsDecidedSoFar) {
    TTangoList list = ListOf({"A", "B", "A", "C", "B"});
    TSeiriPass pass(list);
    ASSERT_TRUE(pass.Step()); // takes A: the second A goes
    pass.Settle();
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"A", "B", "C", "B"}));
}

TEST(SeiriPass, CopesWithChangesMadeWhileItWaits) {
    // Between steps other commands run: they may delete, add or overwrite words.
    TTangoList list = ListOf({"A", "B", "A", "C", "B", "D"});
    TSeiriPass pass(list);
    ASSERT_TRUE(pass.Step()); // A taken
    list.Delete(5);           // D deleted by the Input tab
    list.Add("C", "new", ""); // a word registered
    ASSERT_TRUE(pass.Step()); // B taken
    list.Clear();             // New: the list is emptied under the pass
    EXPECT_FALSE(pass.Step());
    pass.Settle();
    EXPECT_EQ(list.Count(), 0);

    TTangoList shrinking = ListOf({"A", "A", "B", "C"});
    TSeiriPass second(shrinking);
    ASSERT_TRUE(second.Step());
    shrinking.Delete(0); // the kept A is deleted by hand
    while (second.Step()) {
    }
    second.Settle();
    // Only repeats of taken names ever go; every name is left once.
    EXPECT_EQ(shrinking.Names(), (std::vector<std::string>{"A", "B", "C"}));
}
