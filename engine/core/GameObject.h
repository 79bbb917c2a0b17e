#pragma once
// A named object in the scene: a tag, a layer, an active flag, a Transform and a list of
// components. Owned by the world; code elsewhere keeps `Ref<GameObject>`.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace rf {

// An object's layer number, read and assigned as an int. Every assignment that changes one is
// counted, so a system that indexes objects by layer (the physics queries) knows when to look
// for changed ones without reading every object's layer each time.
class LayerNumber {
  public:
    constexpr LayerNumber() = default;
    constexpr explicit LayerNumber(int value) : value_(value) {}
    constexpr LayerNumber(const LayerNumber&) = default;
    LayerNumber& operator=(int value) {
        if (value != value_) {
            value_ = value;
            ++changes_;
        }
        return *this;
    }
    LayerNumber& operator=(const LayerNumber& other) { return *this = other.value_; }
    constexpr operator int() const { return value_; }  // NOLINT
    // How many layer assignments have changed a layer so far, in every world.
    static std::uint64_t changes() { return changes_; }

  private:
    int value_ = 0;
    static inline std::uint64_t changes_ = 0;
};

class GameObject : public Object {
  public:
    // Creates an empty, active object at the origin of the current world's scene.
    static GameObject* Create(const std::string& name = "GameObject");

    std::string name;
    // Layer number 0..31 (see Layers).
    LayerNumber layer{0};

    Transform* transform() { return transform_; }
    const Transform* transform() const { return transform_; }

    const std::string& tag() const;
    // An unknown tag name is an error (logged once) and leaves the tag unchanged.
    void SetTag(const std::string& tag);
    int tagId() const { return tagId_; }
    // An unknown tag name is an error (logged once) and matches nothing.
    bool CompareTag(const std::string& tag) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; its Awake (and OnEnable) run at once when the object is active, unless
    // a template or scene is being built, in which case they run when the build ends.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // The first component that is a T. Answers (a null one too) are kept until a component is
    // added or removed, so a lookup in a per-step path casts each component once.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Found& f : found_)
            if (f.type == type) return static_cast<T*>(f.component);
        T* found = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        found_.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups over the current world, in creation order, active objects only.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

    // Whether this object survives scene loads (set on its root by DontDestroyOnLoad).
    bool keptAcrossLoads() const;

    GameObject();
    ~GameObject() override;

  private:
    friend class World;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    static const std::vector<GameObject*>& AllObjects();
    static const std::vector<GameObject*>& WithTag(int id);

    // Components changed: the kept lookups are forgotten.
    void ComponentsChanged() { found_.clear(); }

    struct Found {
        const std::type_info* type;
        void* component;  // the T* found, or null
    };
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Found> found_;
    int tagId_ = 0;
    bool activeSelf_ = true;
    bool awakened_ = false;
    bool kept_ = false;
    bool building_ = false;  // created inside a build that has not finished
};

template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* go : AllObjects())
        if (go && go->alive() && go->activeInHierarchy())
            if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> out;
    for (GameObject* go : AllObjects())
        if (go && go->alive() && go->activeInHierarchy())
            for (T* t : go->GetComponents<T>())
                out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace rf
