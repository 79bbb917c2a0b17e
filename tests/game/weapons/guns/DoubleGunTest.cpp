// A gun of a pair: the double arming of a gun made before the battle and the re-arm check that
// folds it, the machine gun's bursts with their pause, the ranges of 50 and 70, the stop when the
// last enemy goes and the re-arm when one comes back, the shot's sign by facing, and a gun whose
// holder lost its arm that never fires again; a gun pointing away from the enemy holds its fire.

#include "engine/audio/AudioSource.h"
#include "game/content/GunSounds.h"
#include "game/weapons/guns/DoubleGun.h"
#include "tests/game/weapons/guns/GunWorld.h"

namespace rf::test {
namespace {

class PairGuns : public GunWorld {
  protected:
    CharacterController* holder = nullptr;

    // A gun of the pair `item` under the holder's right forearm (a green fighter at x 0).
    DoubleGun* MakeGun(DoubleGunType item, float time, int limit) {
        if (!holder) {
            holder = Place(FighterKind::Ragdoll, true, 0.0f);
            Seconds(1.0f);
            holder->StopMove();
        }
        GameObject* go = GameObject::Create("pairGun");
        go->layer = GameLayers::kFighter_L;
        go->transform()->SetParent(holder->LowerHandRight->transform(), false);
        GameObject* muzzle = GameObject::Create("muzzle");
        muzzle->transform()->SetParent(go->transform(), false);
        auto* gun = go->AddComponent<DoubleGun>();
        gun->item = item;
        gun->time = time;
        gun->limit = limit;
        gun->str = GameTags::Team_R;
        gun->bulletPrefab_L = gun->bulletPrefab_R = probe;
        gun->bulletSpawnPoint = muzzle->transform();
        gun->audio = go->AddComponent<AudioSource>();
        gun->audio->clip = GunSounds::Clip(GunSound::Rattle);
        Frame();  // its first frame: the start lists and the holder
        ShotProbe::made.clear();
        return gun;
    }
    // An enemy whose first child lies `distance` ahead of the holder's Body2.
    GameObject* Enemy(float distance) {
        GameObject* e = GameObject::Create("enemy");
        e->SetTag(GameTags::Team_R);
        GameObject* mark = GameObject::Create("mark");
        mark->transform()->SetParent(e->transform(), false);
        Vector3 at = holder->Body2->position();
        at.x += distance;
        mark->transform()->SetPosition(at);
        return e;
    }
    std::vector<double> Since(double start) {
        std::vector<double> t;
        for (double m : ShotProbe::made)
            t.push_back(m - start);
        return t;
    }
    static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], want[k], 0.035) << "shot " << k;
    }
};

TEST_F(PairGuns, APistolMadeBeforeTheBattleFiresTwiceUntilTheCheckFoldsIt) {
    DoubleGun* gun = MakeGun(DoubleGunType::M1911, 0.4f, 0);
    EXPECT_EQ(gun->character.get(), holder);
    Enemy(20.0f);
    const double start = Time::time;
    gun->Battle();  // from the left start list
    gun->Battle();  // and from the right one
    Seconds(2.9f);
    ExpectTimes(Since(start), {0.4, 0.4, 0.8, 0.8, 2.0, 2.4, 2.8});
    EXPECT_TRUE(gun->isAttack);
}

TEST_F(PairGuns, TheMachineGunBurstsAndPauses) {
    DoubleGun* gun = MakeGun(DoubleGunType::M249, 2.0f, 5);
    gun->isAttack = true;
    Enemy(30.0f);
    const double start = Time::time;
    gun->Battle();
    Seconds(0.12f);
    EXPECT_TRUE(gun->audio->isPlaying());  // from the second call of the burst
    Seconds(0.35f);
    EXPECT_FALSE(gun->audio->isPlaying());  // the pause
    Seconds(2.4f);
    ExpectTimes(Since(start), {0.0, 0.1, 0.2, 0.3, 2.4, 2.5, 2.6, 2.7});
}

