// Side conversion by the magic book: the fighter takes the look, layers, tags, side lists and
// people count of the other side.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Data_Magic.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/painting/PixelColor.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kConversionDelay = 3.0f;
constexpr float kBurstLifetime = 1.0f;
constexpr float kGravityScale = 6.0f;
constexpr float kShieldArm = 90.0f;

// Shows `sprite` on `r`. An object that shows a painted copy of its picture gets a copy of the
// new one, made as at set-up, so it shows the new side's colours and takes its wounds from now
// on (the wounds of the old picture go with it); painters there that paint the part's copy
// (the torso marks) move to the new one. Objects that show shared art only change sprite.
void SetSprite(SpriteRenderer* r, const std::shared_ptr<Sprite>& sprite) {
    // An empty entry of the asset keeps the part's picture rather than blank it.
    if (!r || !sprite) return;
    r->sprite = sprite;
    GameObject* go = r->gameObject();
    std::vector<PixelColor*> painters = go->GetComponents<PixelColor>();
    if (Blance* part = go->GetComponent<Blance>(); part && part->characterTexture2D) {
        std::shared_ptr<WritableTexture> old = part->texture;
        part->UpdateCharacterTexture();
        for (PixelColor* p : painters)
            if (old && p->texture == old) p->texture = part->texture;
    }
    for (PixelColor* p : painters)
        if (p->characterTexture2D) p->UpdateCharacterTexture();
}

void SetPartSprite(Rigidbody2D* part, const std::shared_ptr<Sprite>& sprite) {
    if (part) SetSprite(part->GetComponent<SpriteRenderer>(), sprite);
}

// The layer of the other side that matches `layer`: each side layer has its twin; anything
// else becomes the new side's body layer.
int OtherSideLayer(int layer, bool toLeft) {
    struct Pair {
        int left, right;
    };
    static const Pair pairs[] = {
        {GameLayers::kFighter_L, GameLayers::kFighter_R},
        {GameLayers::kWeapon_L, GameLayers::kWeapon_R},
        {GameLayers::kShield_L, GameLayers::kShield_R},
        {GameLayers::kMount_L, GameLayers::kMount_R},
        {GameLayers::kCarSeat2_L, GameLayers::kCarSeat2_R},
    };
    for (const Pair& p : pairs)
        if (layer == p.left || layer == p.right) return toLeft ? p.left : p.right;
    return toLeft ? GameLayers::kFighter_L : GameLayers::kFighter_R;
}

void MoveToSide(Transform* t, bool toLeft) {
    t->gameObject()->layer = OtherSideLayer(t->gameObject()->layer, toLeft);
    for (Transform* child : t->children())
        MoveToSide(child, toLeft);
}

}  // namespace

// ---- the requests ----

void CharacterController::Magic_Right() {
    Invoke(&CharacterController::MagicChange_Right, kConversionDelay);
}

void CharacterController::Magic_Left() {
    Invoke(&CharacterController::MagicChange_Left, kConversionDelay);
}

void CharacterController::MagicChange_Right() {
    Convert(true);
}

void CharacterController::MagicChange_Left() {
    Convert(false);
}

// ---- the conversion ----

void CharacterController::Convert(bool toLeft) {
    // Tested when it runs: a fighter mounted meanwhile, or already there, stays as it is.
    if (isBoss || isPetMounts || isPlayer_Left == toLeft) return;

    // 1. The look of the new side, from the sprites of the body kind.
    const Data_Magic* look = isAndroid   ? dataAndroid
                             : isBone    ? dataBone
                             : isRagdoll ? dataRagdoll
                             : isBambo   ? dataBambo
                                         : nullptr;
    if (look) {
        if (toLeft) {
            MagicCharacter_L(look);
        } else {
            MagicCharacter_R(look);
        }
    }
    Spawn_Effect();

    // 2. Layers and tags of the new side. Held weapons and worn shields keep their kind of
    // layer, on the new side, so a converted fighter's blade and shield still work.
    MoveToSide(transform(), toLeft);
    gameObject()->SetTag(toLeft ? GameTags::Team_L : GameTags::Team_R);
    for (Rigidbody2D* arm :
         {UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(), LowerHandRight.get()})
        if (arm) arm->gameObject()->SetTag(toLeft ? GameTags::Arm_L : GameTags::Arm_R);

    isPlayer_Left = toLeft;
    isBattle = false;

    // 3. The side lists: this fighter leaves every list it is in, and the others of the side
    // it leaves keep theirs.
    Unregister();

    // 4. Set-up again for the new side.
    ResetWalkClipSpeed();
    isHit = false;
    for (const Ref<GameObject>& part : body)
        if (part)
            if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(kGravityScale);

    RegisterSide(SideOf(toLeft));
    isBattle = true;
    StandAndWalkAgain();
    GameManager* gm = GameManager::Instance;
    if (gm && gm->isBattle) Battle(SideOf(toLeft));
    if (Blance* b = PartOf(LowerHandLeft)) b->targetRotation = isFaceR ? kShieldArm : -kShieldArm;

    // 5. The people counts: out of the old side (its list too, so clearing that side leaves
    // this fighter alone) and into the new one; the green fighters' count follows the fighter.
    if (GameController* gc = GameController::Instance) {
        GameObject* self = gameObject();
        auto& oldList = toLeft ? gc->listObject_Right : gc->listObject_Left;
        std::erase_if(oldList, [self](const Ref<GameObject>& r) { return r.get() == self; });
        gc->minus(SideOf(!toLeft), 1);
        gc->Addpeople(SideOf(toLeft), self, 1);
        if (toLeft && !counted_) {
            gc->numCharacter += 1;
            counted_ = true;
        } else if (!toLeft && counted_) {
            gc->numCharacter -= 1;
            counted_ = false;
        }
    }
}

// ---- looks ----

void CharacterController::MagicCharacter(Side side, const Data_Magic* asset) {
    // The record holds the left look's fourteen pictures, then the right look's, each in body
    // part order and then the two feet.
    constexpr std::size_t kLook = 14;
    const auto& fields = Magic::Fields();
    if (!asset || fields.size() < 2 * kLook) return;
    const Magic& m = asset->data;
    const std::size_t first = side == Side::Left ? 0 : kLook;
    const std::vector<Rigidbody2D*> parts = Parts();
    for (std::size_t k = 0; k < parts.size(); ++k)
        SetPartSprite(parts[k], m.*fields[first + k].member);
    SetSprite(LegLeft, m.*fields[first + kLook - 2].member);
    SetSprite(LegRight, m.*fields[first + kLook - 1].member);
}

void CharacterController::MagicCharacter_L(const Data_Magic* asset) {
    MagicCharacter(Side::Left, asset);
}

void CharacterController::MagicCharacter_R(const Data_Magic* asset) {
    MagicCharacter(Side::Right, asset);
}

}  // namespace rf
