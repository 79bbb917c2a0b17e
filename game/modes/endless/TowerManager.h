#pragma once
// One tower of the endless scene: the green (left, the player's) or the red (right, the
// enemy's). It has a whole-number health that its side's label shows, and takes hits through
// ITowerDamage from whatever touches its collider (fists, blades, shots, dragons): which side's
// attackers can reach it is set by its physics layer. When its health drops below 0 it falls,
// which ends the run: the other side's end panel opens, the waves stop, the battle flag is
// cleared, both sides are cleared from the field, an effect plays where it stood and the tower's
// object is switched off.
//
// A tower falls once: a hit that still reaches it within the step of its fall (or later) changes
// its health but runs no second fall. One run ends once: when the other tower has already
// fallen, this one's fall changes nothing but its own label.
// (Both towers refer to both panels, so an open panel is the run's end for either.)

#include "engine/core/Behaviour.h"
#include "game/modes/endless/ITowerDamage.h"

namespace rf {

class Text;
struct Template;

class TowerManager : public Behaviour, public ITowerDamage {
  public:
    static constexpr float kEffectSeconds = 1.0f;

    // Current health; set from EndlessManager::healthy at scene start and by Heal.
    int healthy = 0;
    // Played where the tower stood when it falls.
    const Template* effect = nullptr;
    // True: the green tower.
    bool isLeft = true;
    // The end panels: green wins (the red tower fell) and red wins (the green tower fell).
    Ref<GameObject> panelEndGreen, panelEndRed;
    // The two towers' health labels; a tower writes only its own side's.
    Ref<Text> txtGreen, txtRed;

    // Health minus damage (saturated at the int bounds); below 0 the tower falls.
    void TakeDamage(int damage) override;
    // Health back to the run's starting value, shown on the label.
    void Heal();
    // Places the template at the position and removes it 1 s later.
    static void SpawnEffect(const Template* effect, Vector3 position);

    bool fallen() const { return fallen_; }
    // An end panel is open: a tower has fallen and the run is over (nothing hides a panel).
    bool RunEnded() const;

  protected:
    void Start() override;

  private:
    void Fall();
    void ShowHealth(int value);
    bool fallen_ = false;
};

}  // namespace rf
