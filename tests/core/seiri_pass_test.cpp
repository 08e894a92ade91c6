#include "words/TSeiriPass.h"
#include "words/TRandom.h"

#include <gtest/gtest.h>

#include <functional>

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
    std::vector<std::vector<std::string>> Seen; // the names after each word taken
};

// What another command does while the pass waits between two words.
using TBetweenSteps = std::function<void(TTangoList&)>;

TPassOutcome RunPass(TTangoList list, const TBetweenSteps& between = {}) {
    TPassOutcome outcome;
    {
        TSeiriPass pass(list);
        while (pass.Step()) {
            outcome.Progress.push_back(pass.Remaining());
            outcome.Seen.push_back(list.Names().ToStrings()); // what another command would see
            if (between)
                between(list);
        }
    }
    outcome.Names = list.Names().ToStrings();
    outcome.Kanas = list.Kanas().ToStrings();
    return outcome;
}

// The pass as it reads when written plainly: compare every later word with the one taken.
TPassOutcome RunQuadraticPass(TTangoList list, const TBetweenSteps& between = {}) {
    TPassOutcome outcome;
    const int total = list.Count();
    int removed = 0;
    for (int i = 0; i < list.Count();) {
        const std::string a(list.Names()[i]);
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
        outcome.Seen.push_back(list.Names().ToStrings());
        if (between)
            between(list);
    }
    outcome.Names = list.Names().ToStrings();
    outcome.Kanas = list.Kanas().ToStrings();
    return outcome;
}

// What another command may do while the pass waits between two words.
void Interfere(TTangoList& list, TRandom& random) {
    const std::string name(1, static_cast<char>('a' + random.Random(4)));
    switch (random.Random(6)) {
    case 0: // a word registered
        list.Add(name, "new", "");
        break;
    case 1: // a word overwritten on the Input tab
        if (list.Count() > 0)
            list.Put(random.Random(list.Count()), name, "put", "");
        break;
    case 2: // a word deleted on the Input tab
        if (list.Count() > 0)
            list.Delete(random.Random(list.Count()));
        break;
    case 3: // another file opened
        list.Clear();
        for (int k = random.Random(6); k > 0; --k)
            list.Add(std::string(1, static_cast<char>('a' + random.Random(4))), "open", "");
        break;
    default: // nothing, or only a look at the list
        break;
    }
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
    EXPECT_EQ(list.Names().ToStrings(), (std::vector<std::string>{"A", "B", "C", "B"}));
}

TEST(SeiriPass, OthersSeeTheListAsThePlainPassLeavesItWhileItWaits) {
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> names(TRandom(round).Random(12));
        TRandom fill(1000 + round);
        for (std::string& name : names)
            name = std::string(1, static_cast<char>('a' + fill.Random(4)));
        TRandom plainRandom(round), fastRandom(round);
        TPassOutcome plain = RunQuadraticPass(
            ListOf(names), [&](TTangoList& list) { Interfere(list, plainRandom); });
        TPassOutcome fast =
            RunPass(ListOf(names), [&](TTangoList& list) { Interfere(list, fastRandom); });
        ASSERT_EQ(fast.Seen, plain.Seen) << "round " << round;
        ASSERT_EQ(fast.Progress, plain.Progress) << "round " << round;
        ASSERT_EQ(fast.Names, plain.Names) << "round " << round;
        ASSERT_EQ(fast.Kanas, plain.Kanas) << "round " << round;
    }
}

TEST(SeiriPass, RemovalsStayUndoneUntilSomeoneLooks) {
    TTangoList list = ListOf({"A", "A", "B", "B", "C"});
    const unsigned long long before = list.Version();
    TSeiriPass pass(list);
    ASSERT_TRUE(pass.Step());
    ASSERT_TRUE(pass.Step());
    EXPECT_EQ(list.Version(), before); // nothing shifted yet
    EXPECT_EQ(list.Count(), 3);        // the first look carries the removals out
    EXPECT_NE(list.Version(), before);
    EXPECT_TRUE(pass.Step());
    EXPECT_FALSE(pass.Step());
    EXPECT_EQ(list.Names().ToStrings(), (std::vector<std::string>{"A", "B", "C"}));
}
