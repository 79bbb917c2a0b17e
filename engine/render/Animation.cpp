#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/AnimationSystem.h"

namespace rf {

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0.0f ? time() / len : 0.0f;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) {
        RF_LOG_ERROR("Animation on '" << gameObject()->name << "': AddClip without a clip");
        return;
    }
    std::string key = name.empty() ? c->name : name;
    AnimationState* s = Find(key);
    if (!s) {
        states_.push_back(std::make_unique<AnimationState>());
        s = states_.back().get();
    }
    s->name_ = key;
    s->wrapMode = c->wrapMode;
    s->clip_ = std::move(c);
    s->clock_.Restart();
    s->playing_ = false;
    if (!clip) clip = s->clip_;
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&name](const auto& s) { return s->name_ == name; });
}

AnimationState* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

bool Animation::HasClip(const std::string& name) const {
    return Find(name) != nullptr;
}

AnimationState* Animation::operator[](const std::string& name) {
    AnimationState* s = Find(name);
    if (!s)
        Log::Once(LogLevel::Error, "anim clip:" + gameObject()->name + "/" + name,
                  "Animation on '" + gameObject()->name + "' has no clip '" + name + "'");
    return s;
}

bool Animation::Play() {
    if (!clip) return false;
    for (auto& s : states_)
        if (s->clip_ == clip) return Play(s->name_);
    AddClip(clip);
    return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = (*this)[name];
    if (!s) return false;
    for (auto& other : states_)
        if (other.get() != s && other->playing_) {
            other->playing_ = false;
            other->clock_.Restart();
        }
    if (!s->playing_) {
        s->playing_ = true;
        s->clock_.Restart(s->clock_.time());
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->playing_ = false;
        s->clock_.Restart();
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = (*this)[name]) {
        s->playing_ = false;
        s->clock_.Restart();
    }
}

void Animation::Rewind() {
    for (auto& s : states_)
        s->clock_.Restart();
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = (*this)[name]) s->clock_.Restart();
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s && s->playing_;
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s->playing_)
            s->clip_->Sample(*gameObject(), s->clock_.Local(s->length(), s->wrapMode), s->binding_);
}

void Animation::Tick(float dt) {
    if (playAutomatically && !autoPlayed_ && clip) {
        autoPlayed_ = true;
        if (!isPlaying()) Play();
    }
    // Events fire after every value of the frame is written; they may play other clips.
    std::vector<std::function<void(GameObject&)>> due;
    for (auto& s : states_) {
        if (!s->playing_) continue;
        s->clock_.Step(dt * s->speed);
        const AnimationClip& c = *s->clip_;
        float len = c.length();
        c.Sample(*gameObject(), s->clock_.Local(len, s->wrapMode), s->binding_);
        for (const AnimationClip::Event& e : c.events())
            s->clock_.ForEachPassed(e.time, len, s->wrapMode, [&] { due.push_back(e.call); });
        if (s->clock_.Ended(len, s->wrapMode)) {
            s->playing_ = false;
            s->clock_.Restart();
        }
    }
    Ref<GameObject> self(gameObject());
    for (const auto& call : due)
        if (self) call(*self);
}

void Animation::OnEngineEnable() {
    AnimationSystem::Get().Add(this);
}

void Animation::OnEngineDisable() {
    AnimationSystem::Get().Remove(this);
}

}  // namespace rf
