#include "game/demo/DemoScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "game/content/Palette.h"
#include "game/demo/DemoArt.h"

namespace rf {
namespace {

constexpr float kGroundY = -2.4f;

SpriteRenderer* Part(Transform* parent, const char* name, const std::shared_ptr<Sprite>& sprite,
                     Vector3 local, float degrees, int order) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalEulerAngles({0, 0, degrees});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// A limb: the upper part at the joint, the lower part hanging from it.
Transform* Limb(Transform* parent, const char* name, const std::shared_ptr<Sprite>& upper,
                const std::shared_ptr<Sprite>& lower, Vector3 at, float upperDeg, float lowerDeg,
                int order) {
    Transform* u = Part(parent, name, upper, at, upperDeg, order)->transform();
    return Part(u, "Lower", lower, {0, -0.36f, 0}, lowerDeg, order + 1)->transform();
}

std::shared_ptr<AnimationClip> IdleClip() {
    auto clip = AnimationClip::Create("idle", 1.6f, WrapMode::Loop);
    clip->AddTransformCurve("Torso", TransformProperty::PositionY,
                            {{0, 0.80f}, {0.8f, 0.77f}, {1.6f, 0.80f}});
    clip->AddTransformCurve("Torso/Head", TransformProperty::RotationZ,
                            {{0, 2}, {0.8f, -4}, {1.6f, 2}});
    clip->AddTransformCurve("Torso/ArmFront", TransformProperty::RotationZ,
                            {{0, 35}, {0.8f, 28}, {1.6f, 35}});
    return clip;
}

GameObject* Fighter(const char* name, Color side, Color light, Vector3 at, bool facesLeft) {
    DemoArt::FighterSprites s = DemoArt::Fighter(side, light);
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    root->transform()->SetLocalScale({facesLeft ? -1.2f : 1.2f, 1.2f, 1});
    Transform* r = root->transform();
    Limb(r, "LegBack", s.upperLeg, s.lowerLeg, {-0.07f, 0.83f, 0}, -8, 6, 20);
    Limb(r, "LegFront", s.upperLeg, s.lowerLeg, {0.08f, 0.83f, 0}, 12, -10, 30);
    Transform* torso = Part(r, "Torso", s.torso, {0, 0.80f, 0}, 0, 40)->transform();
    Part(torso, "Head", s.head, {0.03f, 1.04f, 0}, 0, 50);
    Transform* backHand = Limb(torso, "ArmBack", s.upperArm, s.lowerArm, {-0.07f, 0.68f, 0},
                               facesLeft ? -150 : -15, facesLeft ? 20 : 25, 10);
    Transform* frontHand =
        Limb(torso, "ArmFront", s.upperArm, s.lowerArm, {0.06f, 0.66f, 0}, 35, 45, 70);
    if (facesLeft) {
        Part(frontHand, "Shield", DemoArt::Shield(), {0.02f, -0.22f, 0}, -80, 75);
        Part(backHand, "Axe", DemoArt::Axe(), {0, -0.34f, 0}, 140, 9);
    } else {
        Part(frontHand, "Sword", DemoArt::Sword(), {0, -0.34f, 0}, -105, 60);
    }
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(IdleClip());
    return root;
}

SpriteRenderer* Backdrop(const char* name, const std::shared_ptr<Sprite>& sprite, Vector3 at,
                         Vector3 scale, int order, Vector2 tiles = {1, 1}) {
    SpriteRenderer* r = Part(nullptr, name, sprite, at, 0, order);
    r->transform()->SetLocalScale(scale);
    if (tiles.x != 1 || tiles.y != 1) r->material().mainTextureScale = tiles;
    return r;
}

ParticleSystem* Effect(const char* name, Vector2 at, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sortingOrder = order;
    ps->duration = 0.1f;
    ps->destroyWhenDone = true;
    return ps;
}

// Sparks, blood, a puff of smoke and a short flash where a blow lands.
void Burst(Vector2 at) {
    ParticleSystem* flash = Effect("flash", at, 62);
    flash->bursts = {{0, 1}};
    flash->startSpeed = {0, 0};
    flash->startLifetime = {0.18f, 0.18f};
    flash->startSize = {1.3f, 1.3f};
    flash->endSizeMultiplier = 1.6f;
    flash->startColor = Color::Hex(0xFFF3C0, 0.9f);
    flash->endColor = Palette::kFireLight.WithAlpha(0.0f);

    ParticleSystem* smoke = Effect("smoke", at, 50);
    smoke->bursts = {{0, 7}};
    smoke->radius = 0.2f;
    smoke->startSpeed = {0.2f, 0.7f};
    smoke->startLifetime = {1.0f, 1.7f};
    smoke->startSize = {0.35f, 0.6f};
    smoke->endSizeMultiplier = 2.2f;
    smoke->gravityModifier = -0.04f;
    smoke->drag = 0.8f;
    smoke->startColor = Palette::kSmoke.WithAlpha(0.55f);
    smoke->endColor = Color::Hex(0xA0A0A0, 0.0f);

    ParticleSystem* blood = Effect("blood", at, 55);
    blood->bursts = {{0, 16}};
    blood->direction = 80;
    blood->spread = 150;
    blood->startSpeed = {1.5f, 4.5f};
    blood->startLifetime = {0.7f, 1.2f};
    blood->startSize = {0.07f, 0.15f};
    blood->endSizeMultiplier = 0.7f;
    blood->gravityModifier = 1.4f;
    blood->startColor = Palette::kBlood;
    blood->endColor = Palette::kBloodDark.WithAlpha(0.0f);

    ParticleSystem* sparks = Effect("sparks", at, 60);
    sparks->bursts = {{0, 26}};
    sparks->startSpeed = {3.0f, 7.5f};
    sparks->startLifetime = {0.25f, 0.7f};
    sparks->startSize = {0.09f, 0.17f};
    sparks->endSizeMultiplier = 0.35f;
    sparks->gravityModifier = 0.5f;
    sparks->drag = 1.8f;
    sparks->startColor = Palette::kFireLight;
    sparks->endColor = Palette::kFire.WithAlpha(0.0f);
}

// Bursts where the player clicks (with a sound), and between the fighters now and then.
class DemoController : public Behaviour {
  public:
    std::shared_ptr<AudioClip> click;
    std::shared_ptr<AudioClip> hit;

