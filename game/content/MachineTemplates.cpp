#include "game/content/MachineTemplates.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/MachineArt.h"
#include "game/content/MachineEffects.h"
#include "game/content/ProjectileArt.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/pets/machines/MachineManager.h"
#include "game/pets/machines/MachinePart.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {

using Piece = MachinePiece;
using Stand = MachineTemplates::Stand;

// What a kind's rig builds on: the root, its manager and side, and the helpers that place
// pictures, wheels and muzzles (positions in units from the root, facing +x).
class MachineRig {
  public:
    MachineRig(GameObject* root, MachineManager* manager, bool left, TemplateRegistry& templates)
        : root_(root), m_(manager), left_(left), templates_(templates) {
        art_ = root->transform()->GetChild(0);
    }
    MachineManager& m() { return *m_; }
    bool left() const { return left_; }
    GameObject* root() { return root_; }

    // A picture of `piece` at `at` under `parent` (the art by default), drawn at `order`.
    GameObject* Picture(Piece piece, Vector2 at, int order, Transform* parent = nullptr,
                        const char* name = nullptr) {
        return Sprite(MachineArt::Picture(piece, left_), at, order, parent, name);
    }
    GameObject* Sprite(std::shared_ptr<rf::Sprite> sprite, Vector2 at, int order,
                       Transform* parent = nullptr, const char* name = nullptr) {
        GameObject* go = GameObject::Create(name ? name : "Piece");
        go->transform()->SetParent(parent ? parent : art_, false);
        go->transform()->SetLocalPosition({at.x, at.y, -0.001f * static_cast<float>(order)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = std::move(sprite);
        sr->sortingOrder = order;
        return go;
    }
    // A wheel body of `radius` at `at` on a wheel joint of the root, held by its motor at rest
    // (a trail wheel that nothing drives rolls free).
    WheelJoint2D* Wheel(Piece piece, Vector2 at, float radius, float mass, bool driven = true) {
        GameObject* go = GameObject::Create("Wheel");
        go->layer = root_->layer;
        go->transform()->SetParent(root_->transform(), false);
        go->transform()->SetLocalPosition({at.x, at.y, -0.01f});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetMass(mass);
        rb->SetCollisionGroup(group_);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        go->AddComponent<MachinePart>()->machine = m_;
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = MachineArt::Picture(piece, left_);
        sr->sortingOrder = kWheelOrder;
        auto* joint = root_->AddComponent<WheelJoint2D>();
        joint->SetAnchor(at);
        joint->SetConnectedBody(rb);
        joint->SetSuspension({.dampingRatio = 0.8f, .frequency = 5.0f, .angle = 90.0f});
        joint->SetMotor({0.0f, MachineManager::kDriveTorque});
        if (!driven) joint->SetUseMotor(false);
        return joint;
    }
    // An empty marker (a muzzle, an anchor) at `at` turned by `degrees` under `parent`.
    Transform* Marker(const char* name, Vector2 at, float degrees, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent ? parent : root_->transform(), false);
        go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        go->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        return go->transform();
    }
    // A second box of the hull's body over works that stand above the hull (a turret, a
    // frame, a barrel), so what is drawn there is hit too: shots fly level at barrel height.
    void Works(Vector2 size, Vector2 centre) {
        auto* box = root_->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(centre);
        box->SetDensity(0.0f);  // the machine stands on its hull as before
    }
    // The muzzle flash, hidden, at a muzzle.
    GameObject* Flash(Transform* muzzle) {
        GameObject* flash = Picture(Piece::Flash, {0.0f, 0.0f}, kFlashOrder, muzzle, "Flash");
        flash->SetActive(false);
        return flash;
    }
    const Template* Find(const std::string& name) { return templates_.Find(name); }
    void SetGroup(int group) { group_ = group; }

    static constexpr int kBackOrder = 3;
    static constexpr int kBodyOrder = 5;
    static constexpr int kFrontOrder = 7;
    static constexpr int kWheelOrder = 8;
    static constexpr int kFlashOrder = 15;

  private:
    GameObject* root_;
    MachineManager* m_;
    bool left_;
    TemplateRegistry& templates_;
    Transform* art_;
    int group_ = 0;
};

namespace {

// The trebuchet's arm at rest: its long end back and low.
constexpr float kRest = 215.0f;
// A shot kicks the hull back by this much speed (units per second).
constexpr float kRecoilPerMass = 0.6f;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, WrapMode wrap) {
    return AnimationClip::Create(name, length, wrap);
}

// ---- the rigs ----

void BallistaRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::BallistaBody, {0.0f, -1.6f}, MachineRig::kBodyOrder);
    m.wheelL = r.Wheel(Piece::Wheel, {-2.2f, -1.6f}, 0.8f, 4.0f);
    m.wheelR = r.Wheel(Piece::Wheel, {1.6f, -1.6f}, 0.8f, 4.0f);
    // The bolt lies loaded on the rail; it leaves from the bow.
    Transform* rail = r.Marker("Rail", {-0.2f, 0.45f}, 2.0f);
    m.arow = r.Sprite(ProjectileArt::Picture(ProjectileKind::BallistaBolt, r.left()), {0, 0},
                      MachineRig::kFrontOrder, rail, "Bolt");
    m.point = rail;
    m.pSpawn = r.Marker("BoltStart", {1.6f, 0.6f}, 0.0f)->gameObject();
    m.fieldoImpact = m.farValue + 10.0f;
}

void TrebuchetRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::TrebuchetFrame, {0.0f, -1.5f}, MachineRig::kBackOrder);
    r.Works({5.0f, 6.0f}, {0.0f, 2.5f});  // the frame up to the axle
    m.wheelL = r.Wheel(Piece::Wheel, {-2.6f, -1.6f}, 0.8f, 5.0f);
    m.wheelR = r.Wheel(Piece::Wheel, {2.6f, -1.6f}, 0.8f, 5.0f);
    // The arm turns about the axle at the frame's top; at rest its long end lies back and low.
    GameObject* arm =
        r.Picture(Piece::TrebuchetArm, {0.0f, 4.5f}, MachineRig::kBodyOrder, nullptr, "Arm");
    arm->transform()->SetLocalEulerAngles({0.0f, 0.0f, kRest});
    Transform* cup = r.Marker("Cup", {5.2f, 0.0f}, -90.0f, arm->transform());
    m.bulletTre = r.Sprite(ProjectileArt::Picture(ProjectileKind::Stone, r.left()), {0, 0},
                           MachineRig::kFrontOrder, cup, "Stone");
    m.point = cup;

    auto* animator = r.root()->AddComponent<Animator>();
    auto idle = Clip(MachineManager::kIdleState, 0.1f, WrapMode::Once);
    idle->AddTransformCurve("Art/Arm", TransformProperty::RotationZ, {{0, kRest}, {0.1f, kRest}});
    // The throw swings the long end up over the top; the stone leaves on the way (the cup's
    // path then points 45 degrees up and forward), and the arm comes back down.
    auto thrown = Clip(MachineManager::kThrowState, 1.0f, WrapMode::Once);
    thrown->AddTransformCurve("Art/Arm", TransformProperty::RotationZ,
                              {{0, kRest}, {0.35f, 60.0f}, {1.0f, kRest}});
    thrown->AddEvent(0.35f * (kRest - 135.0f) / (kRest - 60.0f), &MachineManager::ActionAnim);
    animator->AddState({MachineManager::kIdleState, idle});
    animator->AddState({MachineManager::kThrowState, thrown});
    m.anim = animator;
}

void CanonRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::CanonCarriage, {0.0f, -1.3f}, MachineRig::kBodyOrder);
    m.wheelL = r.Wheel(Piece::Wheel, {0.0f, -1.2f}, 0.8f, 5.0f);
    r.Wheel(Piece::RoadWheel, {-3.2f, -1.55f}, 0.45f, 1.0f, false);  // under the trail
    GameObject* barrel =
        r.Picture(Piece::CanonBarrel, {0.2f, 0.1f}, MachineRig::kBackOrder, nullptr, "Barrel");
    // Laid level: the shell flies straight, and at any rise it passes over a machine's hull.
    r.Works({5.2f, 1.4f}, {0.9f, 0.1f});  // the barrel on its carriage
    m.point = r.Marker("Muzzle", {3.2f, 0.0f}, 0.0f, barrel->transform());
    m.effect = r.Flash(m.point.get());
    m.isCanon = true;
    m.effectCopy = r.Find(MachineEffects::kMuzzleBlast);
}

void HwachaRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::HwachaCart, {0.0f, -1.0f}, MachineRig::kBodyOrder);
    m.wheelL = r.Wheel(Piece::Wheel, {-0.4f, -1.0f}, 0.8f, 5.0f);
    r.Wheel(Piece::RoadWheel, {-3.9f, -1.35f}, 0.45f, 1.0f, false);  // under the handles
    // Four rockets in the rack, each with its own tube's mouth, a little steeper row by row.
    Ref<Transform>* muzzles[] = {&m.point, &m.point2, &m.point3, &m.point4};
    Ref<GameObject>* loaded[] = {&m.arow1, &m.arow2, &m.arow3, &m.arow4};
    for (int k = 0; k < 4; ++k) {
        const float y = 0.3f + 0.38f * static_cast<float>(k);
        Transform* mouth = r.Marker("Tube", {1.7f, y + 0.35f}, 6.0f + 3.0f * k);
        *muzzles[k] = mouth;
        *loaded[k] = r.Sprite(ProjectileArt::Picture(ProjectileKind::HwachaArrow, r.left()),
                              {-0.7f, 0.0f}, MachineRig::kFrontOrder, mouth, "Rocket");
    }
}

// The hull's track: road wheels on wheel joints along the belt.
void Tracks(MachineRig& r, std::initializer_list<float> xs, float y, float radius) {
    for (float x : xs)
        r.m().wheel_Panzer.emplace_back(r.Wheel(Piece::RoadWheel, {x, y}, radius, 4.0f));
}

void PanzerRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::TankHull, {0.0f, -0.4f}, MachineRig::kBodyOrder);
    Tracks(r, {-3.6f, -1.8f, 0.0f, 1.8f, 3.6f}, -0.95f, 0.5f);
    GameObject* turret =
        r.Picture(Piece::TankTurret, {-0.4f, 1.2f}, MachineRig::kFrontOrder, nullptr, "Turret");
    r.Works({3.8f, 2.6f}, {-0.5f, 2.4f});
    GameObject* barrel = r.Picture(Piece::TankBarrel, {1.3f, 0.65f}, MachineRig::kBodyOrder,
                                   turret->transform(), "Barrel");
    m.point = r.Marker("Muzzle", {3.8f, 0.0f}, 0.0f, barrel->transform());
    m.effect = r.Flash(m.point.get());

    auto* animator = r.root()->AddComponent<Animator>();
    auto idle = Clip(MachineManager::kIdleState, 0.1f, WrapMode::Once);
    idle->AddTransformCurve("Art/Turret/Barrel", TransformProperty::PositionX,
                            {{0, 1.3f}, {0.1f, 1.3f}});
    // The gun kicks back into the turret and runs out again.
    auto shot = Clip(MachineManager::kShotState, 0.5f, WrapMode::Once);
    shot->AddTransformCurve("Art/Turret/Barrel", TransformProperty::PositionX,
                            {{0, 1.3f}, {0.05f, 0.7f}, {0.45f, 1.3f}});
    shot->AddTransformCurve("Art/Turret", TransformProperty::RotationZ,
                            {{0, 0.0f}, {0.05f, 2.0f}, {0.3f, 0.0f}});
    animator->AddState({MachineManager::kIdleState, idle});
    animator->AddState({MachineManager::kShotState, shot});
    m.anim = animator;
}

void TerminatorRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::WalkerBase, {0.0f, -2.1f}, MachineRig::kFrontOrder);
    Tracks(r, {-1.4f, 0.0f, 1.4f}, -2.5f, 0.5f);
    r.Picture(Piece::WalkerBody, {0.0f, -1.3f}, MachineRig::kBodyOrder);
    GameObject* arm =
        r.Picture(Piece::WalkerArm, {0.2f, 1.6f}, MachineRig::kFrontOrder, nullptr, "Arm");
    m.point = r.Marker("Muzzle", {2.9f, -1.5f}, 0.0f, arm->transform());
    m.effect = r.Flash(m.point.get());

    auto* animator = r.root()->AddComponent<Animator>();
    auto idle = Clip(MachineManager::kIdleState, 0.1f, WrapMode::Once);
    idle->AddTransformCurve("Art/Arm", TransformProperty::RotationZ, {{0, 0.0f}, {0.1f, 0.0f}});
    // Each shot jolts the gun arm up and back.
    auto shot = Clip(MachineManager::kShotState, 0.1f, WrapMode::Once);
    shot->AddTransformCurve("Art/Arm", TransformProperty::RotationZ,
                            {{0, 0.0f}, {0.03f, 5.0f}, {0.09f, 0.0f}});
    shot->AddTransformCurve("Art/Arm", TransformProperty::PositionX,
                            {{0, 0.2f}, {0.03f, 0.05f}, {0.09f, 0.2f}});
    animator->AddState({MachineManager::kIdleState, idle});
    animator->AddState({MachineManager::kShotState, shot});
    m.anim = animator;
}

