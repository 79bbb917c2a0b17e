#pragma once
// The engine's clock. The world writes it once per frame (and per fixed step); everyone reads
// it. Inside FixedUpdate and the physics callbacks `deltaTime` reads as the fixed step.

namespace rf {

struct Time {
    static inline float deltaTime = 0.0f;          // scaled seconds of this frame (or fixed step)
    static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame, capped
    static inline double time = 0.0;               // scaled seconds since the world started
    static inline double unscaledTime = 0.0;       // real seconds since the world started
    static inline double fixedTime = 0.0;          // scaled time of the latest fixed step
    static inline float timeScale = 1.0f;          // 0 pauses the game clock
    static inline float fixedDeltaTime = 0.02f;    // seconds of scaled time per physics step
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // cap on one frame's time
    static inline long frameCount = 0;                   // frames completed since the world started
    static inline bool inFixedTimeStep = false;
    // Holds on the game clock by screens that cover and pause the app, as a full-screen ad
    // does on a phone: while any is held, game time stands still (no fixed steps, deltaTime 0)
    // whatever timeScale says, and real time goes on.
    static inline int clockHolds = 0;

    static bool clockHeld() { return clockHolds > 0; }
    static void HoldClock() { ++clockHolds; }
    static void ReleaseClock() {
        if (clockHolds > 0) --clockHolds;
    }

    // Resets the clock, as at the start of a run.
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = fixedTime = 0.0;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = 0;
        inFixedTimeStep = false;
        clockHolds = 0;
    }
};

}  // namespace rf
