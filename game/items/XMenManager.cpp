/*
 * Starts the inherited removal countdown with this item's own time limit.
 */
#include "game/items/XMenManager.h"

namespace rf {

void XMenManager::Start() {
    RemoveUnpickedAfter(kLifetime);
}

}  // namespace rf
