#pragma once
// Templates: named builder functions that assemble a fresh object tree with its fields set.
// Data files name templates; the registry resolves a name at load, so an unknown name is an
// error there, not a crash at use.

#include <functional>
#include <map>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace rf {

class GameObject;
class Transform;

struct Template {
    std::string name;
    // Builds the tree at the origin and returns its root.
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class TemplateRegistry {
  public:
    // Registering a name twice replaces the builder (and says so).
    void Register(const std::string& name, std::function<GameObject*()> build);
    // The template of that name, or nullptr (with an error naming it and `context`).
    const Template* Find(const std::string& name, const std::string& context = "") const;
    bool Has(const std::string& name) const { return templates_.count(name) > 0; }
    std::size_t size() const { return templates_.size(); }
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, Template> templates_;
};

// Builds a template: the builder runs with the lifecycle held back, then the root is placed
// (world pose, optional parent) and the tree is activated: Awake and OnEnable in hierarchy
// order. Returns nullptr for an empty template.
GameObject* Instantiate(const Template& t, Vector3 position = {},
                        const Quaternion& rotation = Quaternion::identity(),
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template* t, Vector3 position = {},
                        const Quaternion& rotation = Quaternion::identity(),
                        Transform* parent = nullptr);
// Builds a template directly under `parent` in the parent's space: the new root keeps the
// local position, rotation and scale the builder gave it, now relative to `parent`.
GameObject* InstantiateLocal(const Template* t, Transform* parent);
// By name through the world's registry; an unknown name is reported and gives nullptr.
GameObject* Instantiate(const std::string& name, Vector3 position = {},
                        const Quaternion& rotation = Quaternion::identity(),
                        Transform* parent = nullptr);

// Runs `fn` with the lifecycle held back, then activates what it created. Scenes and templates
// build through this; a builder that creates objects by hand can use it too.
void BuildDeferred(const std::function<void()>& fn);

}  // namespace rf
