/*
 * Fires shots at targets and builds a showcase scene in which two launchers do so without end.
 * Fire turns a kind, a side and a target into a flying shot, aimed so that gravity does not make
 * it fall short. In the showcase each side has three fighters and a launcher behind them; the
 * launcher steps through the projectile kinds, shooting at the nearest enemy, and replaces the
 * enemy fighters once all are down.
 */
#include "game/content/ProjectileScenes.h"

#include <array>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Scheduler.h"
#include "game/content/FighterScenes.h"
#include "game/content/Palette.h"
#include "game/content/ProjectileTemplates.h"
#include "game/fighter/CharacterController.h"
#include "game/weapons/projectiles/ArrowBallisa.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {
namespace {

constexpr float kHalfWidth = 30.0f;
constexpr float kViewHeight = 20.0f;
constexpr float kLauncherX = 12.5f;
// The launcher's pivot is its muzzle, 47 pixels or 2.35 units above its foot, so this height
// stands the post almost exactly on y = 0.
constexpr float kLauncherY = 2.4f;
constexpr float kPeriod = 0.35f;
// Distances from the middle, mirrored for each side and paired by index with kTargets, so the two
// arrays must keep the same length.
constexpr std::array<float, 3> kTargetsX = {3.0f, 6.0f, 9.0f};
constexpr std::array<FighterKind, 3> kTargets = {FighterKind::Ragdoll, FighterKind::Android,
                                                 FighterKind::Bambo};

// A post with a swivel tube, trimmed in the side's colour.
std::shared_ptr<Sprite> LauncherPicture(bool left) {
    static std::shared_ptr<Sprite> pictures[2];
    std::shared_ptr<Sprite>& slot = pictures[left ? 0 : 1];
    if (slot) return slot;
    auto tex = Texture2D::Create(24, 56, Color32{});
    tex->name = left ? "launcher_L" : "launcher_R";
    tex->filterMode = FilterMode::Point;
    const Color side = left ? Palette::kGreen : Palette::kRed;
    Raster::FillOutlined(*tex, Shape::Polygon({{2, 0}, {22, 0}, {15, 10}, {9, 10}}),
                         Palette::kMetalDark, Palette::kOutline, 1);
    Raster::FillOutlined(*tex, Shape::Rectangle(Rect(10, 9, 4, 34)), Palette::kMetal,
                         Palette::kOutline, 1);
    Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(3, 40, 18, 14), 4), side,
                         Palette::kOutline, 1);
    Raster::FillOutlined(*tex, Shape::Circle({12, 47}, 4), Palette::kBlack, Palette::kOutline, 1);
    tex->Apply();
    // The pivot is the muzzle (the disc's centre), where shots leave.
    slot = Sprite::Create(tex, Rect(0, 0, 24, 56), {0.5f, 47.0f / 56.0f}, 20.0f);
    return slot;
}

// `left` must be set before Start runs, since the timing of the first shot depends on it.
class Launcher : public Behaviour {
  public:
    bool left = true;
    int next = 0;

    void Start() override {
        // The right launcher starts half a period later, at 0.675 s instead of 0.5 s, so the two
        // sides take turns.
        InvokeRepeating(&Launcher::Shoot, 0.5f + (left ? 0.0f : kPeriod / 2), kPeriod);
        InvokeRepeating(&Launcher::Restock, 0.0f, 1.0f);
    }

    void Shoot() {
        Transform* aim = ProjectileHit::NearestEnemyAim(transform()->position(), left);
        // Returns before `next` advances, so a pause without enemies skips no kind.
        if (!aim) return;
        const auto kind = static_cast<ProjectileKind>(next);
        next = (next + 1) % static_cast<int>(ProjectileKind::Count);
        ProjectileScenes::Fire(kind, left, transform()->position(), aim->gameObject(),
                               gameObject());
    }

