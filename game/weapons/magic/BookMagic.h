#pragma once
// The magic book a fighter holds: it turns one enemy fighter after another to the book's side.
//
// Once its side's battle starts it searches every 1 s (first after 1 s) while it has no
// target: the first living fighter carrying the enemy side's team tag becomes the target. In the
// next frame it shows the target's aura and asks it over (a left book asks `Magic_Right` of a
// red target, a right book `Magic_Left` of a green one); 3 s later the fighter changes side. A
// target holding a book itself is held but not asked. It keeps its target until the target's
// object is gone or the target dies, then searches again.
//
// Switched off (its holder removed, the book taken away), it takes only its own entry out of
// its side's start list and, when it still has a target, asks the opposite and hides the aura,
// so the target returns to its side 3 s later.
//
// It floats before its holder's chest, bobbing, on the side the holder faces.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class AudioClip;
class CharacterController;
class GameObject;

class BookMagic : public Behaviour {
  public:
    static constexpr float kFirstSearch = 1.0f;
    static constexpr float kSearchPeriod = 1.0f;
    // Where it floats, from the holder's chest (world units), and its bobbing.
    static constexpr float kHoldAhead = 1.0f;
    static constexpr float kHoldUp = 0.5f;
    static constexpr float kBob = 0.12f;
    static constexpr float kBobSpeed = 3.0f;

    bool isLeft = false;   // a left-side book
    bool isMagic = false;  // the spell was cast on the current target
    std::vector<Ref<GameObject>>
        enemyList;                        // the last search's finds (the holder stands while any)
    Ref<CharacterController> enemyList2;  // the current target
    std::shared_ptr<AudioClip> castClip;  // played as the spell is cast

    void Battle();
    void FindEnemyGame();

  protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Ref<CharacterController> holder_;
    bool searching_ = false;  // its repeating search is armed
};

}  // namespace rf
