// Melee strikes and ranged fire: the strike dispatch and cycle, the strike with its random
// poses, jump and kick, the blade's sound, opening fire with the arm aim by kind, and the throw
// swing.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/time/Random.h"
#include "game/core/Kinds.h"
#include "game/fighter/CharacterController.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"
#include "game/weapons/guns/Gun2D.h"

namespace rf {
namespace {

constexpr float kRestArm = -10.0f;
constexpr float kKickLegMass = 0.6f;
constexpr float kThrowSwingDelay = 1.0f;

// A whole number drawn from a to b - 1, as a target angle.
float R(int a, int b) {
    return static_cast<float>(Random::Range(a, b));
}

bool Throwing(RangedType k) {
    return Kind(k).aim == RangedAim::Throw;
}

bool Pistol(RangedType k) {
    return Kind(k).aim == RangedAim::Pistol;
}

}  // namespace

// ---- strike dispatch and cycle ----

void CharacterController::OnEnemyInReach() {
    if (isBoss_Gun) return;
    if (isStabbing || !isWeapon) {
        ResetAllBody();
        // Aiming left: a green fighter with its enemy on the left, a red one without it on the
        // right.
        bool aimLeft = isPlayer_Left ? HaveL : !HaveR;
        if (aimLeft) {
            StrikeLeft();
        } else {
            StrikeRight();
        }
    }
    isAttack = false;
}

void CharacterController::StrikeRight() {
    Strike(true);
}

void CharacterController::StrikeLeft() {
    Strike(false);
}

void CharacterController::Strike(bool rightFirst) {
    const bool blade = isStabbing;
    StabbingManager* held = HeldStabbing();
    const bool idle = blade && held && held->itemTypeStabbing == StabbingType::Point_2;
    // A strike toward the right recovers to +10, one toward the left (or none) to -10: the
    // same rest pose, mirrored with the facing.
    bool towardRight = false;
    if (!idle) {
        bool right = false, left = false;
        if (rightFirst) {
            right = HaveR;
            left = !right && HaveL;
        } else {
            left = HaveL;
            right = !left && HaveR;
        }
        towardRight = right;
        if ((right || left) && CastLine(limitX1, 0.0f)) {
            // Arm pose: right upper, right lower, left upper, left lower, drawn in that order.
            float uhr, lhr, uhl, lhl;
            if (blade && right) {
                uhr = R(40, 160), lhr = R(60, 160), uhl = R(30, 70), lhl = R(110, 120);
            } else if (blade) {
                uhr = R(-160, -40), lhr = R(-160, -60), uhl = R(-80, -30), lhl = R(-100, -60);
            } else if (right) {
                uhr = R(90, 110), lhr = R(110, 120), uhl = R(30, 70), lhl = R(110, 120);
            } else {
                uhr = R(-110, -90), lhr = R(-120, -110), uhl = R(-70, -30), lhl = R(-120, -110);
            }
            SetTarget(UpHandRight, uhr);
            SetTarget(LowerHandRight, lhr);
            if (!isShield) {
                SetTarget(UpHandLeft, uhl);
                SetTarget(LowerHandLeft, lhl);
            }
            if (!isPetMounts) {
                int d = Random::Range(0, 5);
                bool jump = blade ? d == 4 : d == 3;
                bool kick = !blade && d == 2;
                if (jump && Body2)
                    Body2->AddForce(Vector2(transform()->up()) * force, ForceMode2D::Force);
                if (kick) {
                    if (right) {
                        SetTarget(UpLegRight, R(80, 90));
                        SetTarget(LowerLegRight, R(60, 70));
                    } else {
                        SetTarget(UpLegRight, R(-90, -80));
                        SetTarget(LowerLegRight, R(-70, -60));
                    }
                    if (UpLegRight) UpLegRight->SetMass(kKickLegMass);
                    if (LowerLegRight) LowerLegRight->SetMass(kKickLegMass);
                    if (Animation* a = anim.get()) a->SetEnabled(false);
                }
            }
            if (blade) AudioManagerStab();
        }
        // A bare-handed fighter still holding a throwing weapon takes the throw pose.
        RangedManager* thrown = HeldRanged();
        if (!blade && thrown && Throwing(thrown->itemTypeRanged)) {
            if (HaveR) {
                SetTarget(UpHandRight, R(90, 110));
                SetTarget(LowerHandRight, R(110, 120));
                float a = R(30, 70), b = R(110, 120);
                if (!isShield) {
                    SetTarget(UpHandLeft, a);
                    SetTarget(LowerHandLeft, b);
                }
            } else if (HaveL) {
                SetTarget(UpHandRight, R(-110, -90));
                SetTarget(LowerHandRight, R(-120, -110));
                float a = R(-70, -30), b = R(-120, -110);
                if (!isShield) {
                    SetTarget(UpHandLeft, a);
                    SetTarget(LowerHandLeft, b);
                }
            }
        }
    }
    if (towardRight) {
        Invoke(&CharacterController::StrikeRecoveryPositive, speed_Stabbing2);
    } else {
        Invoke(&CharacterController::RecoverStrike, speed_Stabbing2);
    }
}

void CharacterController::RecoverStrike() {
    RecoverArms(kRestArm);
}

void CharacterController::StrikeRecoveryPositive() {
    RecoverArms(-kRestArm);
}

void CharacterController::RecoverArms(float angle) {
    // Both legs get back the weight they had at set-up (a kick left the right one light).
    if (UpLegRight) UpLegRight->SetMass(upLegMass_);
    if (LowerLegRight) LowerLegRight->SetMass(lowLegMass_);
    if (UpLegLeft) UpLegLeft->SetMass(upLegMass_);
    if (LowerLegLeft) LowerLegLeft->SetMass(lowLegMass_);
    if (Animation* a = anim.get()) a->SetEnabled(true);
    SetTarget(UpHandRight, angle);
    SetTarget(LowerHandRight, angle);
    if (!isShield) {
        SetTarget(UpHandLeft, angle);
        SetTarget(LowerHandLeft, angle);
    }
    Invoke(&CharacterController::OnEnemyInReach, speed_Stabbing);
}

void CharacterController::AudioManagerStab() {
    StabbingManager* held = HeldStabbing();
    if (held && held->itemTypeStabbing != StabbingType::Point_2) held->StabbAudioAtk();
}

// ---- ranged fire ----

void CharacterController::FireRanged() {
    if (isStabbing || !isWeapon) {
        isAttack = false;
        return;
    }
    ResetAllBody();
    if (isDouble) {
        float s = 1.0f;
        float right = 95.0f;
        if (isPlayer_Left) {
            s = HaveL ? -1.0f : 1.0f;
        } else if (HaveR) {
            s = 1.0f;
        } else {
            s = -1.0f;
            right = 90.0f;
        }
        SetTarget(UpHandRight, right * s);
        SetTarget(LowerHandRight, right * s);
        SetTarget(UpHandLeft, 85.0f * s);
        SetTarget(LowerHandLeft, 85.0f * s);
        isAttack = false;
    }
    GameObject* weapon = ranged.get();
    if (!weapon) return;
    RangedManager* m = weapon->GetComponent<RangedManager>();
    if (m) {
        const RangedType kind = m->itemTypeRanged;
        const bool aimLeft = isPlayer_Left ? HaveL : !HaveR;
        auto aimRight = [this](float degrees) {
            SetTarget(UpHandRight, degrees);
            SetTarget(LowerHandRight, degrees);
        };
        auto towerPose = [this] { PoseArms(-10, -60, 30, 20); };
        if (Pistol(kind)) {
            aimRight(aimLeft ? -90.0f : 90.0f);
        } else if (isTower) {
            towerPose();
        }
        if (Throwing(kind)) {
            aimRight(aimLeft ? -120.0f : 120.0f);
        } else if (isTower) {
            towerPose();
        }
        if (Kind(kind).aim == RangedAim::Bow) {
            if (isPlayer_Left) {
                aimRight(HaveL ? -90.0f : (isTower ? 60.0f : 90.0f));
            } else {
                aimRight(HaveR ? 90.0f : -90.0f);
            }
        } else if (isTower) {
            towerPose();
        }
    }
    if (Gun2D* gun = weapon->GetComponent<Gun2D>()) gun->Battle();
    Invoke(&CharacterController::ThrowSwing, kThrowSwingDelay);
    isAttack = false;
}

void CharacterController::ThrowSwing() {
    StopAllRoutines();
    RangedManager* m = HeldRanged();
    if (!m || !Throwing(m->itemTypeRanged)) return;
    if (!HaveL && !HaveR) ResetPlayer();
    bool aimLeft = isPlayer_Left ? HaveL : !HaveR;
    if (aimLeft) {
        StrikeLeft();
    } else {
        StrikeRight();
    }
    isWeapon = false;
}

}  // namespace rf