    // Places the other side's three targets again once all of them are down.
    void Restock() {
        for (CharacterController* f : GameObject::FindObjectsOfType<CharacterController>())
            if (f->isPlayer_Left != left && !f->isDie) return;
        // Restock runs every second but the new fighters come after 4.5 s; without this flag each
        // check in between would order another set.
        if (restocking_) return;
        restocking_ = true;
        Scheduler::Current().Schedule(this, 4.5f, [this] {
            // The new fighters belong to the other side, hence `!left` and the flipped sign: the
            // left launcher places right-side fighters at x = 3, 6 and 9.
            for (std::size_t i = 0; i < kTargets.size(); ++i)
                FighterScenes::Place(kTargets[i], !left, (left ? 1.0f : -1.0f) * kTargetsX[i]);
            restocking_ = false;
        });
    }

  private:
    bool restocking_ = false;
};

GameObject* MakeLauncher(bool left) {
    GameObject* go = GameObject::Create(left ? "Launcher_L" : "Launcher_R");
    go->transform()->SetPosition({(left ? -1.0f : 1.0f) * kLauncherX, kLauncherY, 0.0f});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = LauncherPicture(left);
    sr->sortingOrder = 5;
    go->AddComponent<Launcher>()->left = left;
    return go;
}

}  // namespace

// Returns null when the kind has no template for this side or there is no target.
GameObject* ProjectileScenes::Fire(ProjectileKind kind, bool left, Vector3 from, GameObject* target,
                                   GameObject* shooter) {
    const Template* shot = World::Current().templates().Find(ProjectileTemplates::Name(kind, left));
    if (!shot || !target) return nullptr;
    const Vector3 to = target->transform()->position();
    // The bolt gets no velocity here: it is handed its shooter and target and left to its own
    // component.
    if (kind == ProjectileKind::BallistaBolt) {
        GameObject* bolt = Instantiate(shot, from);
        if (auto* b = bolt ? bolt->GetComponent<ArrowBallisa>() : nullptr) {
            b->player = shooter;
            b->target = target;
        }
        if (auto* p = bolt ? bolt->GetComponent<Projectile>() : nullptr) p->shooter = shooter;
        return bolt;
    }
    const float speed = ProjectileTemplates::Of(kind).launchSpeed;
    const Vector2 d{to.x - from.x, to.y - from.y};
    // Flight time along the straight line, which also scales the offset to launch speed. For an
    // offset of (12, 5) and a speed of 26 the distance is 13, the flight 0.5 s and the velocity
    // (24, 10).
    const float flight = d.magnitude() / speed;
    const Vector2 straight = d * (1.0f / flight);
    GameObject* go =
        Projectile::Launch(shot, from, ProjectileHit::Facing(straight), straight, shooter);
    // A falling shot is lifted by half its fall over the flight, so it arrives.
    if (auto* rb = go ? go->GetComponent<Rigidbody2D>() : nullptr) {
        Vector2 lifted = straight;
        // Continuing that example with gravity of -10 and a scale of 1, the lift is 0.5 * 10 * 0.5
        // = 2.5, giving (24, 12.5). In 0.5 s the shot climbs 6.25 and falls 1.25, a net 5 as
        // needed. A gravity scale of zero adds nothing.
        lifted.y += 0.5f * -Physics2D::gravity().y * rb->gravityScale() * flight;
        rb->SetVelocity(lifted);
        // Launch turned the shot along the straight line, so it is turned again to match the
        // lifted path.
        go->transform()->SetRotation(ProjectileHit::Facing(lifted));
    }
    return go;
}

void ProjectileScenes::Register(World& world) {
    world.RegisterScene(kShowcase, [] {
        GameObject* field = FighterScenes::Field(kHalfWidth, kViewHeight);
        FighterScenes::PlayField();
        Scheduler::Current().Schedule(field, 0.0f, [] {
            for (bool left : {true, false}) {
                // Here each side gets its own fighters, so the sign is the opposite of the one in
                // Restock.
                for (std::size_t i = 0; i < kTargets.size(); ++i)
                    FighterScenes::Place(kTargets[i], left, (left ? -1.0f : 1.0f) * kTargetsX[i]);
                MakeLauncher(left);
            }
        });
    });
}

}  // namespace rf
