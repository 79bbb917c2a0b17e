#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace rf {
namespace {

float Evaluate(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float u = span > 0.0f ? (t - lo->time) / span : 1.0f;
    return lo->value + (hi->value - lo->value) * u;
}

const char* PropertyName(TransformProperty p) {
    switch (p) {
        case TransformProperty::PositionX:
            return "position.x";
        case TransformProperty::PositionY:
            return "position.y";
        case TransformProperty::PositionZ:
            return "position.z";
        case TransformProperty::RotationZ:
            return "rotation.z";
        case TransformProperty::ScaleX:
            return "scale.x";
        case TransformProperty::ScaleY:
            return "scale.y";
        case TransformProperty::ScaleZ:
            return "scale.z";
    }
    return "?";
}

float ReadTransform(const Transform& t, TransformProperty p) {
    switch (p) {
        case TransformProperty::PositionX:
            return t.localPosition().x;
        case TransformProperty::PositionY:
            return t.localPosition().y;
        case TransformProperty::PositionZ:
            return t.localPosition().z;
        case TransformProperty::RotationZ: {
            float z = t.localEulerAngles().z;
            return z > 180.0f ? z - 360.0f : z;
        }
        case TransformProperty::ScaleX:
            return t.localScale().x;
        case TransformProperty::ScaleY:
            return t.localScale().y;
        case TransformProperty::ScaleZ:
            return t.localScale().z;
    }
    return 0.0f;
}

void WriteTransform(Transform& t, TransformProperty p, float v) {
    Vector3 pos = t.localPosition(), scale = t.localScale();
    switch (p) {
        case TransformProperty::PositionX:
            pos.x = v;
            t.SetLocalPosition(pos);
            return;
        case TransformProperty::PositionY:
            pos.y = v;
            t.SetLocalPosition(pos);
            return;
        case TransformProperty::PositionZ:
            pos.z = v;
            t.SetLocalPosition(pos);
            return;
        case TransformProperty::RotationZ: {
            Vector3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, v});
            return;
        }
        case TransformProperty::ScaleX:
            scale.x = v;
            t.SetLocalScale(scale);
            return;
        case TransformProperty::ScaleY:
            scale.y = v;
            t.SetLocalScale(scale);
            return;
        case TransformProperty::ScaleZ:
            scale.z = v;
            t.SetLocalScale(scale);
            return;
    }
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length,
                                                     WrapMode wrapMode) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length_ = length;
    c->wrapMode = wrapMode;
    return c;
}

float AnimationClip::length() const {
    if (length_ > 0.0f) return length_;
    float end = 0.0f;
    for (const FloatCurve& c : floats_)
        if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
    for (const SpriteCurve& c : sprites_)
        if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
    for (const Event& e : events_)
        end = std::max(end, e.time);
    return end;
}

void AnimationClip::AddCurve(FloatCurve c) {
    std::stable_sort(c.keys.begin(), c.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    floats_.push_back(std::move(c));
}

void AnimationClip::AddTransformCurve(const std::string& path, TransformProperty property,
                                      std::vector<Keyframe> keys) {
    FloatCurve c;
    c.path = path;
    c.property = PropertyName(property);
    c.get = [property](GameObject& go) -> std::optional<float> {
        return ReadTransform(*go.transform(), property);
    };
    c.set = [property](GameObject& go, float v) { WriteTransform(*go.transform(), property, v); };
    c.keys = std::move(keys);
    AddCurve(std::move(c));
}

void AnimationClip::AddSpriteCurve(const std::string& path, std::vector<SpriteKey> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    sprites_.push_back({path, std::move(keys)});
}

void AnimationClip::AddEvent(float time, std::function<void(GameObject&)> call) {
    Event e{time, std::move(call)};
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

GameObject* AnimationClip::Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void AnimationClip::SampleSprites(GameObject& root, float t) const {
    for (const SpriteCurve& c : sprites_) {
        if (c.keys.empty()) continue;
        GameObject* go = Resolve(root, c.path);
        auto* r = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        if (!r) continue;
        auto hi = std::upper_bound(c.keys.begin(), c.keys.end(), t,
                                   [](float v, const SpriteKey& k) { return v < k.time; });
        r->sprite = (hi == c.keys.begin() ? hi : hi - 1)->sprite;
    }
}

void AnimationClip::Sample(GameObject& root, float t) const {
    for (const FloatCurve& c : floats_)
        if (GameObject* go = Resolve(root, c.path)) c.set(*go, Evaluate(c.keys, t));
    SampleSprites(root, t);
}

void AnimationClip::Sample(GameObject& root, float t, Binding& binding) const {
    const std::uint64_t version = World::Current().componentsVersion();
    if (binding.root != &root || binding.version != version ||
        binding.objects.size() != floats_.size()) {
        binding.root = &root;
        binding.version = version;
        binding.objects.assign(floats_.size(), nullptr);
        binding.components.assign(floats_.size(), nullptr);
        for (std::size_t i = 0; i < floats_.size(); ++i) {
            GameObject* go = Resolve(root, floats_[i].path);
            binding.objects[i] = go;
            if (go && floats_[i].find) binding.components[i] = floats_[i].find(*go);
        }
    }
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        const FloatCurve& c = floats_[i];
        GameObject* go = binding.objects[i];
        // Kept only while it is still the root's child of that name (renamed or moved, it is
        // looked up again).
        bool kept =
            go && c.find && go->transform()->parent() == root.transform() && go->name == c.path;
        if (!kept) {
            if (GameObject* found = Resolve(root, c.path)) c.set(*found, Evaluate(c.keys, t));
            continue;
        }
        if (Component* target = binding.components[i]) c.write(target, Evaluate(c.keys, t));
    }
    SampleSprites(root, t);
}

void AnimationClip::Capture(GameObject& root, std::vector<SavedValue>& out) const {
    auto have = [&out](const std::string& path, const std::string& prop) {
        return std::any_of(out.begin(), out.end(), [&](const SavedValue& v) {
            return v.path == path && v.property == prop;
        });
    };
    for (const FloatCurve& c : floats_) {
        if (have(c.path, c.property)) continue;
        GameObject* go = Resolve(root, c.path);
        if (!go) continue;
        std::optional<float> v = c.get(*go);
        if (!v) continue;
        auto set = c.set;
        std::string path = c.path;
        float value = *v;
        out.push_back({c.path, c.property, [set, path, value](GameObject& r) {
                           if (GameObject* g = Resolve(r, path)) set(*g, value);
                       }});
    }
    for (const SpriteCurve& c : sprites_) {
        if (have(c.path, "sprite")) continue;
        GameObject* go = Resolve(root, c.path);
        auto* sr = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        if (!sr) continue;
        std::shared_ptr<Sprite> sprite = sr->sprite;
        std::string path = c.path;
        out.push_back({c.path, "sprite", [sprite, path](GameObject& r) {
                           GameObject* g = Resolve(r, path);
                           if (auto* s = g ? g->GetComponent<SpriteRenderer>() : nullptr)
                               s->sprite = sprite;
                       }});
    }
}

}  // namespace rf
