#include "game/content/SideTrim.h"

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Palette.h"
#include "game/fighter/CharacterController.h"

namespace rf {
namespace {}  // namespace

void SideTrim::Start() {
    Paint();
}

void SideTrim::LateUpdate() {
    Paint();
}

void SideTrim::Paint() {
    if (!wearer_) wearer_ = GetComponentInParent<CharacterController>();
    bool side = wearer_ ? wearer_->isPlayer_Left : left;
    for (const Ref<SpriteRenderer>& r : trims)
        if (r) r->color = side ? Palette::kGreen : Palette::kRed;
}

}  // namespace rf
