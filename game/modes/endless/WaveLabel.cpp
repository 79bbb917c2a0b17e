#include "game/modes/endless/WaveLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/modes/endless/EndlessManager.h"

namespace rf {

void WaveLabel::LateUpdate() {
    const int wave = EndlessManager::Instance->wave;
    if (!label || wave == shown_) return;
    shown_ = wave;
    label->text = wave > 0 ? "WAVE " + std::to_string(wave) : "GET READY";
}

}  // namespace rf
