// The held gun: each routine's timer against the engine clock (the burst of four shots 0.1 s
// apart with its pause, the volleys, the throws, the bow on any layer), one arming per gun, the
// stop flag that fires nothing more and silences, the sign of every shot by side and direction,
// the flash and the held-item sprite, every kind of the drawer held on both sides, and shots
// that never hurt their own side.

#include <cmath>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/items/RangedManager.h"
#include "game/weapons/guns/MuzzleStream.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/weapons/guns/GunWorld.h"

namespace rf::test {
namespace {

class Guns : public GunWorld {};

constexpr double kTolerance = 0.035;  // two frames: a due call runs at the first frame after

struct TimingCase {
    const char* name;
    RangedType kind;
    float time;
    int limit;
    float run;                     // seconds after Battle
    std::vector<double> expected;  // when shots are made, seconds after Battle
    int perShot = 1;               // shots made at each time
    std::function<void(Gun2D&)> tweak = nullptr;
};

TEST_F(Guns, EachRoutineKeepsItsTimer) {
    const std::vector<TimingCase> cases = {
        {"burst: four shots 0.1 s apart, a pause of time",
         RangedType::Rifle,
         2.0f,
         5,
         4.75f,
         {2.0, 2.1, 2.2, 2.3, 4.4, 4.5, 4.6, 4.7}},
        {"the machine gun and the grenade launcher burst too",
         RangedType::Milkor,
         1.0f,
         3,
         2.25f,
         {1.0, 1.1, 2.2}},
        {"auto volley: volleys 1.2 s apart, the pause after the burst",
         RangedType::ShotgunAuto,
         2.0f,
         3,
         6.5f,
         {2.0, 3.2, 6.4},
         5},
        {"single shot: first after 1 s, then every time",
         RangedType::Sniper,
         1.5f,
         0,
         4.1f,
         {1.0, 2.5, 4.0}},
        {"volley: five shots at once", RangedType::Shotgun, 1.4f, 0, 2.5f, {1.0, 2.4}, 5},
        {"the effect on the muzzle", RangedType::Flame, 2.2f, 0, 3.3f, {1.0, 3.2}},
        {"bow: every 1.5 s", RangedType::Bow, 9.0f, 0, 4.1f, {1.0, 2.5, 4.0}},
        {"stone: first after 0.1 s, then every time",
         RangedType::Stone,
         1.2f,
         0,
         2.45f,
         {0.1, 1.3}},
        {"javelin: every 1.5 s at a present enemy", RangedType::Javalin, 9.0f, 0, 2.6f, {1.0, 2.5}},
        {"grenade: first after 0.1 s, then every time",
         RangedType::grenade,
         2.5f,
         0,
         2.7f,
         {0.1, 2.6}},
        {"a thrown kind held as a gun takes the common routine",
         RangedType::Javalin,
         0.7f,
         0,
         2.5f,
         {1.0, 1.7, 2.4},
         1,
         [](Gun2D& g) { g.isStone = false; }},
        {"the magic book arms nothing", RangedType::bookMagic, 0.5f, 0, 3.0f, {}},
        {"a gun on no side arms nothing",
         RangedType::Sniper,
         0.5f,
         0,
         3.0f,
         {},
         1,
         [](Gun2D& g) { g.gameObject()->layer = 0; }},
    };
    GameObject::Create("enemy")->SetTag(GameTags::Team_R);
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Gun2D* gun = Held(c.kind, true);
        gun->time = c.time;
        gun->limit = c.limit;
        if (c.tweak) c.tweak(*gun);
        Frame();
        ShotProbe::made.clear();
        const double start = Time::time;
        gun->Battle();
        Seconds(c.run);
        std::vector<double> expected;
        for (double t : c.expected)
            for (int k = 0; k < c.perShot; ++k)
                expected.push_back(t);
        std::vector<double> got;
        for (double m : ShotProbe::made)
            got.push_back(m - start);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], expected[k], kTolerance) << "shot " << k;
        Destroy(gun->gameObject());
        Frame();
    }
}

