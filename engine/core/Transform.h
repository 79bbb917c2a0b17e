#pragma once
// Position, rotation and scale in a parent-child hierarchy. Three-dimensional like the game's
// data; drawing and physics use the projection on the xy plane, where a negative scale or a
// half turn about x or y mirrors.
//
// World rotation is the product of the local rotations (scale is not folded in), so an object
// under a mirrored parent keeps a readable angle; the full pose, mirror included, is the world
// matrix.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace rf {

class Transform : public Component {
  public:
    // Local pose, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(Vector3 s);
    // Both at once, with one change notification (physics writes poses back this way).
    void SetLocalPositionAndRotation(Vector3 p, const Quaternion& q);
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // Approximate world scale: signed column lengths of the world matrix (a mirror shows as a
    // negative x).
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    void SetPositionAndRotation(Vector3 p, const Quaternion& q);

    // Axes of the world rotation.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // The right axis of the drawn pose with its mirror counted in the object's own x scale: the
    // world matrix's x axis in the plane, reversed when the pose is mirrored. It equals right()
    // while no ancestor mirrors, and it is kept by SetParent under a mirrored parent (which
    // folds the mirror into the parent and so turns right() round).
    Vector3 poseRight() const;

    void Translate(Vector3 d) { SetPosition(position() + d); }
    // Adds Euler degrees in local space.
    void Rotate(Vector3 deg) { SetLocalRotation(localRotation_ * Quaternion::Euler(deg)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    // Hierarchy. SetParent with worldPositionStays keeps the drawn pose (mirrors included);
    // without it the local pose is kept. A parent that is this or one of its descendants is
    // refused with an error.
    Transform* parent() const { return parent_; }
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;
    const std::vector<Transform*>& children() const { return children_; }

    // Set on any write to this transform or an ancestor; cleared by whoever watches it.
    bool hasChanged = false;

  private:
    friend class Component;
    friend class GameObject;
    friend class World;
    void Changed();
    std::vector<Transform*>& siblings() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    std::vector<Component*> listeners_;  // this object's components that hear of changes
};

}  // namespace rf
