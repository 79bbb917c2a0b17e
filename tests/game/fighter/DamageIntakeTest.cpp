// A body part's damage intake: the hit sound and its 3 s lock, the hit effect, the knock-back of
// the head and torso, and the hand-over to the part's wound stage; armour and shield health.

#include "engine/physics/PhysicsWorld.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class DamageIntake : public FighterWorld {
  protected:
    // Runs frames until one more physics step has been taken.
    void OnePhysicsStep() {
        auto& physics = world.System<PhysicsWorld>();
        auto before = physics.stepCount();
        while (physics.stepCount() == before)
            Frame();
    }
    std::shared_ptr<AudioClip> HitClip(FighterKind kind, bool stab) {
        switch (FighterKinds::Get(kind).family) {
            case BodyFamily::Bambo:
                return sounds().hitBambo;
            case BodyFamily::Android:
                return sounds().hitAndroid;
            case BodyFamily::Ragdoll:
                return sounds().hitRagdoll;
            case BodyFamily::Bone:
                return stab ? nullptr : sounds().hitRagdoll;
        }
        return nullptr;
    }
    static bool IsHeadOrTorso(BP p) {
        return p == BP::Head || p == BP::Body1 || p == BP::Body2 || p == BP::Body3;
    }
};

// Every kind, every part, blunt and blade: which sound plays, whether an effect shows, who is
// pushed which way, and that the damage lands on the part that was hit.
TEST_F(DamageIntake, EachHitSoundsShowsPushesAndWoundsByKindAndPart) {
    struct Target {
        FighterKind kind;
        bool left;
        CharacterController* fighter = nullptr;
    };
    std::vector<Target> targets = {{FighterKind::Ragdoll, true},  {FighterKind::Android, true},
                                   {FighterKind::Bambo, true},    {FighterKind::Bone, true},
                                   {FighterKind::Ragdoll, false}, {FighterKind::Titan, false}};
    float x = -15.0f;
    for (Target& t : targets) {
        t.fighter = Place(t.kind, t.left, x);
        x += 6.0f;
    }
    Seconds(0.5f);
    const int damage = 25, push = 12000;
    for (const Target& t : targets)
        for (bool stab : {false, true})
            for (int k = 0; k < 12; ++k) {
                BP p = static_cast<BP>(k);
                CharacterController* f = t.fighter;
                SCOPED_TRACE(testing::Message() << f->gameObject()->name << " part " << k
                                                << (stab ? " stab" : " blunt"));
                Blance* part = Part(f, p);
                std::vector<float> health;
                for (Rigidbody2D* rb : f->Parts())
                    health.push_back(CharacterController::PartOf(rb)->healthy);
                // Hit effects only: the wound stages show bleed and chip effects of their own.
                auto hitEffects = [part] {
                    int n = 0;
                    for (int c = 0; c < part->transform()->childCount(); ++c)
                        n += part->effectRagdoll &&
                             part->transform()->GetChild(c)->gameObject()->name ==
                                 part->effectRagdoll->name;
                    return n;
                };
                int children = hitEffects();
                auto clip = HitClip(t.kind, stab);
                int sounded = audio->Count(clip);
                std::size_t allSounds = audio->played.size();
                f->isHit = false;
                Vector2 before = f->Parts()[k]->velocity();

                if (stab) {
                    part->TakeDamage_Stab(damage, push);
                } else {
                    part->TakeDamage(damage, push);
                }
                EXPECT_TRUE(f->isHit);
                EXPECT_EQ(hitEffects(), children + (stab ? 0 : 1));
                OnePhysicsStep();
                if (clip) {
                    EXPECT_EQ(audio->Count(clip), sounded + 1);
                } else {
                    EXPECT_EQ(audio->played.size(), allSounds);  // a bone's blade hit is silent
                }
                // The push goes against the facing: backward for a green fighter facing +x.
                float dv = f->Parts()[k]->velocity().x - before.x;
                if (IsHeadOrTorso(p)) {
                    EXPECT_GT(t.left ? -dv : dv, 1.0f);
                } else {
                    EXPECT_LT(std::fabs(dv), 1.0f);
                }
                for (int j = 0; j < 12; ++j)
                    EXPECT_FLOAT_EQ(CharacterController::PartOf(f->Parts()[j])->healthy,
                                    health[j] - (j == k ? damage : 0))
                        << "part " << j;
                Seconds(0.3f);
            }
}

