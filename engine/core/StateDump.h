#pragma once
// The game's state as one JSON object, for scripted runs (`dump`) and whole-program tests.
// The engine gives "scene", "time" (game seconds), "frame", "time_scale" and "pose_hash" (PhysicsWorld::PoseHash
// as 16 hexadecimal digits, all zeros without physics); each subsystem adds its own
// fields with Add, typically when it starts up or in a manager's Awake:
//
//   StateDump::Add("coins", [] { return PrefsManager::GetInt(...); });
//   StateDump::Add("left", [this] { return game->value_Left; }, this);  // gone with `this`
//
// A field belonging to an owner object disappears when that object is destroyed. Adding a
// key again replaces its field. Keys are written in sorted order.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"

namespace rf {

class Object;
struct Life;

class StateDump : public EngineSystem {
  public:
    using Field = std::function<nlohmann::json()>;

    static void Add(const std::string& key, Field field, const Object* owner = nullptr);
    static void Remove(const std::string& key);
    // Every live field, engine fields included.
    static nlohmann::json Collect();

  private:
    struct Entry {
        Field field;
        bool owned = false;
        std::shared_ptr<Life> life;
    };
    std::map<std::string, Entry> fields_;
};

}  // namespace rf
