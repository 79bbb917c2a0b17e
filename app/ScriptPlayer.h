#pragma once
// Plays a Script against the running game: the main loop calls Step before every frame, and
// the player injects input through the engine's input queue (the same path as the window's
// events), waits on the game clock, and checks expectations between frames. Everything a
// script does is deterministic for a given seed.
//
// Timing: a click, tap or key takes two frames (press, then release) and the next line runs
// after the frame that delivered the release, so `click Play` followed by `expect ...` sees
// what the click did. `wait S` needs a running game clock: with Time::timeScale at 0 it fails.

#include <functional>
#include <iosfwd>
#include <string>

#include "app/Script.h"
#include "engine/math/Vector2.h"

namespace rf {

class GameObject;

class ScriptPlayer {
  public:
    enum class Status { Running, Done, Failed, Quit };

    explicit ScriptPlayer(Script script);

    // Writes the picture on screen now to a PNG file; false on failure. Set by the app.
    std::function<bool(const std::string& path)> takeScreenshot;
    // Where `dump` lines go (stdout unless set).
    std::ostream* dumpOut = nullptr;

    // Runs the lines due before the next frame.
    Status Step();
    Status status() const { return status_; }
    // "FILE:LINE: what went wrong", once Failed.
    const std::string& error() const { return error_; }

    // Finds an object by name or path ("Panel/Buttons/Play"), inactive ones included; with
    // several matches the active one wins; empty `why` on success. `absent`, when given, tells
    // that nothing of that name exists (rather than too many).
    static GameObject* Resolve(const std::string& path, std::string& why, bool* absent = nullptr);
    // Checks that the object can be clicked and gives the screen point to press.
    static bool ClickPoint(const std::string& path, Vector2& point, std::string& why);

  private:
    bool Run(const ScriptCommand& c);  // false: the line needs more frames
    bool Expect(const ScriptCommand& c, std::string& why) const;
    void Fail(const ScriptCommand& c, const std::string& why);
    void PressAt(Vector2 p);

    Script script_;
    std::size_t next_ = 0;
    Status status_ = Status::Running;
    std::string error_;
    // State of the line in progress.
    bool started_ = false;
    double until_ = 0.0;
    int framesLeft_ = 0;
    double dragStart_ = 0.0;
    bool released_ = false;
    // The drag's button is down (the pointer first rests a frame over the start, as a mouse does).
    bool pressed_ = false;
};

}  // namespace rf
