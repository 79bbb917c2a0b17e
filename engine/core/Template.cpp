#include "engine/core/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rf {

void TemplateRegistry::Register(const std::string& name, std::function<GameObject*()> build) {
    if (templates_.count(name)) RF_LOG_WARN("template '" << name << "' registered twice");
    templates_[name] = Template{name, std::move(build)};
}

const Template* TemplateRegistry::Find(const std::string& name, const std::string& context) const {
    auto it = templates_.find(name);
    if (it != templates_.end()) return &it->second;
    if (context.empty()) {
        RF_LOG_ERROR("unknown template '" << name << "'");
    } else {
        RF_LOG_ERROR(context << ": unknown template '" << name << "'");
    }
    return nullptr;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : templates_)
        out.push_back(n);
    return out;
}

GameObject* Instantiate(const Template& t, Vector3 position, const Quaternion& rotation,
                        Transform* parent) {
    if (!t.build) return nullptr;
    GameObject* root = nullptr;
    BuildDeferred([&] {
        root = t.build();
        if (!root) return;
        if (parent) root->transform()->SetParent(parent, false);
        root->transform()->SetPositionAndRotation(position, rotation);
    });
    return root;
}

GameObject* Instantiate(const Template* t, Vector3 position, const Quaternion& rotation,
                        Transform* parent) {
    return t ? Instantiate(*t, position, rotation, parent) : nullptr;
}

GameObject* InstantiateLocal(const Template* t, Transform* parent) {
    if (!t || !t->build) return nullptr;
    GameObject* root = nullptr;
    BuildDeferred([&] {
        root = t->build();
        if (root && parent) root->transform()->SetParent(parent, false);
    });
    return root;
}

GameObject* Instantiate(const std::string& name, Vector3 position, const Quaternion& rotation,
                        Transform* parent) {
    return Instantiate(World::Current().templates().Find(name), position, rotation, parent);
}

void BuildDeferred(const std::function<void()>& fn) {
    World::Current().BuildDeferred(fn);
}

}  // namespace rf