    void Start() override { InvokeRepeating(&DemoController::Clash, 1.8f, 2.0f); }

    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        Vector3 p = cam->ScreenToWorldPoint(Input::mousePosition());
        Burst({p.x, p.y});
        if (auto* audio = GetComponent<AudioSource>()) {
            audio->PlayOneShot(click);
            audio->PlayOneShot(hit, 0.8f);
        }
    }

    void Clash() {
        Burst({0.15f + EffectRandom::Range(-0.2f, 0.2f),
               -0.55f + EffectRandom::Range(-0.15f, 0.15f)});
        if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(hit, 0.6f);
    }
};

void BuildDemo() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 0.6f, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5.0f;
    cam->backgroundColor = Color::Hex(0xCDEBF7);

    Backdrop("Sky", DemoArt::Sky(Color::Hex(0x5AA9E6), Color::Hex(0xCDEBF7)), {0, 0.6f, 0},
             {600, 4.4f, 1}, -100);
    Backdrop("Sun", DemoArt::Sun(), {-5.6f, 3.7f, 0}, {1.3f, 1.3f, 1}, -95);
    Backdrop("Hills Far", DemoArt::Hills(Color::Hex(0x9DC4CC), 3, 120), {0, kGroundY - 0.2f, 0},
             {4.2f, 1.5f, 1}, -90, {2, 1});
    Backdrop("Hills Near", DemoArt::Hills(Color::Hex(0x78AE86), 9, 70), {0, kGroundY - 0.1f, 0},
             {4.2f, 1.3f, 1}, -80, {3, 1});
    Backdrop("Ground", DemoArt::Ground(), {0, kGroundY, 0}, {8, 2.2f, 1}, -10, {8, 1});
    Backdrop("Crate", DemoArt::Crate(), {0.3f, kGroundY - 0.05f, 0}, {0.95f, 0.95f, 1}, -5);

    Fighter("Green Fighter", Palette::kGreen, Palette::kGreenLight, {-2.2f, kGroundY - 0.02f, 0},
            false);
    GameObject* red = Fighter("Red Fighter", Palette::kRed, Palette::kRedLight,
                              {2.4f, kGroundY - 0.02f, 0}, true);
    if (auto* a = red->GetComponent<Animation>()) {
        a->Play("idle");
        (*a)["idle"]->SetTime(0.8f);  // out of step with the green one
    }

    GameObject* director = GameObject::Create("Demo");
    auto* ctl = director->AddComponent<DemoController>();
    ctl->click = DemoArt::ClickSound();
    ctl->hit = DemoArt::HitSound();
    director->AddComponent<AudioSource>();
}

}  // namespace

void RegisterDemoScene(World& world) {
    world.RegisterScene("demo", BuildDemo);
}

}  // namespace rf
