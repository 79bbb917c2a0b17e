#include "game/content/FighterBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/FighterArt.h"
#include "game/content/FighterEffects.h"
#include "game/content/FighterPainters.h"
#include "game/content/GearArt.h"
#include "game/content/MagicTemplates.h"
#include "game/content/MeleeTemplates.h"
#include "game/content/Palette.h"
#include "game/core/DataAssets.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/items/JetPack.h"
#include "game/items/Point2.h"
#include "game/weapons/guns/GunMutan.h"
#include "game/weapons/guns/GunRobot.h"
#include "game/weapons/melee/Broom.h"

namespace rf {
namespace {

// The broom's stick and bristles, in units from the broom object (its picture's bounds). The
// handle reaches 3.35 ahead of the seat, further than a walker's fists reach the rider's head
// when the walker steps into it, so a bare-handed walker meets the stick before it can land
// its blows on the rider.
constexpr Vector2 kBroomSize{6.25f, 0.8f};
constexpr Vector2 kBroomMiddle{0.225f, -1.2f};
// The broom's flight: units a second, and the distance from the broom to the enemy's torso
// where it halts: the stick's reach ahead of the seat and a torso's height above the stick, so
// it halts as its stick meets the enemy instead of shoving the enemy along.
constexpr float kBroomSpeed = 4.0f;
constexpr float kBroomReach = kBroomMiddle.x + kBroomSize.x * 0.5f + 1.65f;

using BP = BodyPart;

// A sheet pixel in a part's own units (sprites at 100 pixels per unit) and in world units
// (parts at scale 10).
constexpr float kPixel = 0.01f;
// The boss gunners' gun part: its size and where it is drawn (in front of the body).
constexpr float kMutantGunScale = 1.4f;
constexpr int kMutantGunOrder = 13;
// The boss gunner's robot gun: its shot and launch speed.
constexpr const char* kRobotGunShot = "Bullet_Machine";
constexpr float kRobotGunSpeed = 30.0f;
constexpr float kPartScale = 10.0f;
constexpr float kWorldPixel = kPixel * kPartScale;

// The wound colours of every painted part: the palette's fresh and dark blood and two deeper
// shades.
constexpr Color kRed3 = Color::Hex(0x930F17);
constexpr Color kRed4 = Color::Hex(0x55070B);

constexpr const char* kPartNames[12] = {
    "Head",          "Body1",          "Body2",     "Body3",      "UpHandLeft",   "UpHandRight",
    "LowerHandLeft", "LowerHandRight", "UpLegLeft", "UpLegRight", "LowerLegLeft", "LowerLegRight",
};

// The standing pose: legs a little apart. The stand clip holds it; the walk swings the legs.
struct LegPose {
    float upLeft, upRight, lowLeft, lowRight;
};
constexpr LegPose kStand{6.0f, -6.0f, 2.0f, -2.0f};
constexpr float kWalkClipLength = 0.4f;

// `v` turned counter-clockwise by `degrees`.
Vector2 Turned(Vector2 v, float degrees) {
    float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The head and the three torso segments: what pushes the neighbours in a side's crowd.
bool IsTrunk(BP p) {
    return p == BP::Head || p == BP::Body1 || p == BP::Body2 || p == BP::Body3;
}

bool IsArm(BP p) {
    return p == BP::UpHandLeft || p == BP::UpHandRight || p == BP::LowerHandLeft ||
           p == BP::LowerHandRight;
}

float StandTarget(BP p) {
    switch (p) {
        case BP::UpLegLeft:
            return kStand.upLeft;
        case BP::UpLegRight:
            return kStand.upRight;
        case BP::LowerLegLeft:
            return kStand.lowLeft;
        case BP::LowerLegRight:
            return kStand.lowRight;
        default:
            return 0.0f;
    }
}

Collider2D* AddCollider(GameObject* go, BP p, const PartLayout& part) {
    Vector2 size = part.rect.size() * kPixel;
    Vector2 offset = (part.rect.center() - part.PivotPixels()) * kPixel;
    if (p == BP::Head) {
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(std::min(size.x, size.y) * 0.45f);
        c->SetOffset(offset);
        return c;
    }
    if (p == BP::Body1 || p == BP::Body2 || p == BP::Body3) {
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize({size.x - kPixel, size.y - kPixel});
        c->SetOffset(offset);
        return c;
    }
    auto* c = go->AddComponent<CapsuleCollider2D>();
    c->SetSize({size.x - kPixel, size.y});
    c->SetOffset(offset);
    return c;
}

GameObject* Child(GameObject* parent, const char* name, Vector3 localPosition, bool active,
                  int layer) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(localPosition);
    go->layer = layer;
    go->SetActive(active);
    return go;
}

// The stand and walk clips: both key only the legs' balance targets, so the arms stay free
// for the poses of the battle. The ice clip (the bosses name theirs apart) holds the whole body
// stiff and straight while a fighter is frozen.
void AddClips(Animation* anim, bool boss) {
    auto stand = AnimationClip::Create("stand", 1.0f, WrapMode::Loop);
    auto walk = AnimationClip::Create("walk", kWalkClipLength, WrapMode::Loop);
    float h = kWalkClipLength * 0.5f, e = kWalkClipLength;
    const struct {
        BP part;
        float stand, a, b;
    } legs[] = {
        {BP::UpLegLeft, kStand.upLeft, 25.0f, -20.0f},
        {BP::UpLegRight, kStand.upRight, -20.0f, 25.0f},
        {BP::LowerLegLeft, kStand.lowLeft, 5.0f, -30.0f},
        {BP::LowerLegRight, kStand.lowRight, -30.0f, 5.0f},
    };
    for (const auto& leg : legs) {
        std::string path = kPartNames[static_cast<int>(leg.part)];
        stand->AddFloatCurve<Blance>(path, &Blance::targetRotation,
                                     {{0, leg.stand}, {1, leg.stand}});
        walk->AddFloatCurve<Blance>(path, &Blance::targetRotation,
                                    {{0, leg.a}, {h, leg.b}, {e, leg.a}});
    }
    // The magic book's holder stands and walks as the others do, both arms held up before it.
    auto standBook = AnimationClip::Create("standBook", 1.0f, WrapMode::Loop);
    auto walkBook = AnimationClip::Create("walkBook", kWalkClipLength, WrapMode::Loop);
    for (const auto& leg : legs) {
        std::string path = kPartNames[static_cast<int>(leg.part)];
        standBook->AddFloatCurve<Blance>(path, &Blance::targetRotation,
                                         {{0, leg.stand}, {1, leg.stand}});
        walkBook->AddFloatCurve<Blance>(path, &Blance::targetRotation,
                                        {{0, leg.a}, {h, leg.b}, {e, leg.a}});
    }
    const struct {
        BP part;
        float angle;
    } bookArms[] = {{BP::UpHandLeft, 70.0f},
                    {BP::UpHandRight, 80.0f},
                    {BP::LowerHandLeft, 20.0f},
                    {BP::LowerHandRight, 20.0f}};
    for (const auto& arm : bookArms) {
        std::string path = kPartNames[static_cast<int>(arm.part)];
        standBook->AddFloatCurve<Blance>(
            path, &Blance::targetRotation,
            {{0, arm.angle}, {0.5f, arm.angle + 6.0f}, {1, arm.angle}});
        walkBook->AddFloatCurve<Blance>(path, &Blance::targetRotation,
                                        {{0, arm.angle}, {h, arm.angle + 4.0f}, {e, arm.angle}});
    }
    auto ice = AnimationClip::Create(boss ? "iceBoss" : "ice", 1.2f, WrapMode::Loop);
    for (BP p : {BP::UpHandLeft, BP::UpHandRight, BP::LowerHandLeft, BP::LowerHandRight,
                 BP::UpLegLeft, BP::UpLegRight, BP::LowerLegLeft, BP::LowerLegRight})
        ice->AddFloatCurve<Blance>(kPartNames[static_cast<int>(p)], &Blance::targetRotation,
                                   {{0, 0}, {1.2f, 0}});
    anim->AddClip(stand);
    anim->AddClip(walk);
    anim->AddClip(standBook);
    anim->AddClip(walkBook);
    anim->AddClip(ice);
    anim->clip = stand;
    anim->playAutomatically = false;
}

// The pictures of a piece on `holder`, stacked back to front.
void AddPicture(GameObject* holder, const PieceLook& look, int order) {
    for (std::size_t k = 0; k < look.layers.size(); ++k) {
        GameObject* go = GameObject::Create("Picture");
        go->transform()->SetParent(holder->transform(), false);
        go->transform()->SetLocalPosition({0.0f, 0.0f, -0.001f * static_cast<float>(k + 1)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = look.layers[k].sprite;
        sr->sortingOrder = order;
    }
}

const Template* Effect(const char* name) {
    return World::Current().templates().Find(name, "fighter effect");
}

// The boss gunner's fire: the robot gun on the chest, its two muzzles level ahead of the heavy
// gun's grip, shooting the way the fighter faces. Its attack clip holds the pose half a second
// in (the event), and the attack ends 3 s later.
void AddRobotGun(CharacterController& fighter, GameObject* chest, bool left, int layer) {
    GameObject* go = Child(chest, "robotGun", {0.04f, -0.03f, 0.0f}, true, layer);
    auto* gun = go->AddComponent<GunRobot>();
    gun->isLeft = left;
    gun->player = &fighter;
    int k = 0;
    for (Ref<Transform>* point : {&gun->point1, &gun->point2}) {
        const float y = k++ == 0 ? 0.005f : -0.005f;
        *point = Child(go, "muzzle", {0.04f, y, 0.0f}, true, layer)->transform();
    }
    TemplateRegistry& templates = World::Current().templates();
    gun->bulletPrefab_L = templates.Find(std::string(kRobotGunShot) + "_L");
    gun->bulletPrefab_R = templates.Find(std::string(kRobotGunShot) + "_R");
    gun->bulletSpeed = kRobotGunSpeed;
    gun->layerPoint_L = LayerMask((1u << GameLayers::kFighter_L) | (1u << GameLayers::kTower_L));
    gun->layerPoint_R = LayerMask((1u << GameLayers::kFighter_R) | (1u << GameLayers::kTower_R));
    auto* anim = go->AddComponent<Animator>();
    anim->AddState({"idle", AnimationClip::Create("idle", 1.0f, WrapMode::Loop)});
    auto attack = AnimationClip::Create("attack", 1.0f);
    attack->AddEvent(0.5f, &GunRobot::EventAction);
    anim->AddState({GunRobot::kAttackState, attack});
    gun->anim = anim;
}

}  // namespace

const char* FighterBuilder::PartName(BodyPart part) {
    return kPartNames[static_cast<int>(part)];
}

float FighterBuilder::RootHeight(FighterKind kind) {
    const FighterLayout& l = FighterKinds::Get(kind).layout;
    Vector2 sole =
        l.PivotOffset(BP::LowerLegLeft) + l.FootOffset() - Vector2(0, l.footRect.height * 0.5f);
    return -sole.y * kWorldPixel;
}

GameObject* FighterBuilder::Build(FighterKind kind, bool left) {
    return Assemble(kind, left, true);
}

GameObject* FighterBuilder::BuildFigure(FighterKind kind, bool left) {
    return Assemble(kind, left, false);
}

GameObject* FighterBuilder::Assemble(FighterKind kind, bool left, bool fighter) {
    const FighterKindSpec& spec = FighterKinds::Get(kind);
    const FighterLayout& l = spec.layout;
    int layer = left ? GameLayers::kFighter_L : GameLayers::kFighter_R;

    GameObject* root = GameObject::Create(FighterKinds::TemplateName(kind, left));
    if (fighter) root->SetTag(left ? GameTags::Team_L : GameTags::Team_R);
    root->layer = layer;
    CharacterController* cc = fighter ? root->AddComponent<CharacterController>() : nullptr;
    auto* anim = root->AddComponent<Animation>();
    AddClips(anim, spec.isBoss);

    // Standing pose: every part at its stand angle, hung from its parent by the joint.
    std::array<Vector2, 12> pivots{};
    for (int k = 0; k < 12; ++k) {
        BP p = static_cast<BP>(k);
        const PartLayout& part = l[p];
        if (!part.hasParent) continue;
        int parent = static_cast<int>(part.parent);
        pivots[k] = pivots[parent] + Turned(l.ParentJointOffset(p), StandTarget(part.parent)) -
                    Turned(l.JointOffset(p), StandTarget(p));
    }

    std::array<GameObject*, 12> parts{};
    std::array<Rigidbody2D*, 12> bodies{};
    std::array<Blance*, 12> balances{};
    for (int k = 0; k < 12; ++k) {
        BP p = static_cast<BP>(k);
        const PartLayout& part = l[p];
        GameObject* go = Child(root, kPartNames[k], Vector3(pivots[k] * kWorldPixel), true, layer);
        go->transform()->SetLocalScale({kPartScale, kPartScale, kPartScale});
        go->transform()->SetLocalEulerAngles({0.0f, 0.0f, StandTarget(p)});
        if (IsArm(p)) go->SetTag(left ? GameTags::Arm_L : GameTags::Arm_R);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetMass(spec.mass[k]);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = FighterArt::PartSprite(kind, left, p);
        sr->sortingOrder = part.sortingOrder;
        AddCollider(go, p, part);
        parts[k] = go;
        bodies[k] = rb;
        balances[k] = go->AddComponent<Blance>();
    }

    // Joints: each part hangs from its parent by a hinge at the joint point; the lower torso
    // segments also carry a fixed joint, off until a mount seats the fighter.
    for (int k = 0; k < 12; ++k) {
        BP p = static_cast<BP>(k);
        const PartLayout& part = l[p];
        if (!part.hasParent) continue;
        Rigidbody2D* parentBody = bodies[static_cast<int>(part.parent)];
        auto* hinge = parts[k]->AddComponent<HingeJoint2D>();
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedBody(parentBody);
        hinge->SetAnchor(l.JointOffset(p) * kPixel);
        hinge->SetConnectedAnchor(l.ParentJointOffset(p) * kPixel);
        hinge->SetLimits({part.lowerAngle, part.upperAngle});
        hinge->SetUseLimits(part.limitsInLife);
        if (p == BP::Body2 || p == BP::Body3) {
            auto* fixed = parts[k]->AddComponent<FixedJoint2D>();
            fixed->SetAutoConfigureConnectedAnchor(false);
            fixed->SetConnectedBody(parentBody);
            fixed->SetAnchor(l.JointOffset(p) * kPixel);
            fixed->SetConnectedAnchor(l.ParentJointOffset(p) * kPixel);
            fixed->SetEnabled(false);
        }
    }

    // Feet: pictures and soles on the lower legs' bodies.
    std::array<SpriteRenderer*, 2> feet{};
    for (int side = 0; side < 2; ++side) {
        BP shin = side == 0 ? BP::LowerLegLeft : BP::LowerLegRight;
        GameObject* foot = Child(parts[static_cast<int>(shin)], side == 0 ? "LegLeft" : "LegRight",
                                 Vector3(l.FootOffset() * kPixel), true, layer);
        auto* sr = foot->AddComponent<SpriteRenderer>();
        sr->sprite = FighterArt::FootSprite(kind, left);
        sr->sortingOrder = side == 0 ? l.footOrderBack : l.footOrderFront;
        auto* sole = foot->AddComponent<BoxCollider2D>();
        sole->SetSize(l.footRect.size() * kPixel);
        feet[side] = sr;
    }
    // The fighter's own parts never touch each other. Among its side's fighters only the head
    // and trunk push: arms and legs pass through the neighbours, as a packed line stands.
    const int group = Rigidbody2D::NewCollisionGroup();
    for (int k = 0; k < 12; ++k) {
        bodies[k]->SetCollisionGroup(group);
        bodies[k]->SetCrowdRole(IsTrunk(static_cast<BP>(k)) ? CrowdRole2D::Core
                                                            : CrowdRole2D::Limb);
    }

    // Body parts.
    const Template* bleed = Effect(spec.family == BodyFamily::Bone ? FighterEffects::kBoneDust
                                                                   : FighterEffects::kBleed);
    const Template* hit = Effect(spec.family == BodyFamily::Android ? FighterEffects::kHitSparks
                                 : spec.family == BodyFamily::Bambo ? FighterEffects::kHitChips
                                 : spec.family == BodyFamily::Bone  ? FighterEffects::kHitBone
                                                                    : FighterEffects::kHitFlesh);
    std::vector<Ref<Blance>> all(balances.begin(), balances.end());
    auto link = [&](BP p) { return Ref<Blance>(balances[static_cast<int>(p)]); };
    for (int k = 0; k < 12; ++k) {
        BP p = static_cast<BP>(k);
        Blance* b = balances[k];
        b->body = p;
        b->targetRotation = StandTarget(p);
        b->force = spec.balance[k];
        b->player = cc;
        b->healthy = spec.health[k];
        b->isHead_Android = spec.family == BodyFamily::Android;
        b->isHead_BamBo = spec.family == BodyFamily::Bambo;
        b->isHead_Ragdoll = spec.family == BodyFamily::Ragdoll;
        b->isHead_Bone = spec.family == BodyFamily::Bone;
        b->isHead_Android_Head = b->isHead_Android && p == BP::Head;
        b->isHead_BamBo_Head = b->isHead_BamBo && p == BP::Head;
        b->isBoss = spec.isBoss;
        b->isBoss_Texture = spec.isBoss_Texture;
        b->blance = all;
        b->Effect_Bleed = bleed;
        b->effectRagdoll = hit;
        b->effect_S_L = Effect(FighterEffects::kBambooChips_L);
        b->effect_S_R = Effect(FighterEffects::kBambooChips_R);
        b->bla_Uphand_L = link(BP::UpHandLeft);
        b->bla_Uphand_R = link(BP::UpHandRight);
        b->bla_Lowhand_L = link(BP::LowerHandLeft);
        b->bla_Lowhand_R = link(BP::LowerHandRight);
        b->bla_Upleg_L = link(BP::UpLegLeft);
        b->bla_Upleg_R = link(BP::UpLegRight);
        b->bla_Lowleg_L = link(BP::LowerLegLeft);
        b->bla_Lowleg_R = link(BP::LowerLegRight);
        b->red1a = Palette::kBlood;
        b->red2a = Palette::kBloodDark;
        b->red3a = kRed3;
        b->red4a = kRed4;
    }

    FighterPainters::Attach(spec, balances, {feet[0]->gameObject(), feet[1]->gameObject()}, cc);

    if (!cc) return root;

    // The fighter.
    DataAssets& data = DataAssets::Current();
    cc->dataArmor = &data.dataArmor;
    cc->dataRagdoll = &data.dataRagdoll;
    cc->dataAndroid = &data.dataAndroid;
    cc->dataBone = &data.dataBone;
    cc->dataBambo = &data.dataBambo;
    for (GameObject* go : parts)
        cc->body.emplace_back(go);
    cc->Head = bodies[0];
    cc->Body1 = bodies[1];
    cc->Body2 = bodies[2];
    cc->Body3 = bodies[3];
    cc->UpHandLeft = bodies[static_cast<int>(BP::UpHandLeft)];
    cc->UpHandRight = bodies[static_cast<int>(BP::UpHandRight)];
    cc->LowerHandLeft = bodies[static_cast<int>(BP::LowerHandLeft)];
    cc->LowerHandRight = bodies[static_cast<int>(BP::LowerHandRight)];
    cc->UpLegLeft = bodies[static_cast<int>(BP::UpLegLeft)];
    cc->UpLegRight = bodies[static_cast<int>(BP::UpLegRight)];
    cc->LowerLegLeft = bodies[static_cast<int>(BP::LowerLegLeft)];
    cc->LowerLegRight = bodies[static_cast<int>(BP::LowerLegRight)];
    cc->LegLeft = feet[0];
    cc->LegRight = feet[1];
    cc->force = spec.jumpForce;
    cc->speed = spec.walkSpeed;
    cc->legWait = spec.legWait;
    cc->anim = anim;
    cc->isPlayer_Left = left;
    cc->isRagdoll = spec.isRagdoll;
    cc->isAndroid = spec.isAndroid;
    cc->isBambo = spec.isBambo;
    cc->isBone = spec.isBone;
    cc->isBoss = spec.isBoss;
    cc->isBoss_Gun = spec.isBoss_Gun;
    // The enemy line casts find the other side's fighters and its tower.
    cc->layer_L = LayerMask((1u << GameLayers::kFighter_L) | (1u << GameLayers::kTower_L));
    cc->layer_R = LayerMask((1u << GameLayers::kFighter_R) | (1u << GameLayers::kTower_R));
    cc->limitX1 = spec.limitX1;
    cc->limitX2 = spec.limitX2;
    cc->limitY = spec.limitY;
    cc->limitY2 = spec.limitY2;
    cc->Effect2 = Effect(FighterEffects::kSideBurst);

    // Anchors: the one-hand grip at the right hand, the two-hand grip before the chest.
    const PartLayout& hand = l[BP::LowerHandRight];
    Vector2 handPoint{0.0f, (hand.rect.y + 3.0f - hand.PivotPixels().y) * kPixel};
    cc->pointStabb_1 = Child(parts[static_cast<int>(BP::LowerHandRight)], "pointStabb_1",
                             Vector3(handPoint), true, layer);
    cc->pointRanged_Type1 =
        Child(parts[1], "pointRanged_Type1", Vector3(0.06f, 0.0f, 0.0f), true, layer);

    // The fighter's own equipment, hidden until taken, and the aura of a magic book.
    float back = -0.6f;
    cc->jetPack = Child(root, "jetPack", {back, 0.0f, 0.0f}, false, layer);
    cc->bookMagic = Child(root, "bookMagic", {1.2f, 0.0f, 0.0f}, false, layer);
    cc->swordPrisma = Child(root, "swordPrisma", {0.0f, 1.5f, 0.0f}, false, layer);
    cc->Broom = Child(root, "Broom", {0.0f, -1.5f, 0.0f}, false, layer);
    // The jet pack shows on the back, behind everything; the broom between the far leg and the
    // torso, so the rider sits astride it. The broom flies its rider toward the other side once
    // it shows (worn as armour).
    AddPicture(cc->jetPack.get(), GearArt::JetPack(), 0);
    AddPicture(cc->Broom.get(), GearArt::Broom(), 4);
    auto* broom = cc->Broom->AddComponent<Broom>();
    broom->isLeft = left;
    broom->player = cc;
    broom->str = left ? GameTags::Team_R : GameTags::Team_L;
    // It carries its rider into fist's reach of the enemy's torso.
    broom->farValue = kBroomReach;
    broom->speed = kBroomSpeed;
    // What it flies into takes a light hit: the stick is solid on its side's held-weapon layer
    // (never touching its own side's fighters, its rider included) and carries the other
    // side's light-hit tag, so a bare-handed enemy's part it meets takes that hit.
    GameObject* sweep = Child(cc->Broom.get(), "Sweep", {}, true,
                              left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R);
    sweep->SetTag(left ? GameTags::LightHit_R : GameTags::LightHit_L);
    auto* stick = sweep->AddComponent<Rigidbody2D>();
    stick->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = sweep->AddComponent<BoxCollider2D>();
    box->SetSize(kBroomSize);
    box->SetOffset(kBroomMiddle);
    MeleeTemplates::SetUpFlyingSword(*cc, root, left);
    if (kind == FighterKind::Mutan || kind == FighterKind::MutanGreen)
        MeleeTemplates::SetUpFlame(*cc, root, left);
    // The jet pack's flame under its nozzles, lit at the battle start once worn; the pack
    // flies its wearer toward the closest enemy (the torso held steady in flight).
    auto* jet = cc->jetPack->AddComponent<JetPack>();
    jet->player = cc;
    jet->isLeft = left;
    jet->mk = cc->Body1;
    jet->speedMove2 = 0.0f;
    GameObject* flame = Child(cc->jetPack.get(), "Flame", {-0.1f, -0.9f, 0.0f}, false, layer);
    auto* fire = flame->AddComponent<ParticleSystem>();
    fire->loop = true;
    fire->rateOverTime = 40.0f;
    fire->startColor = Color::Hex(0xFFD04A);
    fire->endColor = Color::Hex(0xE2452B).WithAlpha(0.0f);
    fire->startSpeed = {2.0f, 3.5f};
    fire->startLifetime = {0.15f, 0.3f};
    fire->startSize = {0.15f, 0.3f};
    fire->direction = -90.0f;
    fire->spread = 20.0f;
    fire->sortingOrder = 1;
    jet->effect = flame;
    // The carry anchor: a small kinematic ring that only portals meet, keeping to the torso.
    GameObject* point = Child(root, "Point2", {0.0f, 0.0f, 0.0f}, true, GameLayers::kAnchor);
    point->SetTag(GameTags::Anchor);
    auto* pointBody = point->AddComponent<Rigidbody2D>();
    pointBody->SetBodyType(RigidbodyType2D::Kinematic);
    auto* ring = point->AddComponent<CircleCollider2D>();
    ring->SetRadius(0.3f);
    ring->SetEnabled(false);  // switched on by the battle start
    auto* carry = point->AddComponent<Point2>();
    carry->player = cc;
    carry->jetPack = cc->jetPack;
    GameObject* aura = Child(root, "Effect1", {0.0f, -0.6f, 0.0f}, false, layer);
    auto* glow = aura->AddComponent<ParticleSystem>();
    glow->loop = true;
    glow->rateOverTime = 20.0f;
    glow->startColor = Color::Hex(0xB388FF);
    glow->endColor = Color::Hex(0xB388FF).WithAlpha(0.0f);
    glow->startSpeed = {0.3f, 1.0f};
    glow->radius = 1.0f;
    glow->sortingOrder = 20;
    cc->Effect1 = aura;
    MagicTemplates::FitBook(cc, left);

    // The boss gunners' gun: a heavy gun laid along the right forearm, which hangs itself under
    // it once the fighter has stood up.
    if (spec.isBoss_Gun) {
        GameObject* arm = parts[static_cast<int>(BP::LowerHandRight)];
        GameObject* gun = Child(root, "gunMutan", arm->transform()->localPosition(), true, layer);
        gun->transform()->SetLocalRotation(Quaternion::Euler(0, 0, left ? -90.0f : 90.0f));
        gun->transform()->SetLocalScale(
            {left ? kMutantGunScale : -kMutantGunScale, kMutantGunScale, 1.0f});
        AddPicture(gun, GearArt::GunPart("m249_L1"), kMutantGunOrder);
        gun->AddComponent<GunMutan>()->parent = arm;
        AddRobotGun(*cc, parts[static_cast<int>(BP::Body1)], left, layer);
    }
    return root;
}

void FighterBuilder::RegisterTemplates(TemplateRegistry& templates) {
    FighterEffects::RegisterTemplates(templates);
    for (FighterKind kind : FighterKinds::All())
        for (bool left : {true, false})
            templates.Register(FighterKinds::TemplateName(kind, left),
                               [kind, left] { return Build(kind, left); });
}

}  // namespace rf
