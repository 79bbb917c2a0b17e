#pragma once
// One running game: the objects and their lifecycle, the frame, the scheduler, the scenes,
// the templates and the engine systems. There is one current world (the engine's clock and
// scene list are global state by design); tests make a fresh one per case.
//
// One frame, in order:
//  1. pending Start calls, then 0..n fixed steps of Time::fixedDeltaTime scaled seconds:
//     FixedUpdate of every enabled behaviour, then each system's FixedStep (physics steps and
//     reports contacts), then routines waiting for the fixed step;
//  2. systems' BeginFrame (input is sampled);
//  3. Start for behaviours that have not started, then Update;
//  4. the scheduler pass (timed calls and routine resumptions that are due);
//  5. systems' Animate, LateUpdate, systems' EndFrame (rendering);
//  6. end of frame: destruction (delayed ones that came due included), then a pending scene
//     switch.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/time/Scheduler.h"

namespace rf {

class Behaviour;
class Component;
class GameObject;
class Transform;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Runs one frame of `realDelta` real seconds (capped by Time::maximumDeltaTime).
    void Frame(float realDelta);
    // Runs frames of `step` real seconds until `seconds` of real time have passed.
    void Advance(float seconds, float step = 1.0f / 60.0f);

    Scheduler& scheduler() { return scheduler_; }
    TemplateRegistry& templates() { return templates_; }

    // Engine systems, created on first use and kept for the world's life.
    template <class T>
    T& System() {
        auto key = std::type_index(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(key, std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Scenes: builders registered by name. LoadScene switches at the end of the frame; asking
    // again before then replaces the request. An unknown name is an error and changes nothing.
    void RegisterScene(const std::string& name, std::function<void()> build);
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    // The registered names, in alphabetical order.
    std::vector<std::string> SceneNames() const;
    bool LoadScene(const std::string& name);
    // Builds a scene now (used at start-up, before the first frame).
    bool LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    // True while the scene (or the whole world) is being torn down: removal hooks that keep
    // counts of the scene's contents can tell a scene going from one of its objects going.
    bool unloadingScene() const { return unloading_; }
    // Called after every scene load with its name.
    std::vector<std::function<void(const std::string&)>> sceneLoaded;
    // Fired when a scene is about to go (a switch to another scene or the same one again, not
    // the world's end), before any of its objects does: objects kept across loads take back
    // what they lent to the scene.
    Signal<> sceneUnloading;

    // Destruction takes effect at the end of the frame (or once `delay` seconds of game time
    // have passed). Destroying twice is harmless.
    void Destroy(Object* object, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject* object);

    // Lifecycle plumbing used by GameObject, Component and templates.
    GameObject* NewGameObject(const std::string& name);
    void Attached(Component* c);
    void ActiveChanged(GameObject* go);
    // A component's own enabled flag changed (behaviours, colliders, joints).
    void EnabledChanged(Component* c);
    void BuildDeferred(const std::function<void()>& fn);
    bool building() const { return buildDepth_ > 0; }
    const std::vector<GameObject*>& objects() const { return objects_; }
    // The objects of one tag (not Untagged), in creation order, destroyed ones gone: the tag
    // searches read these instead of every object.
    const std::vector<GameObject*>& tagged(int tagId) const;
    void TagChanged(GameObject* go, int oldTag);
    std::vector<Transform*>& roots() { return roots_; }
    std::size_t objectCount() const;
    std::size_t behaviourCount() const { return behaviours_.size(); }
    // Changes whenever a component is added to or removed from any object, so engine systems can
    // keep per-object lists of components and know when to rebuild them.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Whether the app asked to quit (the window was closed, or game code asked).
    bool quitRequested = false;

  private:
    void AddSystem(std::type_index key, std::unique_ptr<EngineSystem> sys);
    // Calls every system in order over a snapshot, so a system created by another one during
    // the call (the first canvas made inside a contact callback, say) joins at the next call.
    template <class Fn>
    void ForEachSystem(Fn fn) {
        std::vector<EngineSystem*> snapshot;
        snapshot.reserve(systems_.size());
        for (const auto& s : systems_)
            snapshot.push_back(s.get());
        for (EngineSystem* s : snapshot)
            fn(*s);
    }
    void RunStarts();
    void FixedStep();
    void EndOfFrame();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Activate(GameObject* go);
    void Refresh(GameObject* go);
    void RefreshComponent(Component* c);
    void UnloadScene();
    void BuildScene(const std::string& name);
    void Free(GameObject* go);

    Scheduler scheduler_;
    TemplateRegistry templates_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::type_index, EngineSystem*> systemIndex_;

    std::vector<GameObject*> objects_;              // creation order; owned (freed at destruction)
    std::vector<Transform*> roots_;                 // root transforms in order
    std::vector<std::vector<GameObject*>> tagged_;  // by tag id, creation order
    std::vector<Behaviour*> behaviours_;            // creation order, null where destroyed
    std::vector<Behaviour*> pendingStart_;
    bool behavioursDirty_ = false;

    int buildDepth_ = 0;
    std::vector<GameObject*> built_;

    // Each request keeps the object's life record: an object freed with an earlier request's
    // subtree (a child, a component of a destroyed object) reads as gone, never as memory.
    struct Queued {
        std::shared_ptr<Life> life;
        Object* object;
    };
    std::vector<Queued> destroyQueue_;
    struct Delayed {
        double due;
        std::shared_ptr<Life> life;
        Object* object;
    };
    std::vector<Delayed> delayed_;

    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    bool unloading_ = false;
    std::string pendingScene_;
    double fixedAccumulator_ = 0.0;
    std::uint64_t componentsVersion_ = 0;
};

// Free functions in the engine's usual spelling.
inline void Destroy(Object* object, float delay = 0.0f) {
    World::Current().Destroy(object, delay);
}
inline void DontDestroyOnLoad(GameObject* object) {
    World::Current().DontDestroyOnLoad(object);
}

}  // namespace rf
