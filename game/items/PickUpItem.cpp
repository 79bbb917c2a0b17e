#include "game/items/PickUpItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace rf {

void PickUpItem::RemoveUnpickedAfter(float seconds) {
    Invoke(&PickUpItem::DestroyIfUnpicked, seconds);
}

void PickUpItem::DestroyIfUnpicked() {
    if (!isPicked) Destroy(gameObject());
}

}  // namespace rf
