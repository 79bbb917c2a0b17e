#include "game/items/RangedManager.h"

namespace rf {

void RangedManager::Start() {
    RemoveUnpickedAfter(kUnpickedLifetime);
}

}  // namespace rf