TEST_F(Guns, OneArmingPerGunAndAStopThatStops) {
    Gun2D* gun = Held(RangedType::Sniper, true);
    gun->time = 1.5f;
    Frame();
    gun->Battle();
    gun->Battle();  // the fighter's line met the enemy again: still one timer
    Seconds(1.05f);
    EXPECT_EQ(ShotProbe::made.size(), 1u);
    gun->StopAllAction();
    EXPECT_FALSE(gun->IsInvoking());
    Seconds(2.0f);
    EXPECT_EQ(ShotProbe::made.size(), 1u);
    gun->Battle();
    Seconds(1.05f);
    EXPECT_EQ(ShotProbe::made.size(), 2u);
    Destroy(gun->gameObject());

    // The bow arms whatever its layer (it fires once it is held on a side).
    Gun2D* bow = Held(RangedType::Bow, true);
    bow->gameObject()->layer = 0;
    Frame();
    bow->Battle();
    EXPECT_TRUE(bow->armed());
    Destroy(bow->gameObject());

    // The stop flag in the middle of a burst: nothing more leaves, the rattle ends, nothing
    // stays armed, and a later Battle arms nothing.
    Gun2D* rifle = Held(RangedType::Rifle, true);
    rifle->time = 1.0f;
    rifle->limit = 8;
    Frame();
    ShotProbe::made.clear();
    rifle->Battle();
    Seconds(1.15f);
    const std::size_t fired = ShotProbe::made.size();
    EXPECT_EQ(fired, 2u);
    ASSERT_TRUE(rifle->audio);
    EXPECT_TRUE(rifle->audio->isPlaying());
    rifle->RangGun->isStop = true;
    Seconds(0.5f);
    EXPECT_EQ(ShotProbe::made.size(), fired);
    EXPECT_FALSE(rifle->audio->isPlaying());
    EXPECT_FALSE(rifle->IsInvoking());
    EXPECT_FALSE(rifle->armed());
    rifle->Battle();
    Seconds(1.5f);
    EXPECT_EQ(ShotProbe::made.size(), fired);
}

// The rattle of a burst starts with its first shot, and again only when a burst stopped in its
// middle resumes; a muzzle effect (flame, tesla) makes no sound of its own.
TEST_F(Guns, BurstRattleAndSilentMuzzleEffects) {
    Gun2D* rifle = Held(RangedType::Rifle, true);
    rifle->time = 1.0f;
    rifle->limit = 8;
    Frame();
    rifle->Battle();
    Seconds(1.15f);
    ASSERT_TRUE(rifle->audio->isPlaying());
    const std::size_t started = audio->played.size();
    rifle->audio->Stop();  // the clip ran out mid-burst: the burst goes on without it
    Seconds(0.3f);
    EXPECT_EQ(audio->played.size(), started);
    rifle->StopAllAction();
    rifle->Battle();
    Seconds(1.05f);
    EXPECT_EQ(audio->played.size(), started + 1);
    Destroy(rifle->gameObject());

    for (RangedType kind : {RangedType::Flame, RangedType::Tesla}) {
        Gun2D* gun = Held(kind, true);
        gun->bulletPrefab_L = world.templates().Find(std::string(Kind(kind).shot) + "_L");
        Frame();
        const std::size_t before = audio->played.size();
        gun->Battle();
        Seconds(1.05f);
        EXPECT_EQ(audio->played.size(), before) << Kind(kind).name;
        Destroy(gun->gameObject());
        Frame();
    }
}

TEST_F(Guns, TheSoundSwitchSilencesTheShots) {
    GameData::SoundOn(false);
    Gun2D* gun = Held(RangedType::Sniper, true);
    Frame();
    gun->Battle();
    Seconds(1.05f);
    EXPECT_EQ(ShotProbe::made.size(), 1u);
    EXPECT_FALSE(gun->audio->isPlaying());
    GameData::SoundOn(true);
    gun->RangedAudioAtk();
    EXPECT_TRUE(gun->audio->isPlaying());
    GameData::SoundOn(false);
    gun->RangedAudioAtkOff();
    EXPECT_FALSE(gun->audio->isPlaying());
}