// Within 3 s of a sounded hit the whole fighter is silent, whichever part is hit; every blunt
// hit still shows its effect. After the 3 s the next hit sounds again.
TEST_F(DamageIntake, OneHitSoundPerFighterInThreeSeconds) {
    CharacterController* f = Place(FighterKind::Android, true, 0.0f);
    Seconds(0.3f);
    Blance* head = Part(f, BP::Head);
    Blance* leg = Part(f, BP::LowerLegLeft);
    head->TakeDamage(10, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitAndroid), 1);
    Seconds(1.0f);
    leg->TakeDamage(10, 0);
    head->TakeDamage_Stab(10, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitAndroid), 1);
    EXPECT_EQ(leg->transform()->childCount(), 1 + 1);  // the foot and the hit effect
    Seconds(1.9f);                                     // 2.9 s after the sounded hit
    leg->TakeDamage(10, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitAndroid), 1);
    Seconds(0.2f);  // past 3 s
    EXPECT_FALSE(f->isHit);
    leg->TakeDamage(10, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitAndroid), 2);
}

// The lock ends by the clock too: a battle restart (or a freeze) within the 3 s cancels every
// pending call of the fighter, its end of the lock included, and the hits must sound again.
TEST_F(DamageIntake, TheHitLockEndsAfterItsCallWasCancelled) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Seconds(0.3f);
    Blance* chest = Part(f, BP::Body1);
    chest->TakeDamage(1, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitRagdoll), 1);
    f->CancelInvoke();
    Seconds(1.0f);
    chest->TakeDamage(1, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitRagdoll), 1) << "still locked";
    Seconds(2.2f);
    chest->TakeDamage(1, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitRagdoll), 2) << "the lock is over";
}

// A blade hit on a bone fighter is silent and still locks the next 3 s of blunt hits.
TEST_F(DamageIntake, ABoneBladeHitIsSilentAndLocks) {
    CharacterController* f = Place(FighterKind::Bone, true, 0.0f);
    Seconds(0.3f);
    Part(f, BP::Body1)->TakeDamage_Stab(10, 0);
    Part(f, BP::Body2)->TakeDamage(10, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitRagdoll), 0);
    Seconds(3.1f);
    Part(f, BP::Body2)->TakeDamage(10, 0);
    Frame();
    EXPECT_EQ(audio->Count(sounds().hitRagdoll), 1);
}

// Without a kind flag: no sound, but the lock starts, the effect shows, the torso is pushed
// and no wound stage runs. A part whose `body` is none of the twelve stops before the push.
TEST_F(DamageIntake, NoKindFlagOrUnknownPart) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, -5.0f);
    CharacterController* g = Place(FighterKind::Ragdoll, true, 5.0f);
    Seconds(0.5f);
    Blance* chest = Part(f, BP::Body1);
    chest->isHead_Ragdoll = false;
    float health = chest->healthy;
    int children = chest->transform()->childCount();
    Vector2 chestV = f->Body1->velocity();
    chest->TakeDamage(40, 12000);
    Seconds(0.05f);
    EXPECT_TRUE(f->isHit);
    EXPECT_EQ(audio->Count(sounds().hitRagdoll), 0);
    EXPECT_EQ(chest->healthy, health);
    EXPECT_EQ(chest->transform()->childCount(), children + 1);
    EXPECT_LT(f->Body1->velocity().x - chestV.x, -1.0f);

    Blance* belly = Part(g, BP::Body2);
    belly->body = static_cast<BP>(12);
    float bellyHealth = belly->healthy;
    Vector2 v = g->Body2->velocity();
    belly->TakeDamage_Stab(40, 12000);
    Seconds(0.05f);
    EXPECT_EQ(belly->healthy, bellyHealth);
    EXPECT_LT(std::fabs(g->Body2->velocity().x - v.x), 1.0f);
}

// Armour and shields raise every part's health by their amount; the bleed-out amount stays.
TEST_F(DamageIntake, ArmourAndShieldRaiseEveryPart) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    std::vector<float> health, amount;
    for (Rigidbody2D* rb : f->Parts()) {
        health.push_back(CharacterController::PartOf(rb)->healthy);
        amount.push_back(CharacterController::PartOf(rb)->healthyAll);
    }
    Part(f, BP::UpLegLeft)->TakeDamage_Armor(100);
    Part(f, BP::Head)->TakeDamage_Shield(50);
    for (int k = 0; k < 12; ++k) {
        Blance* b = CharacterController::PartOf(f->Parts()[k]);
        EXPECT_FLOAT_EQ(b->healthy, health[k] + 150);
        EXPECT_FLOAT_EQ(b->healthyAll, amount[k]);
    }
    EXPECT_TRUE(audio->played.empty());
}

}  // namespace
}  // namespace rf::test
