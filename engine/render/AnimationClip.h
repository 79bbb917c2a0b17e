#pragma once
// A timeline of keys that animates an object tree, and events at chosen times. Keys drive
// transform parts (local position, z rotation, scale), the sprite of a SpriteRenderer, and any
// float field of a component (a walk clip writes limb target angles). Events call a member
// function of a component on the animated object when playback passes their time.
//
// Curves name their target by a path below the animated object: "" is the object itself,
// "Arm" a child, "Arm/Hand" a grandchild. A target or component that is missing is skipped.
// Float keys interpolate linearly and hold their end values outside the keys; sprite keys hold
// until the next key. Clips are shared (`std::shared_ptr<AnimationClip>`) between players.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rf {

class Sprite;

enum class WrapMode {
    Once,          // plays to the end, then stops
    Loop,          // starts over at the end
    PingPong,      // runs back and forth
    ClampForever,  // holds the last frame and keeps playing
};

enum class TransformProperty { PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, ScaleZ };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct SpriteKey {
    float time = 0.0f;
    std::shared_ptr<Sprite> sprite;
};

class AnimationClip {
  public:
    // `length` 0 takes the time of the last key or event.
    static std::shared_ptr<AnimationClip> Create(std::string name, float length = 0.0f,
                                                 WrapMode wrapMode = WrapMode::Once);

    std::string name;
    WrapMode wrapMode = WrapMode::Once;
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    void AddTransformCurve(const std::string& path, TransformProperty property,
                           std::vector<Keyframe> keys);
    void AddSpriteCurve(const std::string& path, std::vector<SpriteKey> keys);
    // Animates `field` of the first T on the target.
    template <class T>
    void AddFloatCurve(const std::string& path, float T::*field, std::vector<Keyframe> keys) {
        FloatCurve c;
        c.path = path;
        c.property = std::string("float@") + typeid(T).name() + "@" + BytesOf(field);
        c.get = [field](GameObject& go) -> std::optional<float> {
            if (T* t = go.GetComponent<T>()) return t->*field;
            return std::nullopt;
        };
        c.set = [field](GameObject& go, float v) {
            if (T* t = go.GetComponent<T>()) t->*field = v;
        };
        c.find = [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
        c.write = [field](Component* t, float v) { static_cast<T*>(t)->*field = v; };
        c.keys = std::move(keys);
        AddCurve(std::move(c));
    }
    // At `time`, calls `method` of the first T on the animated object (the player's own).
    template <class T>
    void AddEvent(float time, void (T::*method)(), std::string label = "") {
        std::string what = label.empty() ? name + " event" : label;
        AddEvent(time, [method, what](GameObject& go) {
            if (T* t = go.GetComponent<T>()) {
                (t->*method)();
            } else {
                Log::Once(LogLevel::Warning, "anim event:" + what + go.name,
                          "animation event '" + what + "' finds no receiver on '" + go.name + "'");
            }
        });
    }
    void AddEvent(float time, std::function<void(GameObject&)> call);

    // Writes every curve's value at clip time `t` (0..length) into the tree under `root`.
    void Sample(GameObject& root, float t) const;

    // The targets of the float curves under one root, found once and kept by a player: they
    // stay while no component or object anywhere was added or removed, and each target still
    // hangs from the root under its name (a child's path of one name), so a frame's sampling
    // neither searches the children nor looks the component up.
    struct Binding {
        const GameObject* root = nullptr;
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
    };
    // Sample with the targets kept in `binding`; the same values as Sample(root, t).
    void Sample(GameObject& root, float t, Binding& binding) const;

    struct Event {
        float time;
        std::function<void(GameObject&)> call;
    };
    const std::vector<Event>& events() const { return events_; }

    // The value of one animated property, to write back later (Animator::Rebind, the skeleton's
    // set-up pose).
    struct SavedValue {
        std::string path;
        std::string property;
        std::function<void(GameObject&)> restore;
    };
    // Appends the current value of every property this clip animates that `out` lacks.
    void Capture(GameObject& root, std::vector<SavedValue>& out) const;

    // The object `path` names below `root` (nullptr when missing).
    static GameObject* Resolve(GameObject& root, const std::string& path);

  private:
    struct FloatCurve {
        std::string path;
        std::string property;
        std::function<std::optional<float>(GameObject&)> get;
        std::function<void(GameObject&, float)> set;
        // The component the curve writes on a target (nullptr when it has none), and the write.
        Component* (*find)(GameObject&) = nullptr;
        std::function<void(Component*, float)> write;
        std::vector<Keyframe> keys;
    };
    struct SpriteCurve {
        std::string path;
        std::vector<SpriteKey> keys;
    };
    void AddCurve(FloatCurve c);
    void SampleSprites(GameObject& root, float t) const;
    template <class M>
    static std::string BytesOf(const M& m) {
        static const char* const hex = "0123456789abcdef";
        const auto* b = reinterpret_cast<const unsigned char*>(&m);
        std::string out;
        for (std::size_t i = 0; i < sizeof(M); ++i) {
            out += hex[b[i] >> 4];
            out += hex[b[i] & 15];
        }
        return out;
    }

    float length_ = 0.0f;
    std::vector<FloatCurve> floats_;
    std::vector<SpriteCurve> sprites_;
    std::vector<Event> events_;
};

}  // namespace rf
