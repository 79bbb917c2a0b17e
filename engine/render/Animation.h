#pragma once
// The clip player: holds named clips, each with its own playing state (time, speed, wrap), and
// plays one at a time. The fighter's stand and walk clips run on this.
//
// - Play(name) makes that clip the playing one and stops the others. A clip that already plays
//   keeps its time; a stopped clip starts from its state's time (0 unless rewound or set).
// - Rewind() puts every clip's time back to 0 without stopping it; Stop() stops and rewinds.
// - Each state's speed multiplies the frame time (0 holds the current frame: "play the stand
//   clip at speed 0" holds its first pose).
// - A disabled component (or inactive object) does not advance; its states keep their times.
// - A clip played during a frame shows its start in that frame's animation step and advances
//   from the next, so an event at 0.5 s fires 0.5 s of game time after the Play call (1 s at
//   speed 0.5).
// - Events of a clip call member functions of components on this object; they fire after the
//   frame's values were written. A clip played once stops at its end, its last frame written
//   and its events up to the end fired.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/ClipTime.h"

namespace rf {

class Animation;

// The playing state of one clip inside an Animation.
class AnimationState {
  public:
    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool isPlaying() const { return playing_; }
    float length() const { return clip_->length(); }
    // Seconds since the clip started, unwrapped.
    float time() const { return static_cast<float>(clock_.time()); }
    // Moves the clip to `seconds` (no events in between fire).
    void SetTime(float seconds) { clock_.Seek(seconds); }
    float normalizedTime() const;

  private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    ClipTime clock_;
    AnimationClip::Binding binding_;  // the clip's targets on this player's object
    bool playing_ = false;
};

class Animation : public Behaviour, public AnimationPlayer {
  public:
    // The clip Play() without a name plays (the first added unless set), and that plays on its
    // own in the component's first animation step when nothing plays yet (playAutomatically).
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;

    // Adds a clip under `name` (its own name when empty); a second clip of a name replaces the
    // first.
    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name = "");
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip, or nullptr (and an error) for an unknown name.
    AnimationState* operator[](const std::string& name);
    AnimationState* GetState(const std::string& name) { return (*this)[name]; }
    bool HasClip(const std::string& name) const;

    bool Play();
    // False (with an error) for an unknown clip.
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    // Writes the playing clips' current values now.
    void Sample();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    void Tick(float dt) override;

  protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

  private:
    AnimationState* Find(const std::string& name);
    const AnimationState* Find(const std::string& name) const;
    std::vector<std::unique_ptr<AnimationState>> states_;
    bool autoPlayed_ = false;
};

}  // namespace rf
