#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tags.h"
#include "engine/time/Time.h"

namespace rf {
namespace {
World* g_world = nullptr;

void SubtreePreOrder(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        SubtreePreOrder(child->gameObject(), out);
}
}  // namespace

World::World() {
    assert(!g_world && "one world at a time");
    g_world = this;
    Time::Reset();
}

World::~World() {
    // Tear down as a scene unload would, kept objects included, so every hook runs.
    unloading_ = true;
    for (Transform* root : std::vector<Transform*>(roots_))
        Destroy(root->gameObject());
    ProcessDestroyQueue();
    systems_.clear();
    systemIndex_.clear();
    for (GameObject* go : objects_)
        delete go;
    g_world = nullptr;
}

World& World::Current() {
    assert(g_world && "no world is running");
    return *g_world;
}

bool World::HasCurrent() {
    return g_world != nullptr;
}

void World::AddSystem(std::type_index key, std::unique_ptr<EngineSystem> sys) {
    systemIndex_[key] = sys.get();
    systems_.push_back(std::move(sys));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

std::size_t World::objectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](GameObject* g) { return g != nullptr; }));
}

// ---- creation and activation -------------------------------------------------------------

GameObject* World::NewGameObject(const std::string& name) {
    auto* go = new GameObject();
    go->name = name;
    objects_.push_back(go);
    roots_.push_back(go->transform());
    if (buildDepth_ > 0) {
        go->building_ = true;
        built_.push_back(go);
    }
    return go;
}

const std::vector<GameObject*>& World::tagged(int tagId) const {
    static const std::vector<GameObject*> none;
    return tagId > 0 && tagId < static_cast<int>(tagged_.size())
               ? tagged_[static_cast<std::size_t>(tagId)]
               : none;
}

void World::TagChanged(GameObject* go, int oldTag) {
    auto earlier = [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    };
    if (oldTag > 0 && oldTag < static_cast<int>(tagged_.size())) {
        auto& list = tagged_[static_cast<std::size_t>(oldTag)];
        auto it = std::lower_bound(list.begin(), list.end(), go, earlier);
        if (it != list.end() && *it == go) list.erase(it);
    }
    const int tag = go->tagId();
    if (tag <= 0) return;
    if (tag >= static_cast<int>(tagged_.size())) tagged_.resize(static_cast<std::size_t>(tag) + 1);
    auto& list = tagged_[static_cast<std::size_t>(tag)];
    list.insert(std::lower_bound(list.begin(), list.end(), go, earlier), go);
}

void World::Attached(Component* c) {
    ++componentsVersion_;
    if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours_.push_back(b);
    GameObject* go = c->gameObject();
    if (buildDepth_ > 0 || go->building_ || !go->activeInHierarchy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->awoken_ = true;
        b->Awake();
    }
    RefreshComponent(c);
}

void World::ActiveChanged(GameObject* go) {
    if (buildDepth_ > 0 || go->building_) return;
    Refresh(go);
}

void World::EnabledChanged(Component* c) {
    if (buildDepth_ > 0 || c->gameObject()->building_) return;
    RefreshComponent(c);
}

void World::Refresh(GameObject* go) {
    if (!go->alive()) return;
    bool active = go->activeInHierarchy();
    // Index loop: a hook may add components.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (active && !b->awoken_) {
                b->awoken_ = true;
                b->Awake();
            }
            if (!active) scheduler_.StopAll(b);
        }
        RefreshComponent(c);
    }
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* child : children)
        Refresh(child->gameObject());
}

void World::RefreshComponent(Component* c) {
    GameObject* go = c->gameObject();
    auto* b = dynamic_cast<Behaviour*>(c);
    bool want = go->alive() && !c->destroyRequested() && go->activeInHierarchy() &&
                c->enabledFlag() && (!b || b->awoken_);
    if (want == c->effective_) return;
    c->effective_ = want;
    if (want) {
        c->OnEngineEnable();
        if (b) {
            b->OnEnable();
            if (!b->started_) pendingStart_.push_back(b);
        }
    } else {
        if (b) b->OnDisable();
        c->OnEngineDisable();
    }
}

void World::BuildDeferred(const std::function<void()>& fn) {
    ++buildDepth_;
    fn();
    --buildDepth_;
    if (buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(built_);
    std::unordered_set<GameObject*> set(built.begin(), built.end());
    for (GameObject* go : built)
        go->building_ = false;
    for (GameObject* go : built) {
        Transform* p = go->transform()->parent();
        if (p && set.count(p->gameObject())) continue;  // reached through its parent
        Refresh(go);
    }
}

// ---- destruction -------------------------------------------------------------------------

void World::Destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    if (delay > 0.0f) {
        delayed_.push_back(Delayed{Time::time + delay, object->life(), object});
        return;
    }
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.push_back(Queued{object->life(), object});
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform()->root()->gameObject()->kept_ = true;
}

void World::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<Queued> queue;
        queue.swap(destroyQueue_);
        // Objects first in request order; one that went with an earlier one is skipped.
        for (const Queued& q : queue) {
            if (!q.life->alive) continue;
            Object* o = q.object;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    if (behavioursDirty_) {
        std::erase(behaviours_, nullptr);
        std::erase(objects_, nullptr);
        behavioursDirty_ = false;
    }
}

