// Gunners packed close, as a big army stands at its front (rows of them standing on each
// other's shoulders): each keeps its own aim, so the shots of the pile hurt the enemy ahead and
// do not strike the ground at the gunners' feet.

#include <map>

#include "engine/physics/Collision2D.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/weapons/guns/GunWorld.h"

namespace rf::test {
namespace {

// On the ground: counts what strikes it, by the striker's layer.
class GroundHits : public Behaviour {
  public:
    static inline std::map<int, int> byLayer;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (GameObject* shot = c.gameObject()) ++byLayer[shot->layer];
    }
};

class PackedLine : public GunWorld {
  protected:
    void SetUp() override {
        GunWorld::SetUp();
        RegisterEquipment();
        GroundHits::byLayer.clear();
        GameObject::Find("Ground")->AddComponent<GroundHits>();
    }
};

// Four rows of eight pistol androids, each row dropped on the one below, against one fighter
// that cannot fall: before a side's held pistols passed through one another, a neighbour's gun
// knocked the aiming arms down and a pile put about thirty shots into the ground in 8 s.
TEST_F(PackedLine, PistolGunnersHitTheEnemyNotTheGround) {
    constexpr int kPerRow = 8, kRows = 4;
    constexpr float kSpacing = 0.8f, kRowStagger = 0.3f, kRowRise = 4.5f;
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "green pile" : "red pile");
        const float ahead = left ? 1.0f : -1.0f;
        for (int k = 0; k < kPerRow * kRows; ++k) {
            const int row = k / kPerRow;
            const float x = -14.0f + kSpacing * static_cast<float>(k % kPerRow) +
                            kRowStagger * static_cast<float>(row);
            CharacterController* f = Place(FighterKind::Android, left, ahead * x);
            f->transform()->SetPosition(f->transform()->position() +
                                        Vector3(0.0f, kRowRise * static_cast<float>(row), 0.0f));
            f->Pick_Ranged(Instantiate(left ? "Pistol_L" : "Pistol_R", f->transform()->position()));
        }
        CharacterController* enemy = Place(FighterKind::Ragdoll, !left, ahead * 2.0f);
        for (Rigidbody2D* rb : enemy->Parts())
            if (Blance* b = CharacterController::PartOf(rb)) b->healthy = b->healthyAll = 1e6f;
        Seconds(1.0f);
        const float before = Health(enemy);
        gm().Btn_Battle();
        Seconds(8.0f);
        EXPECT_LE(GroundHits::byLayer[left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R],
                  2);
        EXPECT_GT(before - Health(enemy), 1000.0f);
        ClearField();
        GroundHits::byLayer.clear();
    }
}

}  // namespace
}  // namespace rf::test
