#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rf {

void Transform::Changed() {
    worldDirty_ = true;
    hasChanged = true;
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->OnTransformChanged();
    for (Transform* child : children_)
        child->Changed();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    Changed();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    return localToWorldMatrix().translation();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    Vector3 t, s;
    Quaternion r;
    localToWorldMatrix().Decompose(t, r, s);
    return s;
}

Vector3 Transform::poseRight() const {
    const Matrix4x4& m = localToWorldMatrix();
    const Vector3 x = m.MultiplyVector(Vector3::right());
    const Vector3 y = m.MultiplyVector(Vector3::up());
    const Vector3 axis = Vector3(x.x, x.y, 0.0f).normalized();
    return x.x * y.y - x.y * y.x < 0.0f ? -axis : axis;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Changed();
}

void Transform::SetPositionAndRotation(Vector3 p, const Quaternion& q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Changed();
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return localToWorldMatrix().inverseAffine().MultiplyPoint(p);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots();
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if (parent && parent->IsChildOf(this)) {
        RF_LOG_ERROR("cannot parent '" << gameObject()->name << "' under '"
                                       << parent->gameObject()->name << "': that is a cycle");
        return false;
    }
    Matrix4x4 world = localToWorldMatrix();
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    if (worldPositionStays) {
        Matrix4x4 local = parent_ ? parent_->localToWorldMatrix().inverseAffine() * world : world;
        local.Decompose(localPosition_, localRotation_, localScale_);
    }
    Changed();
    // Everyone below hears of the new hierarchy (bodies re-attach shapes, and so on).
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (const auto& c : t->gameObject()->components())
            c->OnHierarchyChanged();
        for (Transform* ch : t->children_)
            stack.push_back(ch);
    }
    World::Current().ActiveChanged(gameObject());
    return true;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = siblings();
    std::erase(s, this);
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace rf
