#pragma once
// One feeder of the endless panel's bars. Once a second it finds every active object of its
// side's tag (Team_L for the left scan, Team_R for the right) and writes the distance from its
// own position to the nearest one's second child (the aim point every fighter, pet, machine and
// tower has) into the panel, which turns it into the bar. A scan that finds nothing, or only
// objects without a second child, leaves the bar as it was.

#include <vector>

#include "engine/core/Behaviour.h"

namespace rf {

class PanelProgessEndless;

class CheckProgress : public Behaviour {
  public:
    static constexpr float kScanPeriod = 1.0f;

    Ref<PanelProgessEndless> progress;
    // The objects the last scan found.
    std::vector<Ref<GameObject>> enemyList;
    // True: the left scan (FindLeft), else the right one (FindRight).
    bool isLeft = true;

    void FindLeft();
    void FindRight();

  protected:
    void Start() override;

  private:
    void Scan(bool left);
};

}  // namespace rf