TEST_F(Guns, EveryShotFliesBySideAndDirection) {
    struct Case {
        bool left;
        int direction;
        float sign;
    };
    for (Case c : {Case{true, 1, 1}, Case{true, -1, -1}, Case{false, 1, -1}, Case{false, -1, 1},
                   Case{true, 0, 0}}) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + " " + std::to_string(c.direction));
        Gun2D* gun = Held(RangedType::Sniper, c.left);
        gun->RangGun->direction = c.direction;
        Frame();
        std::size_t before = GameObject::FindObjectsOfType<ShotProbe>().size();
        gun->Battle();
        Seconds(1.02f);
        auto shots = GameObject::FindObjectsOfType<ShotProbe>();
        ASSERT_EQ(shots.size(), before + 1);
        const Vector2 v = shots.back()->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, c.sign * gun->bulletSpeed, 0.01f);
        EXPECT_NEAR(v.y, 0.0f, 0.01f);
        for (ShotProbe* p : shots)
            Destroy(p->gameObject());
        Destroy(gun->gameObject());
        Frame();
    }
}

// The grenade's fixed throw rises toward the side its shot goes to, also for a holder turned
// round (direction -1), which once lobbed it into the ground.
TEST_F(Guns, AFixedThrowAlwaysRises) {
    GameObject::Create("enemyR")->SetTag(GameTags::Team_R);
    GameObject::Create("enemyL")->SetTag(GameTags::Team_L);
    struct Case {
        bool left;
        int direction;
        float sign;
    };
    for (Case c : {Case{true, 1, 1}, Case{true, -1, -1}, Case{false, 1, -1}, Case{false, -1, 1}}) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + " " + std::to_string(c.direction));
        Gun2D* gun = Held(RangedType::grenade, c.left);
        gun->RangGun->direction = c.direction;
        Frame();
        ShotProbe::made.clear();
        gun->Battle();
        Seconds(0.12f);
        auto shots = GameObject::FindObjectsOfType<ShotProbe>();
        ASSERT_EQ(shots.size(), 1u);
        const Vector2 v = shots.back()->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_GT(v.x * c.sign, 0.0f);
        EXPECT_NEAR(std::atan2(v.y, std::fabs(v.x)) * 57.29578f, std::fabs(gun->throwAngle), 0.5f);
        for (ShotProbe* p : shots)
            Destroy(p->gameObject());
        Destroy(gun->gameObject());
        Frame();
    }
}

TEST_F(Guns, TheFlashAndTheHeldSpriteComeAndGo) {
    Gun2D* gun = Held(RangedType::Sniper, true);
    Frame();
    gun->Battle();
    RunUntil([&] { return !ShotProbe::made.empty(); }, 1.5f);
    ASSERT_TRUE(gun->effect);
    EXPECT_TRUE(gun->effect->activeSelf());
    Seconds(0.07f);
    EXPECT_TRUE(gun->effect->activeSelf());
    Seconds(0.05f);
    EXPECT_FALSE(gun->effect->activeSelf());
    // A stop hides a shown flash at once.
    gun->effect->SetActive(true);
    gun->StopAllAction();
    EXPECT_FALSE(gun->effect->activeSelf());

    // The throwing star leaves the hand at the throw and is back 0.3 s later; the javelin 0.5 s.
    GameObject::Create("enemy")->SetTag(GameTags::Team_R);
    for (auto [kind, back] : {std::pair{RangedType::Ninja, 0.3f}, {RangedType::Javalin, 0.5f}}) {
        Gun2D* thrower = Held(kind, true);
        Frame();
        ShotProbe::made.clear();
        thrower->Battle();
        RunUntil([&] { return !ShotProbe::made.empty(); }, 1.5f);
        ASSERT_TRUE(thrower->ninja);
        EXPECT_FALSE(thrower->ninja->enabled());
        Seconds(back - 0.05f);
        EXPECT_FALSE(thrower->ninja->enabled());
        Seconds(0.07f);
        EXPECT_TRUE(thrower->ninja->enabled());
        thrower->StopAllAction();
    }
}

TEST_F(Guns, AnAimedThrowWaitsForAnEnemy) {
    Gun2D* gun = Held(RangedType::hatche, true);
    Frame();
    gun->Battle();
    Seconds(3.0f);
    EXPECT_TRUE(ShotProbe::made.empty());
    GameObject::Create("enemy")->SetTag(GameTags::Team_R);
    Seconds(1.5f);
    EXPECT_EQ(ShotProbe::made.size(), 1u);
    // Armed once until stopped.
    EXPECT_EQ(gun->index, 1);
    gun->StopAllAction();
    EXPECT_EQ(gun->index, 0);
}

