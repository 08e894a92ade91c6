#include "core/talk/TRabbitWalker.h"

TRabbitPose TRabbitWalker::Step(int memoLeft, int memoWidth, TRandom& random) {
    TRabbitPose pose;
    if (FStunTicks >= 0) {
        --FStunTicks;
        pose.Picture = StunnedPicture;
        return pose;
    }
    pose.Picture = FFrame;
    FFrame = 1 - FFrame;
    // The image always shows where the previous step left the rabbit.
    pose.Moved = true;
    pose.Left = memoLeft + FHopX;
    pose.Top = GroundTop - FHopHeight;

    if (FHopHeight > 0) {
        // A hop goes straight up and down; the landing step may end a pixel or two below ground.
        FHopHeight -= Sink;
        return pose;
    }
    FHopHeight = 0;
    FHopX += FHopStep;
    // The offset is not clamped: the rabbit overshoots by one step before it turns.
    if (FHopX < 0 || FHopX > memoWidth - 32)
        FHopStep = -FHopStep;
    if (random.Random(20) == 0)
        FHopHeight = random.Random(8) + 8;
    return pose;
}