void World::DestroyNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    SubtreePreOrder(go, subtree);
    for (GameObject* g : subtree) {
        g->destroyRequested_ = true;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->destroyRequested_ = true;
            RefreshComponent(c);  // OnDisable where it was enabled
        }
    }
    for (GameObject* g : subtree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (auto* b = dynamic_cast<Behaviour*>(c))
                if (b->awoken_) b->OnDestroy();
            c->OnEngineDestroy();
        }
    }
    for (GameObject* g : subtree) {
        for (const auto& c : g->components_) {
            scheduler_.DropOwner(c.get());
            c->life_->alive = false;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                std::replace(behaviours_.begin(), behaviours_.end(), b,
                             static_cast<Behaviour*>(nullptr));
                std::erase(pendingStart_, b);
            }
        }
        g->life_->alive = false;
        std::replace(objects_.begin(), objects_.end(), g, static_cast<GameObject*>(nullptr));
        if (g->tagId_ != Tags::Untagged) {
            const int tag = g->tagId_;
            g->tagId_ = Tags::Untagged;
            TagChanged(g, tag);
        }
    }
    // Detach the root of the subtree, then free everything.
    std::erase(go->transform()->siblings(), go->transform());
    go->transform()->parent_ = nullptr;
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        Free(*it);
    behavioursDirty_ = true;
    ++componentsVersion_;
}

void World::Free(GameObject* go) {
    std::erase(built_, go);
    delete go;
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (c == go->transform()) {
        RF_LOG_ERROR("cannot destroy the Transform of '" << go->name << "'");
        c->destroyRequested_ = false;
        return;
    }
    RefreshComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->awoken_) b->OnDestroy();
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
        std::erase(pendingStart_, b);
        behavioursDirty_ = true;
    }
    c->OnEngineDestroy();
    scheduler_.DropOwner(c);
    c->life_->alive = false;
    std::erase(go->transform()->listeners_, c);
    auto& comps = go->components_;
    // Forgotten before the component goes (a lookup from its destructor finds no cached
    // pointer to it) and after (what was cached meanwhile).
    go->ComponentsChanged();
    comps.erase(
        std::remove_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; }),
        comps.end());
    go->ComponentsChanged();
    ++componentsVersion_;
}

// ---- scenes ------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, std::function<void()> build) {
    scenes_[name] = std::move(build);
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : scenes_)
        names.push_back(name);
    return names;
}

bool World::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        RF_LOG_ERROR("unknown scene '" << name << "'");
        return false;
    }
    pendingScene_ = name;
    return true;
}

bool World::LoadSceneNow(const std::string& name) {
    if (!scenes_.count(name)) {
        RF_LOG_ERROR("unknown scene '" << name << "'");
        return false;
    }
    UnloadScene();
    BuildScene(name);
    return true;
}

void World::UnloadScene() {
    sceneUnloading.Fire();
    // Roots in their order; each goes with its whole subtree.
    unloading_ = true;
    for (Transform* root : std::vector<Transform*>(roots_))
        if (!root->gameObject()->kept_) Destroy(root->gameObject());
    ProcessDestroyQueue();
    unloading_ = false;
}

void World::BuildScene(const std::string& name) {
    activeScene_ = name;
    BuildDeferred(scenes_[name]);
    for (const auto& sys : systems_)
        sys->SceneLoaded();
    for (const auto& cb : std::vector(sceneLoaded))
        cb(name);
}

// ---- the frame ---------------------------------------------------------------------------

void World::RunStarts() {
    // One snapshot: behaviours created by a Start start at the next call (still before their
    // first Update, since the frame runs this before the fixed steps and before Update).
    std::vector<Behaviour*> pending;
    pending.swap(pendingStart_);
    for (Behaviour* b : pending) {
        if (!b->alive() || b->started_ || !b->effective()) continue;  // re-queued when enabled
        b->started_ = true;
        b->Start();
    }
}

void World::FixedStep() {
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->effective()) b->FixedUpdate();
    }
    ForEachSystem([](EngineSystem& s) { s.FixedStep(Time::fixedDeltaTime); });
    scheduler_.RunFixedWaiters();
    Time::inFixedTimeStep = false;
}

void World::Frame(float realDelta) {
    float capped = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    ++Time::frameCount;
    Time::unscaledDeltaTime = capped;
    Time::unscaledTime += capped;
    float scaled = Time::clockHeld() ? 0.0f : capped * std::max(0.0f, Time::timeScale);
    double frameTime = Time::time + scaled;
    scheduler_.BeginFrame();

    RunStarts();
    fixedAccumulator_ += scaled;
    while (Time::fixedDeltaTime > 0.0f && fixedAccumulator_ >= Time::fixedDeltaTime - 1e-7) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        FixedStep();
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    Time::time = frameTime;
    Time::deltaTime = scaled;

    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    RunStarts();
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->effective()) b->Update();
    }
    scheduler_.RunPass(Time::time, Time::unscaledTime);
    ForEachSystem([](EngineSystem& s) { s.Animate(Time::deltaTime); });
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->effective()) b->LateUpdate();
    }
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
    EndOfFrame();
}

void World::Advance(float seconds, float step) {
    int frames = static_cast<int>(seconds / step + 0.5f);
    for (int i = 0; i < frames && !quitRequested; ++i)
        Frame(step);
}

void World::EndOfFrame() {
    if (!delayed_.empty()) {
        std::vector<Delayed> keep;
        for (const Delayed& d : delayed_) {
            if (!d.life->alive) continue;
            if (d.due <= Time::time + 1e-9) {
                Destroy(d.object);
            } else {
                keep.push_back(d);
            }
        }
        delayed_.swap(keep);
    }
    ProcessDestroyQueue();
    if (!pendingScene_.empty()) {
        std::string next;
        next.swap(pendingScene_);
        UnloadScene();
        BuildScene(next);
    }
}

}  // namespace rf
