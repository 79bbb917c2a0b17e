#include "game/items/BombManager.h"

namespace rf {

void BombManager::Start() {
    RemoveUnpickedAfter(kLifetime);
}

}  // namespace rf
