#include "core/talk/TRabbitWalker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The Info tab's layout: the memo is 161 pixels wide at left 8, so the rabbit turns past 129.
constexpr int MemoLeft = 8;
constexpr int MemoWidth = 161;
// A seed under which no hop starts in the first 24 steps on the ground.
constexpr int SeedWithoutHops = 12;

std::vector<TRabbitPose> Steps(TRabbitWalker& walker, TRandom& random, int count) {
    std::vector<TRabbitPose> poses;
    for (int i = 0; i < count; ++i)
        poses.push_back(walker.Step(MemoLeft, MemoWidth, random));
    return poses;
}

} // namespace

TEST(TRabbitWalker, WalksToAndFroOvershootingOneStepAtEachEnd) {
    TRabbitWalker walker;
    TRandom random(SeedWithoutHops);
    const std::vector<int> lefts = {8,   24,  40,  56,  72,  88,  104, 120, 136, 152, 136, 120,
                                    104, 88,  72,  56,  40,  24,  8,   -8,  8,   24};
    const std::vector<TRabbitPose> poses = Steps(walker, random, static_cast<int>(lefts.size()));
    for (size_t i = 0; i < poses.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(poses[i].Moved);
        EXPECT_EQ(poses[i].Left, lefts[i]);
        EXPECT_EQ(poses[i].Top, TRabbitWalker::GroundTop);
        EXPECT_EQ(poses[i].Picture, static_cast<int>(i % 2));
    }
    EXPECT_EQ(walker.FHopX, 32);
    EXPECT_EQ(walker.FHopStep, 16);
}

TEST(TRabbitWalker, AHopGoesStraightUpAndSinksThreePixelsAStep) {
    struct {
        int height;
        std::vector<int> tops; // the tops shown from the hop's first step on
    } cases[] = {
        {10, {134, 137, 140, 143, 146, 144}}, // lands 2 pixels low for one step
        {9, {135, 138, 141, 144, 144}},
        {8, {136, 139, 142, 145, 144}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TRabbitWalker walker;
        walker.FHopX = 32;
        walker.FHopHeight = c.height;
        TRandom random(SeedWithoutHops);
        const std::vector<TRabbitPose> poses =
            Steps(walker, random, static_cast<int>(c.tops.size()));
        for (size_t i = 0; i < poses.size(); ++i) {
            EXPECT_EQ(poses[i].Top, c.tops[i]) << "step " << i;
            // No sideways move in the air: the move comes on the landing step, shown after it.
            EXPECT_EQ(poses[i].Left, MemoLeft + (i + 1 < poses.size() ? 32 : 48)) << "step " << i;
        }
    }
}

TEST(TRabbitWalker, AStrikeFreezesTheRabbitForThreeStepsEvenInMidAir) {
    TRabbitWalker walker;
    walker.FHopX = 64;
    walker.FHopHeight = 6;
    TRandom random(SeedWithoutHops);
    EXPECT_EQ(walker.Step(MemoLeft, MemoWidth, random).Top, 138);

    walker.Strike(); // the strike's own step, then two timer steps
    for (int i = 0; i < 3; ++i) {
        const TRabbitPose pose = walker.Step(MemoLeft, MemoWidth, random);
        EXPECT_EQ(pose.Picture, TRabbitWalker::StunnedPicture) << i;
        EXPECT_FALSE(pose.Moved) << i;
    }
    // Then the hop goes on downward, and the walking pictures go on where they stopped.
    const std::vector<TRabbitPose> after = Steps(walker, random, 2);
    EXPECT_EQ(after[0].Top, 141);
    EXPECT_EQ(after[0].Picture, 1);
    EXPECT_EQ(after[1].Top, 144);
    EXPECT_EQ(after[1].Left, MemoLeft + 64);
}

TEST(TRabbitWalker, ASecondStrikeStartsTheStunAgain) {
    TRabbitWalker walker;
    TRandom random(SeedWithoutHops);
    walker.Strike();
    Steps(walker, random, 2);
    walker.Strike();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(walker.Step(MemoLeft, MemoWidth, random).Picture, TRabbitWalker::StunnedPicture);
    EXPECT_EQ(walker.FStunTicks, -1);
    EXPECT_TRUE(walker.Step(MemoLeft, MemoWidth, random).Moved);
}

TEST(TRabbitWalker, HopsStartNowAndThenWithEightToFifteenPixels) {
    TRabbitWalker walker;
    TRandom random(5);
    int hops = 0, groundSteps = 0;
    for (int i = 0; i < 20000; ++i) {
        const bool onGround = walker.FHopHeight <= 0;
        walker.Step(MemoLeft, MemoWidth, random);
        if (!onGround)
            continue;
        ++groundSteps;
        if (walker.FHopHeight > 0) {
            ++hops;
            ASSERT_GE(walker.FHopHeight, 8);
            ASSERT_LE(walker.FHopHeight, 15);
        }
    }
    EXPECT_NEAR(static_cast<double>(hops) / groundSteps, 1.0 / 20, 0.01);
}
