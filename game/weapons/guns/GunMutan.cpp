/*
 * Schedules a single delayed call that reads `parent` only when it fires, so the reference may be
 * set until then.
 */
#include "game/weapons/guns/GunMutan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace rf {

void GunMutan::Start() {
    Invoke(&GunMutan::AttachToParent, kAttachAfter);
}

void GunMutan::AttachToParent() {
    if (GameObject* p = parent.get()) transform()->SetParent(p->transform(), true);
}

}  // namespace rf
