#include "engine/core/GameObject.h"

#include "engine/core/Tags.h"
#include "engine/core/World.h"

namespace rf {

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    return World::Current().NewGameObject(name);
}

const std::string& GameObject::tag() const {
    return Tags::Name(tagId_);
}

void GameObject::SetTag(const std::string& tag) {
    int id = Tags::Id(tag);
    if (id < 0 || id == tagId_) return;
    const int old = tagId_;
    tagId_ = id;
    World::Current().TagChanged(this, old);
}

bool GameObject::CompareTag(const std::string& tag) const {
    int id = Tags::Id(tag);
    return id >= 0 && id == tagId_;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().ActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    if (raw->wantsTransformEvents_) transform_->listeners_.push_back(raw);
    World::Current().Attached(raw);
}

const std::vector<GameObject*>& GameObject::AllObjects() {
    return World::Current().objects();
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* go : AllObjects())
        if (go && go->alive() && go->name == name && go->activeInHierarchy()) return go;
    return nullptr;
}

// Untagged objects are not listed by tag: a search for them walks every object.
const std::vector<GameObject*>& GameObject::WithTag(int id) {
    return id == Tags::Untagged ? AllObjects() : World::Current().tagged(id);
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    int id = Tags::Id(tag);
    if (id < 0) return nullptr;
    for (GameObject* go : WithTag(id))
        if (go && go->alive() && go->tagId_ == id && go->activeInHierarchy()) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    int id = Tags::Id(tag);
    if (id < 0) return out;
    for (GameObject* go : WithTag(id))
        if (go && go->alive() && go->tagId_ == id && go->activeInHierarchy()) out.push_back(go);
    return out;
}

bool GameObject::keptAcrossLoads() const {
    const Transform* t = transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject()->kept_;
}

}  // namespace rf
