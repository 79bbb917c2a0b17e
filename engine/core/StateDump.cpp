#include "engine/core/StateDump.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace rf {

void StateDump::Add(const std::string& key, Field field, const Object* owner) {
    Entry e;
    e.field = std::move(field);
    e.owned = owner != nullptr;
    if (owner) e.life = owner->life();
    World::Current().System<StateDump>().fields_[key] = std::move(e);
}

void StateDump::Remove(const std::string& key) {
    World::Current().System<StateDump>().fields_.erase(key);
}

nlohmann::json StateDump::Collect() {
    World& world = World::Current();
    auto& fields = world.System<StateDump>().fields_;
    std::erase_if(fields, [](const auto& kv) {
        return kv.second.owned && !(kv.second.life && kv.second.life->alive);
    });
    nlohmann::json out = nlohmann::json::object();
    out["scene"] = world.activeScene();
    out["time"] = std::round(Time::time * 1e6) / 1e6;  // no float noise in the output
    out["frame"] = Time::frameCount;
    out["time_scale"] = Time::timeScale;
    // Hexadecimal text: a 64-bit number does not survive every JSON reader.
    const PhysicsWorld* physics = world.FindSystem<PhysicsWorld>();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(physics ? physics->PoseHash() : 0));
    out["pose_hash"] = hash;
    // A copy: a field may add or remove fields.
    std::map<std::string, Entry> snapshot = fields;
    for (const auto& [key, entry] : snapshot)
        if (entry.field) out[key] = entry.field();
    return out;
}

}  // namespace rf
