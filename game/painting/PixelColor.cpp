#include "game/painting/PixelColor.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/painting/WoundDraws.h"
#include "game/painting/WoundPainter.h"
#include "game/painting/WritableTexture.h"

namespace rf {

void PixelColor::Awake() {
    if (!isBoss_Texture) UpdateCharacterTexture();
}

std::shared_ptr<WritableTexture> PixelColor::CopyTexture2D(const std::shared_ptr<Texture2D>& source,
                                                           Rect region) {
    if (!source) return texture;
    texture = WritableTexture::Copy(*source, region);
    return texture;
}

void PixelColor::UpdateCharacterTexture() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture()) return;
    std::shared_ptr<Sprite> shown = renderer->sprite;
    characterTexture2D = CopyTexture2D(shown->texture(), shown->rect());
    auto sprite =
        Sprite::Create(characterTexture2D->texture(), characterTexture2D->ToTexture(shown->rect()),
                       shown->pivot(), Sprite::kDefaultPixelsPerUnit);
    if (sprite) sprite->name = shown->name;
    renderer->sprite = sprite;
    renderer->material().mainTexture = characterTexture2D->texture();
}

// ---- stumps ----

void PixelColor::Stump(StumpId id, bool broken) {
    const StumpBands& bands = PaintingTables::Current()[id];
    WritableTexture* target = isBoss_Texture ? nullptr : texture.get();
    WoundColours colours{red1a, red2a, red3a};
    WoundDraws& draws = WoundDraws::Effect();
    if (broken) {
        WoundPainter::Torn(target, bands.broken, bands.edges, colours, colo, draws);
    } else {
        WoundPainter::Ragged(target, bands.damaged, {}, {}, colours, colo, draws);
    }
    if (target) target->Apply();
}

void PixelColor::Leg_Bambo(bool broken) {
    Stump(StumpId::Leg_Bambo, broken);
}

void PixelColor::Leg_Android(bool broken) {
    Stump(StumpId::Leg_Android, broken);
}

void PixelColor::LowLeg_Ragdoll(bool broken) {
    Stump(StumpId::LowLeg_Ragdoll, broken);
}

// ---- marks ----

void PixelColor::PaintMark(MarkId id) {
    if (!texture) return;
    WoundPainter::Mark(texture.get(), PaintingTables::Current()[id], {red1a, red2a, red3a});
    texture->Apply();
}

void PixelColor::Body1_Dead() {
    PaintMark(MarkId::Body1_Dead);
}

void PixelColor::Body1_Dead1() {
    PaintMark(MarkId::Body1_Dead1);
}

void PixelColor::Body2_Dead() {
    PaintMark(MarkId::Body2_Dead);
}

void PixelColor::Body2_Dead1() {
    PaintMark(MarkId::Body2_Dead1);
}

void PixelColor::Body3_Dead() {
    PaintMark(MarkId::Body3_Dead);
}

void PixelColor::Body3_Dead1() {
    PaintMark(MarkId::Body3_Dead1);
}

}  // namespace rf