TEST_F(PairGuns, EachFiresOnlyWithinItsRange) {
    struct Case {
        DoubleGunType item;
        float distance;
        bool fires;
    };
    for (Case c :
         {Case{DoubleGunType::M1911, 49.9f, true}, Case{DoubleGunType::M1911, 50.5f, false},
          Case{DoubleGunType::M249, 69.9f, true}, Case{DoubleGunType::M249, 70.5f, false}}) {
        SCOPED_TRACE(c.distance);
        DoubleGun* gun = MakeGun(c.item, 0.3f, 4);
        gun->isAttack = true;
        GameObject* e = Enemy(c.distance);
        gun->Battle();
        Seconds(0.8f);
        EXPECT_EQ(!ShotProbe::made.empty(), c.fires);
        gun->StopAllAction();
        Destroy(e);
        Destroy(gun->gameObject());
        Frame();
    }
}

TEST_F(PairGuns, ItStopsWhenTheLastEnemyGoesAndComesBackWithTheNext) {
    DoubleGun* gun = MakeGun(DoubleGunType::M1911, 0.5f, 0);
    GameObject* e = Enemy(20.0f);
    gun->Battle();
    Seconds(1.2f);
    EXPECT_FALSE(ShotProbe::made.empty());
    Destroy(e);
    Seconds(1.0f);  // the next firing call finds nobody
    EXPECT_FALSE(gun->isAttack);
    EXPECT_FALSE(gun->audio->isPlaying());
    const std::size_t fired = ShotProbe::made.size();
    Seconds(2.0f);
    EXPECT_EQ(ShotProbe::made.size(), fired);
    Enemy(20.0f);
    // The check within a second, the first shot one second after it.
    EXPECT_TRUE(RunUntil([&] { return ShotProbe::made.size() > fired; }, 2.1f));
    EXPECT_TRUE(gun->isAttack);
}

TEST_F(PairGuns, ShotsFlyTheWayTheHolderFaces) {
    DoubleGun* gun = MakeGun(DoubleGunType::M1911, 0.3f, 0);
    for (bool faceLeft : {false, true}) {
        SCOPED_TRACE(faceLeft ? "facing left" : "facing right");
        // The enemy on the side faced: a gun whose shot would leave away from it holds it.
        GameObject* enemy = Enemy(faceLeft ? -20.0f : 20.0f);
        holder->HaveL = faceLeft;
        gun->Battle();
        RunUntil([&] { return !GameObject::FindObjectsOfType<ShotProbe>().empty(); }, 1.0f);
        gun->StopAllAction();
        auto shots = GameObject::FindObjectsOfType<ShotProbe>();
        ASSERT_FALSE(shots.empty());
        const Vector2 v = shots.front()->GetComponent<Rigidbody2D>()->velocity();
        const Vector2 along(gun->bulletSpawnPoint->right());
        const float sign = faceLeft ? -1.0f : 1.0f;
        EXPECT_NEAR(v.x, along.x * gun->bulletSpeed * sign, 0.05f);
        EXPECT_NEAR(v.y, along.y * gun->bulletSpeed * sign, 0.05f);
        EXPECT_EQ(gun->direction, faceLeft ? -1 : 1);
        for (ShotProbe* p : shots)
            Destroy(p->gameObject());
        Destroy(enemy);
        Frame();
    }
    // Facing away from the only enemy, the pair holds its fire.
    GameObject* enemy = Enemy(20.0f);
    holder->HaveL = true;
    gun->Battle();
    Seconds(1.0f);
    gun->StopAllAction();
    EXPECT_TRUE(GameObject::FindObjectsOfType<ShotProbe>().empty());
    Destroy(enemy);
}

TEST_F(PairGuns, AGunInALostHandNeverFiresAgain) {
    DoubleGun* gun = MakeGun(DoubleGunType::M249, 0.5f, 6);
    Enemy(20.0f);
    gun->Battle();
    Seconds(0.3f);
    EXPECT_FALSE(ShotProbe::made.empty());
    holder->Break_LowHand_R();
    EXPECT_TRUE(gun->isStop);
    EXPECT_FALSE(gun->audio->isPlaying());
    const std::size_t fired = ShotProbe::made.size();
    gun->Battle();  // a later battle start
    Seconds(3.0f);
    EXPECT_EQ(ShotProbe::made.size(), fired);
}

}  // namespace
}  // namespace rf::test
