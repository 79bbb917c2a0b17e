#pragma once
// The whole game registered in a fresh world with the phone doubles of SandboxFixture, and
// helpers to walk the front end's scenes: load one and run its first frame, run until the
// scene changes, read the home screen's parts.

#include <string>

#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "game/ui/PanelHome.h"
#include "support/SandboxFixture.h"

namespace rf::test {

class FrontEndFixture : public SandboxFixture {
  protected:
    // Builds the scene and runs its first frame.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene)) << scene;
        Frame();
    }
    // Runs frames until the active scene is no longer `from` or `limit` seconds of game time
    // have passed; returns the game time it took.
    double RunUntilSceneLeaves(const std::string& from, double limit) {
        const double start = Time::time;
        while (world.activeScene() == from && Time::time - start < limit)
            Frame();
        return Time::time - start;
    }
    PanelHome& home() { return *PanelHome::Instance; }
    // Gives the screen another shape (the fixture puts the usual one back at the end).
    static void Resize(Vector2 size) {
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
    }
    // The colour of a mode tab's face.
    static Color FaceOf(const Ref<Button>& tab) { return tab->targetGraphic()->color; }
};

}  // namespace rf::test