void DroneRig(MachineRig& r) {
    MachineManager& m = r.m();
    r.Picture(Piece::DroneBody, {0.0f, 0.0f}, MachineRig::kBodyOrder);
    for (float x : {-1.5f, 1.5f})
        r.Picture(Piece::DroneRotor, {x, 0.45f}, MachineRig::kFrontOrder, nullptr,
                  x < 0 ? "RotorBack" : "RotorFront");
    m.point = r.Marker("Muzzle", {1.0f, -0.65f}, -20.0f);
    // The rotors spin all the time; the gun fires once a second of it.
    auto* hover = r.root()->AddComponent<Animation>();
    auto clip = Clip("hover", 1.0f, WrapMode::Loop);
    std::vector<Keyframe> spin;
    for (int k = 0; k <= 20; ++k)
        spin.push_back({0.05f * k, k % 2 == 0 ? 1.0f : -1.0f});
    clip->AddTransformCurve("Art/RotorBack", TransformProperty::ScaleX, spin);
    clip->AddTransformCurve("Art/RotorFront", TransformProperty::ScaleX, spin);
    clip->AddTransformCurve("Art", TransformProperty::PositionY,
                            {{0, 0.0f}, {0.5f, 0.12f}, {1.0f, 0.0f}});
    clip->AddEvent(0.5f, &MachineManager::ActionAnim);
    hover->AddClip(clip, "hover");
    hover->clip = clip;
}

void RobotRig(MachineRig& r) {
    MachineManager& m = r.m();
    for (float x : {-0.5f, 0.5f})
        r.Picture(Piece::RobotLeg, {x, -1.0f},
                  x < 0 ? MachineRig::kBackOrder : MachineRig::kFrontOrder, nullptr,
                  x < 0 ? "LegBack" : "LegFront");
    r.Picture(Piece::RobotBody, {0.0f, -1.1f}, MachineRig::kBodyOrder);
    m.point = r.Marker("Muzzle", {1.6f, -0.35f}, 0.0f);
    // The walk: the legs swing in turn; its gun fires once per stride pair.
    auto* walk = r.root()->AddComponent<Animation>();
    walk->playAutomatically = false;
    auto clip = Clip(MachineManager::kWalkClip, 1.2f, WrapMode::Loop);
    clip->AddTransformCurve("Art/LegBack", TransformProperty::RotationZ,
                            {{0, 25}, {0.3f, -25}, {0.6f, 25}, {0.9f, -25}, {1.2f, 25}});
    clip->AddTransformCurve("Art/LegFront", TransformProperty::RotationZ,
                            {{0, -25}, {0.3f, 25}, {0.6f, -25}, {0.9f, 25}, {1.2f, -25}});
    clip->AddEvent(0.6f, &MachineManager::ActionAnim);
    walk->AddClip(clip, MachineManager::kWalkClip);
    m.animRobot = walk;
}

// clang-format off
//                                  hull size       hull centre     mass   stand
const MachineTemplates::Spec kSpecs[] = {
    {MachineType::Ballista,   {{6.0f, 1.6f}, {0.0f, -0.4f}, 40.0f, Stand::Wheels}, BallistaRig},
    {MachineType::Trebuchet,  {{6.4f, 1.0f}, {0.0f, -1.0f}, 60.0f, Stand::Wheels}, TrebuchetRig},
    {MachineType::Canon,      {{4.0f, 1.0f}, {-0.8f, -1.2f}, 45.0f, Stand::Wheels}, CanonRig},
    {MachineType::Hwacha,     {{3.6f, 1.0f}, {-1.2f, -0.8f}, 35.0f, Stand::Wheels}, HwachaRig},
    {MachineType::Panzer,     {{9.0f, 2.4f}, {0.0f, 0.1f}, 90.0f, Stand::Tracks}, PanzerRig},
    {MachineType::Terminator, {{3.0f, 4.6f}, {0.0f, 0.2f}, 70.0f, Stand::Tracks}, TerminatorRig},
    {MachineType::Drone,      {{3.2f, 1.2f}, {0.0f, -0.2f}, 8.0f, Stand::Hovers}, DroneRig},
    {MachineType::RobotBom,   {{2.2f, 3.6f}, {0.0f, -0.3f}, 25.0f, Stand::Walks}, RobotRig},
};
// clang-format on

