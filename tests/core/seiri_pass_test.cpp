#include "core/base/TRandom.h"
#include "core/words/TSeiriPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

// What another command sees of the names: all of them, or for a big list its size and a few.
std::vector<std::string> Look(const TTangoList& list) {
    const int count = list.Count();
    if (count <= 5000)
        return list.Names().ToStrings();
    return {std::to_string(count), std::string(list.Names()[0]),
            std::string(list.Names()[count / 2]), std::string(list.Names()[count - 1])};
}

// What another command does while the pass waits between two words.
using TBetweenSteps = std::function<void(TTangoList&)>;

// Another command comes to the list the way the window lets it: through the notebook, which
// settles the waiting pass first.
std::vector<std::string> LookBetweenSteps(TSeiriPass& pass, TTangoList& list,
                                          const TBetweenSteps& between) {
    pass.Settle();
    std::vector<std::string> seen = Look(list);
    if (between)
        between(list);
    return seen;
}

// The words taken when the pass let others in; null: after every word.
using TYieldPoints = const std::vector<int>*;

bool YieldsAfter(TYieldPoints points, int taken) {
    return !points || std::binary_search(points->begin(), points->end(), taken);
}

TPassOutcome RunPass(TTangoList list, const TBetweenSteps& between = {},
                     TYieldPoints points = nullptr) {
    TPassOutcome outcome;
    {
        TSeiriPass pass(list);
        while (pass.Step()) {
            if (!YieldsAfter(points, pass.Taken()))
                continue;
            outcome.Progress.push_back(pass.Remaining());
            outcome.Seen.push_back(LookBetweenSteps(pass, list, between));
        }
    }
    outcome.Names = list.Names().ToStrings();
    outcome.Kanas = list.Kanas().ToStrings();
    return outcome;
}

// The pass as the window runs it: a slice of time at a time, others let in after each slice.
// `points` receives the words taken at each of those moments.
TPassOutcome RunSlicedPass(TTangoList list, std::chrono::steady_clock::duration slice,
                           std::vector<int>& points, const TBetweenSteps& between = {}) {
    TPassOutcome outcome;
    {
        TSeiriPass pass(list);
        while (pass.StepFor(slice)) {
            points.push_back(pass.Taken());
            outcome.Progress.push_back(pass.Remaining());
            outcome.Seen.push_back(LookBetweenSteps(pass, list, between));
        }
    }
    outcome.Names = list.Names().ToStrings();
    outcome.Kanas = list.Kanas().ToStrings();
    return outcome;
}

// The pass as it reads when written plainly: compare every later word with the one taken.
TPassOutcome RunQuadraticPass(TTangoList list, const TBetweenSteps& between = {},
                              TYieldPoints points = nullptr) {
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
        if (!YieldsAfter(points, i))
            continue;
        outcome.Progress.push_back(total - i - removed);
        outcome.Seen.push_back(Look(list));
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

TEST(SeiriPass, RemovalsStayUndoneUntilSettled) {
    TTangoList list = ListOf({"A", "A", "B", "B", "C"});
    const unsigned long long before = list.Version();
    TSeiriPass pass(list);
    ASSERT_TRUE(pass.Step());
    ASSERT_TRUE(pass.Step());
    EXPECT_EQ(list.Version(), before); // nothing shifted yet
    EXPECT_EQ(list.Count(), 5);
    pass.Settle(); // carries the removals out at once
    EXPECT_EQ(list.Count(), 3);
    EXPECT_NE(list.Version(), before);
    const unsigned long long settled = list.Version();
    pass.Settle(); // nothing more to carry out: the list stays as it is
    EXPECT_EQ(list.Version(), settled);
    EXPECT_TRUE(pass.Step());
    EXPECT_FALSE(pass.Step());
    EXPECT_EQ(list.Names().ToStrings(), (std::vector<std::string>{"A", "B", "C"}));
}

// The window lets events run only every few milliseconds. Whatever others do at those moments,
// they must see what the plain pass shows at the same word, and the pass must end the same.
TEST(SeiriPass, SlicedPassAgreesWithThePlainPassAtEveryYield) {
    for (int round = 0; round < 12; ++round) {
        TRandom fill(round);
        std::vector<std::string> names(300 + fill.Random(1500));
        for (std::string& name : names)
            name = "w" + std::to_string(fill.Random(400));
        // A microsecond: the pass looks at the clock every 256 words, so it yields there.
        std::vector<int> points;
        TRandom slicedRandom(round), plainRandom(round);
        TPassOutcome sliced = RunSlicedPass(ListOf(names), std::chrono::microseconds(1), points,
                                            [&](TTangoList& list) { Interfere(list, slicedRandom); });
        ASSERT_FALSE(points.empty());
        TPassOutcome plain = RunQuadraticPass(
            ListOf(names), [&](TTangoList& list) { Interfere(list, plainRandom); }, &points);
        ASSERT_EQ(sliced.Seen, plain.Seen) << "round " << round;
        ASSERT_EQ(sliced.Progress, plain.Progress) << "round " << round;
        ASSERT_EQ(sliced.Names, plain.Names) << "round " << round;
        ASSERT_EQ(sliced.Kanas, plain.Kanas) << "round " << round;
    }
}

// The same at the size of the biggest dictionaries, against the pass that yields after every
// word (itself held to the plain pass above). Two million words take a few seconds, so CI runs
// fifty thousand unless LOPKIN_BIG_TESTS is set.
TEST(SeiriPass, SlicedPassAgreesWithTheWordByWordPassOnABigList) {
    const int count = std::getenv("LOPKIN_BIG_TESTS") ? 2'000'000 : 50'000;
    TRandom fill(1);
    TTangoList words;
    for (int i = 0; i < count; ++i)
        words.Add("w" + std::to_string(fill.Random(count - count / 10)), std::to_string(i), "");
    // Others register, overwrite and delete words while the pass waits.
    auto interfere = [](TRandom& random) {
        return [&random](TTangoList& list) {
            const std::string name = "w" + std::to_string(random.Random(1000));
            switch (random.Random(3)) {
            case 0:
                list.Add(name, "new", "");
                break;
            case 1:
                list.Put(random.Random(list.Count()), name, "put", "");
                break;
            default:
                list.Delete(random.Random(list.Count()));
                break;
            }
        };
    };
    std::vector<int> points;
    TRandom slicedRandom(2), stepRandom(2);
    // Slices short enough for several yields at either size, few enough to keep the test quick.
    TPassOutcome sliced = RunSlicedPass(words, std::chrono::microseconds(count / 1000), points,
                                        interfere(slicedRandom));
    TPassOutcome stepped = RunPass(words, interfere(stepRandom), &points);
    EXPECT_EQ(sliced.Progress, stepped.Progress);
    EXPECT_EQ(sliced.Seen, stepped.Seen);
    EXPECT_EQ(sliced.Names, stepped.Names);
    EXPECT_EQ(sliced.Kanas, stepped.Kanas);
    EXPECT_GT(sliced.Progress.size(), 1u); // the pass let others in on its way
}
