#pragma once
// A portal placed on the field: it opens (its clip, at 0.7 of its speed, ends by calling
// TeleOpen: the box becomes a trigger, the body freezes and the exit shows at the mirror image
// of the portal across x = 0) and removes itself 6 s after it was made. During a battle it
// takes every fighter whose carry anchor enters it and that no portal took before, of either
// side: the body goes under the anchor and the anchor makes the passage to the exit (Point2).
// Anything bearing the stop tag that enters also brings it to rest and shows the exit. Put down
// anywhere, it stands on the ground below, at the height of the fighters' chests.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Animation;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;

class Teleport : public Behaviour {
  public:
    static constexpr float kLifetime = 6.0f;
    static constexpr float kClipSpeed = 0.7f;
    static constexpr const char* kOpenClip = "open";

    // Template: the exit, the box, the body, the clip player and the side of the template.
    Ref<GameObject> teleSpawn;
    Ref<GameObject> col;  // the anchor taken last
    Ref<BoxCollider2D> box;
    Ref<Rigidbody2D> rb;
    Ref<Animation> anim;
    bool isLeft = false;
    // Where it stands: its middle this high over the ground below where it was put (0: where
    // it was put).
    float standHeight = 0.0f;

    // Portals in the world now (the anchors' circles are on only while one stands).
    static int Standing() { return standing_; }

    // Places the exit at the mirrored position and shows it.
    void TeleOut();
    // Moves the anchor taken last to the exit.
    void SetPosition();
    // The end of the opening: trigger, rest, exit shown (called by the clip).
    void TeleOpen();

  protected:
    void Awake() override { ++standing_; }
    void OnDestroy() override { --standing_; }
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    void Rest();
    static inline int standing_ = 0;
};

}  // namespace rf