// Every ranged kind the drawer offers stands on the field on both sides as a gun that fires its
// own shots from its own muzzles, with its sound (the prism's crystal only gives the flying sword).
TEST_F(Guns, EveryRangedKindOfTheDrawerIsAGunOnBothSides) {
    for (int k = 0; k < static_cast<int>(RangedType::Count); ++k) {
        const auto kind = static_cast<RangedType>(k);
        const RangedKind& row = Kind(kind);
        const ItemRow* item = FindItemRow(row.item);
        if (!item) continue;
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (left ? " left" : " right"));
            const std::string name = left ? item->leftName : item->rightName;
            ASSERT_TRUE(world.templates().Has(name));
            GameObject* go = Instantiate(name, {0, 20, 0});
            if (kind == RangedType::Prisma) {
                // The crystal that gives the flying sword: taken like a gun, it arms nothing.
                EXPECT_EQ(go->GetComponent<Gun2D>(), nullptr);
                EXPECT_EQ(go->GetComponent<RangedManager>()->itemTypeRanged, kind);
                EXPECT_NE(go->GetComponentInChildren<SpriteRenderer>(), nullptr);
                Destroy(go);
                continue;
            }
            auto* gun = go->GetComponent<Gun2D>();
            ASSERT_NE(gun, nullptr);
            EXPECT_EQ(gun->RangGun->itemTypeRanged, kind);
            EXPECT_TRUE(go->GetComponent<SpriteRenderer>()->sprite);
            EXPECT_TRUE(gun->rb);
            EXPECT_TRUE(gun->bulletSpawnPoint);
            if (row.fire != GunFire::None && row.hold != RangedHold::M1991 &&
                row.hold != RangedHold::M249) {
                EXPECT_NE(gun->bulletPrefab_L, nullptr);
                EXPECT_NE(gun->bulletPrefab_R, nullptr);
                EXPECT_TRUE(gun->audio);
            }
            const bool volley = row.fire == GunFire::Volley || row.fire == GunFire::AutoVolley;
            EXPECT_EQ(static_cast<bool>(gun->bulletSpawnPoint4), volley);
            Destroy(go);
        }
    }
    Frame();
}

TEST_F(Guns, ShotsNeverHurtTheirOwnSide) {
    for (bool left : {true, false}) {
        const int shot = left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(
            shot, left ? GameLayers::kFighter_L : GameLayers::kFighter_R));
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(
            shot, left ? GameLayers::kFighter_R : GameLayers::kFighter_L));
    }
    // A left sniper fires real shots through a green fighter into a red one.
    CharacterController* friendFighter = Place(FighterKind::Ragdoll, true, 6.0f);
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, 14.0f);
    Seconds(1.0f);
    const float aim = friendFighter->Body2->position().y;
    const ItemRow* item = FindItemRow(Kind(RangedType::Sniper).item);
    GameObject* go = Instantiate(std::string(item->leftName), {0, aim, 0});
    go->layer = GameLayers::kWeapon_L;
    go->GetComponent<Rigidbody2D>()->SetConstraints(FreezeAll);
    auto* gun = go->GetComponent<Gun2D>();
    gun->RangGun->direction = 1;
    gun->time = 0.3f;
    const float friendBefore = Health(friendFighter), enemyBefore = Health(enemy);
    gun->Battle();
    Seconds(2.5f);
    EXPECT_EQ(Health(friendFighter), friendBefore);
    EXPECT_LT(Health(enemy), enemyBefore);
}

TEST_F(Guns, TheFlameJetStaysOnTheMuzzleAndBreathesFlame) {
    const ItemRow* item = FindItemRow(Kind(RangedType::Flame).item);
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        GameObject* go =
            Instantiate(std::string(left ? item->leftName : item->rightName), {0, 5, 0});
        go->layer = left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
        go->GetComponent<Rigidbody2D>()->SetConstraints(FreezeAll);
        auto* gun = go->GetComponent<Gun2D>();
        gun->RangGun->direction = 1;
        Frame();
        gun->Battle();
        Seconds(1.3f);
        auto* jet = gun->bulletSpawnPoint->GetComponentInChildren<MuzzleStream>();
        ASSERT_NE(jet, nullptr);
        EXPECT_GT(Projectile::LiveCount(), 0);
        // Gone 2 s after it was made, even once the gun stopped.
        gun->StopAllAction();
        Ref<MuzzleStream> held = jet;
        Seconds(1.8f);
        EXPECT_FALSE(held);
        Destroy(go);
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
