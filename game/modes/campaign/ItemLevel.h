#pragma once
// A campaign level button of the home screen. Each time it is shown it shows itself locked
// (its lock overlay up, its button not pressable) above the highest unlocked level
// (GameData::UnlockedLevel) and open at or below it; the first level's button then selects
// itself, so the first level is the chosen one whenever the campaign panel opens. A press
// selects the level: the click, the home screen's one level mark moved onto the button, and the
// level stored as the one to play (GameData::CurrentLevel).

#include "engine/core/Behaviour.h"

namespace rf {

class Button;

class ItemLevel : public Behaviour {
  public:
    // The 0-based level of this button.
    int Index = 0;
    Ref<GameObject> lockObj;
    Ref<Button> btnPress;

    // The press handler, bound with the button's own object (`b` receives the mark).
    void SelectItem(GameObject* b);

  protected:
    void OnEnable() override;

  private:
    void RefreshLock();
};

}  // namespace rf
