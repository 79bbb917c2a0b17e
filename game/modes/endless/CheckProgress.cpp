/*
 * Runs one tag scan on a repeating timer, picked once in Start by isLeft, and pushes the shrinking
 * minimum distance to the panel while it walks the list.
 */
#include "game/modes/endless/CheckProgress.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "game/core/GameTags.h"
#include "game/modes/endless/PanelProgessEndless.h"

namespace rf {

void CheckProgress::Start() {
    if (isLeft)
        InvokeRepeating(&CheckProgress::FindLeft, 0.0f, kScanPeriod);
    else
        InvokeRepeating(&CheckProgress::FindRight, 0.0f, kScanPeriod);
}

void CheckProgress::FindLeft() {
    Scan(true);
}

void CheckProgress::FindRight() {
    Scan(false);
}

void CheckProgress::Scan(bool left) {
    // The list is rebuilt on every scan, so objects from the previous one don't linger.
    enemyList.clear();
    for (GameObject* found :
         GameObject::FindGameObjectsWithTag(left ? GameTags::Team_L : GameTags::Team_R))
        enemyList.emplace_back(found);
    float nearest = std::numeric_limits<float>::max();
    const Vector3 here = transform()->position();
    for (const Ref<GameObject>& found : enemyList) {
        // The aim point is the second child; an object without one is not measured.
        if (!found || found->transform()->childCount() < 2) continue;
        const float d = Vector3::Distance(here, found->transform()->GetChild(1)->position());
        // Distances 9, 4, 7 write 9, then 4, and pass over 7, so the last value the panel receives
        // is the smallest.
        if (d >= nearest) continue;
        nearest = d;
        if (!progress) continue;
        if (left) {
            progress->maxLeft = d;
            progress->ProgressLeft();
        } else {
            progress->maxRight = d;
            progress->ProgressRight();
        }
    }
}

}  // namespace rf
