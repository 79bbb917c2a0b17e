#include "engine/render/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/AnimationSystem.h"

namespace rf {

void SkeletonAnimation::AddAnimation(SkeletonAnimationData data) {
    std::sort(data.events.begin(), data.events.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& a : animations_)
        if (a.name == data.name) {
            a = std::move(data);
            return;
        }
    animations_.push_back(std::move(data));
    if (captured_ && animations_.back().motion)
        animations_.back().motion->Capture(*gameObject(), setupPose_);
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
    return Find(name) != nullptr;
}

const SkeletonAnimationData* SkeletonAnimation::Find(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

void SkeletonAnimation::CaptureSetupPose() {
    if (captured_) return;
    captured_ = true;
    for (const auto& a : animations_)
        if (a.motion) a.motion->Capture(*gameObject(), setupPose_);
}

void SkeletonAnimation::Initialize() {
    ClearTracks();
    SetToSetupPose();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimationData* a = Find(name);
    if (!a) {
        Log::Once(
            LogLevel::Error, "skeleton anim:" + gameObject()->name + "/" + name,
            "skeleton animation on '" + gameObject()->name + "' has no animation '" + name + "'");
        return nullptr;
    }
    CaptureSetupPose();
    auto e = std::make_unique<TrackEntry>();
    e->trackIndex = track;
    e->animationName = name;
    e->loop = loop;
    e->duration = a->duration;
    e->clock.Restart();
    TrackEntry* raw = e.get();
    tracks_[track] = std::move(e);
    return raw;
}

void SkeletonAnimation::ClearTracks() {
    tracks_.clear();
}

void SkeletonAnimation::ClearTrack(int track) {
    tracks_.erase(track);
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.get();
}

void SkeletonAnimation::SetToSetupPose() {
    CaptureSetupPose();
    for (const auto& v : setupPose_)
        v.restore(*gameObject());
}

void SkeletonAnimation::Tick(float dt) {
    struct Due {
        TrackEntry entry;  // a copy: a handler may replace the track
        std::string name;
        bool complete;
    };
    std::vector<Due> due;
    for (auto& track : tracks_) {
        auto& e = track.second;  // a plain name: lambdas below capture it
        const SkeletonAnimationData* a = Find(e->animationName);
        if (!a) continue;
        e->clock.Step(dt * timeScale * e->timeScale);
        WrapMode wrap = e->loop ? WrapMode::Loop : WrapMode::Once;
        float local = e->clock.Local(e->duration, wrap);
        if (a->motion) a->motion->Sample(*gameObject(), local);
        for (const auto& [time, name] : a->events) {
            const std::string& eventName = name;
            e->clock.ForEachPassed(time, e->duration, wrap, [&] {
                due.push_back({*e, eventName, false});
            });
        }
        if (!e->loop && !e->complete && e->clock.Ended(e->duration, wrap)) {
            e->complete = true;
            due.push_back({*e, "", true});
        }
    }
    Ref<SkeletonAnimation> self(this);
    for (const Due& d : due) {
        if (!self) return;
        if (d.complete) {
            onComplete.Fire(d.entry);
        } else {
            onEvent.Fire(d.entry, d.name);
        }
    }
}

void SkeletonAnimation::OnEngineEnable() {
    CaptureSetupPose();
    AnimationSystem::Get().Add(this);
    if (!started_ && !startingAnimation.empty()) {
        started_ = true;
        SetAnimation(0, startingAnimation, startingLoop);
    }
}

void SkeletonAnimation::OnEngineDisable() {
    AnimationSystem::Get().Remove(this);
}

}  // namespace rf