GameObject* Build(const MachineTemplates::Spec& spec, bool left, TemplateRegistry& templates) {
    const MachineKind& kind = Kind(spec.type);
    GameObject* root = GameObject::Create(MachineTemplates::TemplateName(spec.type, left));
    root->SetTag(left ? GameTags::Team_L : GameTags::Team_R);
    root->layer = left ? GameLayers::kFighter_L : GameLayers::kFighter_R;
    GameObject* art = GameObject::Create("Art");
    art->transform()->SetParent(root->transform(), false);
    GameObject* aim = GameObject::Create("Aim");
    aim->transform()->SetParent(root->transform(), false);
    aim->transform()->SetLocalPosition({spec.body.hullCentre.x, spec.body.hullCentre.y, 0.0f});

    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetMass(spec.body.mass);
    const int group = Rigidbody2D::NewCollisionGroup();
    rb->SetCollisionGroup(group);
    if (spec.body.stand == Stand::Hovers) rb->SetBodyType(RigidbodyType2D::Kinematic);
    if (spec.body.stand == Stand::Walks || spec.body.stand == Stand::Tracks)
        rb->SetFreezeRotation(true);
    auto* hull = root->AddComponent<BoxCollider2D>();
    hull->SetSize(spec.body.hull);
    hull->SetOffset(spec.body.hullCentre);
    // A hovering machine is moved by hand: it flies through the bodies it meets.
    if (spec.body.stand == Stand::Hovers) hull->SetPushLayers(GameLayers::AllButSideBodies());

    auto* m = root->AddComponent<MachineManager>();
    m->itemTypeMachine = spec.type;
    m->isLeft = left;
    m->Healthy = kind.health;
    m->time = kind.time;
    m->farValue = kind.farValue;
    m->speed = kind.speed;
    m->recoil = spec.body.mass * kRecoilPerMass;
    if (kind.shot[0] != '\0') {
        m->bullet_L = templates.Find(std::string(kind.shot) + "_L");
        m->bullet_R = templates.Find(std::string(kind.shot) + "_R");
    }
    m->str = left ? GameTags::Team_R : GameTags::Team_L;
    m->layerPoint_L = LayerMask::GetMask({GameLayers::Fighter_L, GameLayers::Tower_L});
    m->layerPoint_R = LayerMask::GetMask({GameLayers::Fighter_R, GameLayers::Tower_R});
    m->layerPoint = left ? m->layerPoint_R : m->layerPoint_L;
    m->shotSmoke = templates.Find(MachineEffects::kSmoke);
    m->Effect = templates.Find(MachineEffects::kWreck);

    auto* audio = root->AddComponent<AudioSource>();
    audio->clip = MachineEffects::ShotSound(spec.type);
    audio->volume = 0.8f;
    m->audioShoot = audio;
    m->panzerShoot = MachineEffects::ShotSound(spec.type);
    m->panzerMove = MachineEffects::EngineSound();

    MachineRig rig(root, m, left, templates);
    rig.SetGroup(group);
    spec.rig(rig);
    // The right side's machine is the left one mirrored.
    if (!left) root->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    return root;
}

}  // namespace

std::string MachineTemplates::TemplateName(MachineType type, bool left) {
    const ItemRow* row = FindItemRow(Kind(type).item);
    if (!row) return "";
    return left ? row->leftName : row->rightName;
}

std::string MachineTemplates::Check(const Spec& spec) {
    if (!IsKind(spec.type)) return "not a machine kind";
    const std::string name = Kind(spec.type).name;
    if (TemplateName(spec.type, true).empty()) return name + ": no catalogue row";
    if (!(spec.body.mass > 0.0f)) return name + ": a body needs a positive mass";
    if (!(spec.body.hull.x > 0.0f && spec.body.hull.y > 0.0f)) return name + ": empty hull";
    if (!spec.rig) return name + ": no rig";
    return "";
}

bool MachineTemplates::Machine(TemplateRegistry& templates, const Spec& spec) {
    const std::string problem = Check(spec);
    if (!problem.empty()) {
        RF_LOG_ERROR("machine refused: " << problem);
        return false;
    }
    TemplateRegistry* registry = &templates;
    for (bool left : {true, false})
        templates.Register(TemplateName(spec.type, left),
                           [spec, left, registry] { return Build(spec, left, *registry); });
    return true;
}

void MachineTemplates::Register(TemplateRegistry& templates) {
    MachineEffects::RegisterTemplates(templates);
    for (const Spec& spec : kSpecs)
        Machine(templates, spec);
}

}  // namespace rf
