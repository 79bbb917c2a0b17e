#include "game/modes/endless/TowerHealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/content/Palette.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/TowerManager.h"

namespace rf {

float TowerHealthBar::Share(int health, int full) {
    if (full <= 0 || health <= 0) return 0.0f;
    if (health >= full) return 1.0f;
    return static_cast<float>(health) / static_cast<float>(full);
}

void TowerHealthBar::LateUpdate() {
    if (!tower || !fill) return;
    if (seen_ && tower->healthy < lastHealth_) flash_ = kFlashSeconds;
    seen_ = true;
    lastHealth_ = tower->healthy;
    if (keep) {
        flash_ = std::max(0.0f, flash_ - Time::deltaTime);
        keep->color = flash_ > 0.0f ? Color(1.0f, 0.72f, 0.68f, 1.0f) : Color::white();
    }
    const float share = Share(tower->healthy, EndlessManager::Instance->healthy);
    fill->transform()->SetLocalScale({length * share, 0.5f, 1.0f});
    fill->color = share > 0.5f    ? Palette::kGreenLight
                  : share > 0.25f ? Palette::kOrange
                                  : Palette::kRed;
}

}  // namespace rf
