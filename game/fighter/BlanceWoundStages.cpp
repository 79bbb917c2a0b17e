// The wound stages of Blance: one routine that runs a stage for any body kind from a row per
// kind, the named routine of every part and kind, and the writable copy of the part's texture
// that they paint into. The limits and bands come from the painting tables.

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/painting/PixelColor.h"
#include "game/painting/WoundDraws.h"
#include "game/painting/WoundPainter.h"
#include "game/painting/WritableTexture.h"

namespace rf {

// ---- shared steps ----

Blance::WoundStep Blance::PaintFleshStage(FleshWoundId id, int damage) {
    LowerHealth(damage);
    const rf::FleshWound& w = PaintingTables::Current()[id];
    WritableTexture* target = isBoss_Texture ? nullptr : texture.get();
    WoundColours colours{red1a, red2a, red3a};
    WoundDraws& draws = WoundDraws::Effect();
    float h = healthy;
    if (h > w.lower && h <= w.upper) {
        WoundPainter::Ragged(target, w.first, w.leftOut, w.drawnOnly, colours, colo, draws);
        return WoundStep::First;
    }
    if (h <= w.lower) {
        WoundPainter::Torn(target, w.second, w.transparent, colours, colo, draws);
        return WoundStep::Second;
    }
    return WoundStep::None;
}

Blance::WoundStep Blance::PaintBlockStage(BlockWoundId id, int damage) {
    const PaintingTables& tables = PaintingTables::Current();
    WritableTexture* target = isBoss_Texture ? nullptr : texture.get();
    if (id == BlockWoundId::Head_BamBo) WoundPainter::Block(target, tables.bambooEveryHit, red3a);
    LowerHealth(damage);
    const rf::BlockWound& w = tables[id];
    float h = healthy;
    if (h > w.lower && h <= w.upper) {
        WoundPainter::Block(target, w.first, red3a);
        return WoundStep::First;
    }
    if (h <= w.lower) {
        WoundPainter::Block(target, w.second, red3a);
        return WoundStep::Second;
    }
    return WoundStep::None;
}

bool Blance::BoneStage(BoneWoundId id, int damage) {
    Spawn_EffectSmall_Bombo(Effect_Bleed, transform());
    LowerHealth(damage);
    return healthy <= PaintingTables::Current()[id];
}

void Blance::ApplyWounds() {
    if (!isBoss_Texture && texture) texture->Apply();
}

void Blance::BambooSideEffect() {
    if (player && player->isPlayer_Left) {
        Spawn_EffectSmall_Bombo(effect_S_L, transform());
    } else {
        Spawn_EffectBig_Bombo(effect_S_R, transform());
    }
}

PixelColor* Blance::StumpPainter(bool left) const {
    return (left ? pixel_L : pixel_R).get();
}

// ---- one routine for every kind ----

namespace {

// What a first stage shows besides the paint.
enum class FirstShow { Nothing, Bleed, Chips };

// How one painted kind runs its stages. A head or torso part starts the bleed-out in the first
// stage and dies in the second; a limb breaks off in the second. A lower leg has its foot's
// stump painted first in both stages.
struct PaintedKind {
    FirstShow show;
    bool healBeforeShow;    // head and torso: the bleed-out starts before the show
    bool stumpOnSharedArt;  // the stump is asked even when the part keeps its shared art
    void (PixelColor::*stump)(bool broken);
};

// Rows by WoundKind; bone paints nothing and has no row.
constexpr PaintedKind kPaintedKinds[] = {
    {FirstShow::Bleed, true, true, &PixelColor::LowLeg_Ragdoll},  // ragdoll
    {FirstShow::Nothing, true, false, &PixelColor::Leg_Android},  // android
    {FirstShow::Chips, false, false, &PixelColor::Leg_Bambo},     // bamboo
};

// The android rows follow the ragdoll rows in the flesh table.
constexpr int kFleshRowsPerKind = 8;

}  // namespace

void Blance::WoundStage(WoundKind kind, WoundPart part, int damage, bool left) {
    const int row = static_cast<int>(part);
    const bool torso = part <= WoundPart::Body3;
    if (kind == WoundKind::Bone) {
        if (!BoneStage(static_cast<BoneWoundId>(row), damage)) return;
        if (torso) {
            Dead();
        } else {
            TakeHeal();
            Break_Body(left);
        }
        return;
    }
    const PaintedKind& k = kPaintedKinds[static_cast<int>(kind)];
    const WoundStep step =
        kind == WoundKind::Bamboo
            ? PaintBlockStage(static_cast<BlockWoundId>(row), damage)
            : PaintFleshStage(static_cast<FleshWoundId>(
                                  kind == WoundKind::Android ? row + kFleshRowsPerKind : row),
                              damage);
    PixelColor* stump = part == WoundPart::LowLeg && (k.stumpOnSharedArt || !isBoss_Texture)
                            ? StumpPainter(left)
                            : nullptr;
    switch (step) {
        case WoundStep::First:
            if (stump) (stump->*k.stump)(false);
            if (torso && k.healBeforeShow) TakeHeal();
            if (k.show == FirstShow::Bleed) Spawn_Effect(Effect_Bleed, transform());
            if (k.show == FirstShow::Chips) BambooSideEffect();
            if (torso && !k.healBeforeShow) TakeHeal();
            break;
        case WoundStep::Second:
            if (stump) (stump->*k.stump)(true);
            if (torso) {
                Dead();
            } else {
                TakeHeal();
                Break_Body(left);
            }
            break;
        case WoundStep::None:
            break;
    }
    ApplyWounds();
}

// ---- the named routines of each kind ----

void Blance::Head_Ragdoll(int damage) {
    WoundStage(WoundKind::Ragdoll, WoundPart::Head, damage, false);
}

void Blance::Body1_Ragdoll(int damage) {
    WoundStage(WoundKind::Ragdoll, WoundPart::Body1, damage, false);
}

void Blance::Body2_Ragdoll(int damage) {
    WoundStage(WoundKind::Ragdoll, WoundPart::Body2, damage, false);
}

void Blance::Body3_Ragdoll(int damage) {
    WoundStage(WoundKind::Ragdoll, WoundPart::Body3, damage, false);
}

void Blance::UpHand_Ragdoll(int damage, bool left) {
    WoundStage(WoundKind::Ragdoll, WoundPart::UpHand, damage, left);
}

void Blance::LowerHand_Ragdoll(int damage, bool left) {
    WoundStage(WoundKind::Ragdoll, WoundPart::LowHand, damage, left);
}

void Blance::UpLeg_Ragdoll(int damage, bool left) {
    WoundStage(WoundKind::Ragdoll, WoundPart::UpLeg, damage, left);
}

void Blance::LowLeg_Ragdoll(int damage, bool left) {
    WoundStage(WoundKind::Ragdoll, WoundPart::LowLeg, damage, left);
}

void Blance::Head_Anroid(int damage) {
    WoundStage(WoundKind::Android, WoundPart::Head, damage, false);
}

void Blance::Body1_Anroid(int damage) {
    WoundStage(WoundKind::Android, WoundPart::Body1, damage, false);
}

void Blance::Body2_Anroid(int damage) {
    WoundStage(WoundKind::Android, WoundPart::Body2, damage, false);
}

void Blance::Body3_Anroid(int damage) {
    WoundStage(WoundKind::Android, WoundPart::Body3, damage, false);
}

void Blance::UpHand_Android(int damage, bool left) {
    WoundStage(WoundKind::Android, WoundPart::UpHand, damage, left);
}

void Blance::LowHand_Androi(int damage, bool left) {
    WoundStage(WoundKind::Android, WoundPart::LowHand, damage, left);
}

void Blance::UpLeg_Android(int damage, bool left) {
    WoundStage(WoundKind::Android, WoundPart::UpLeg, damage, left);
}

void Blance::LowLeg_Android(int damage, bool left) {
    WoundStage(WoundKind::Android, WoundPart::LowLeg, damage, left);
}

void Blance::Head_BamBo(int damage) {
    WoundStage(WoundKind::Bamboo, WoundPart::Head, damage, false);
}

void Blance::Body1_Bambo(int damage) {
    WoundStage(WoundKind::Bamboo, WoundPart::Body1, damage, false);
}

void Blance::Body2_Bambo(int damage) {
    WoundStage(WoundKind::Bamboo, WoundPart::Body2, damage, false);
}

void Blance::Body3_Bambo(int damage) {
    WoundStage(WoundKind::Bamboo, WoundPart::Body3, damage, false);
}

void Blance::UpHand_Bambo(int damage, bool left) {
    WoundStage(WoundKind::Bamboo, WoundPart::UpHand, damage, left);
}

void Blance::LowHand_Bambo(int damage, bool left) {
    WoundStage(WoundKind::Bamboo, WoundPart::LowHand, damage, left);
}

void Blance::UpLeg_Bambo(int damage, bool left) {
    WoundStage(WoundKind::Bamboo, WoundPart::UpLeg, damage, left);
}

void Blance::LowLeg_Bambo(int damage, bool left) {
    WoundStage(WoundKind::Bamboo, WoundPart::LowLeg, damage, left);
}

void Blance::Head_Bone(int damage) {
    WoundStage(WoundKind::Bone, WoundPart::Head, damage, false);
}

void Blance::Body1_Bone(int damage) {
    WoundStage(WoundKind::Bone, WoundPart::Body1, damage, false);
}

void Blance::Body2_Bone(int damage) {
    WoundStage(WoundKind::Bone, WoundPart::Body2, damage, false);
}

void Blance::Body3_Bone(int damage) {
    WoundStage(WoundKind::Bone, WoundPart::Body3, damage, false);
}

void Blance::UpHand_Bone(int damage, bool left) {
    WoundStage(WoundKind::Bone, WoundPart::UpHand, damage, left);
}

void Blance::LowerHand_Bone(int damage, bool left) {
    WoundStage(WoundKind::Bone, WoundPart::LowHand, damage, left);
}

void Blance::UpLeg_Bone(int damage, bool left) {
    WoundStage(WoundKind::Bone, WoundPart::UpLeg, damage, left);
}

void Blance::LowLeg_Bone(int damage, bool left) {
    WoundStage(WoundKind::Bone, WoundPart::LowLeg, damage, left);
}

// ---- the writable copy ----

std::shared_ptr<WritableTexture> Blance::CopyTexture2D(const std::shared_ptr<Texture2D>& source,
                                                       Rect region) {
    if (!source) return texture;
    texture = WritableTexture::Copy(*source, region);
    return texture;
}

void Blance::UpdateCharacterTexture() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture()) return;
    std::shared_ptr<Sprite> shown = renderer->sprite;
    characterTexture2D = CopyTexture2D(shown->texture(), shown->rect());
    // The heads of the bamboo and android kinds turn about points of their own. A part of
    // neither head nor ragdoll keeps its pivot: it shows the copy through a new sprite too,
    // since the copy holds only the part's own rectangle of the sheet.
    Vector2 pivot = shown->pivot();
    if (isHead_BamBo_Head) {
        pivot = {0.7488154f, 0.3152731f};
    } else if (isHead_Android_Head) {
        pivot = {0.6002179f, 0.3885452f};
    } else if (isHead_Ragdoll) {
        pivot = {0.5f, 0.5f};
    }
    auto sprite =
        Sprite::Create(characterTexture2D->texture(), characterTexture2D->ToTexture(shown->rect()),
                       pivot, Sprite::kDefaultPixelsPerUnit);
    if (sprite) sprite->name = shown->name;
    renderer->sprite = sprite;
    renderer->material().mainTexture = characterTexture2D->texture();
}

}  // namespace rf
