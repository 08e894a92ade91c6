#pragma once
// The rabbit's walk along the bottom of the Info tab: one step per timer tick. The window
// applies each step's pose to its image; everything that decides the pose lives here.

#include "core/base/TRandom.h"

// What one step shows: a picture, and where the image goes when it moves.
struct TRabbitPose {
    int Picture = 0; // 0 and 1 walking, 2 stunned
    bool Moved = false;
    int Left = 0;
    int Top = 0;
};

class TRabbitWalker {
public:
    static constexpr int GroundTop = 144; // the image's top on the ground line, in the tab
    static constexpr int Stride = 16;
    static constexpr int Sink = 3;        // how far a hop comes down per step
    static constexpr int StunnedPicture = 2;

    // One step. The image is placed where the previous step left the rabbit, then the rabbit
    // moves on: sinks while in the air, walks (turning outside 0 … memoWidth − 32) on the ground,
    // and now and then starts a hop. A stunned rabbit stays where it is.
    TRabbitPose Step(int memoLeft, int memoWidth, TRandom& random);

    // Stunned for this step and two more; a second strike starts the count again.
    void Strike() { FStunTicks = 2; }

    // The walk's state, as the window starts it.
    int FFrame = 0;
    int FHopX = 0;
    int FHopStep = Stride;
    int FHopHeight = 0;
    int FStunTicks = -1;
};
