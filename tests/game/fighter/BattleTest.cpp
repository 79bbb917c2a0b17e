// A fighter in battle: the side's battle start, facing the enemy, the advance and walk sound on
// their timings, the search line that stops and restarts the walk, the strike cycle, and a duel
// of unarmed fighters fought to its end (a death, the count, the win panel).

#include "engine/render/Animation.h"
#include "game/weapons/magic/BookMagic.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;
using CC = CharacterController;

class Battle : public BattleWorld {
  protected:
    CC* green = nullptr;
    CC* red = nullptr;
    void Duel(float gap) {
        green = Place(FighterKind::Ragdoll, true, -gap * 0.5f);
        red = Place(FighterKind::Ragdoll, false, gap * 0.5f);
        Frame();
    }
    static float X(CC* f) { return f->transform()->position().x; }
};

// The battle button starts each side once: facing the enemy, the advance 0.1 s later, the walk
// sound at 0.5 s, the search line every 0.3 s; both sides' find lists end empty.
TEST_F(Battle, StartFacesAndAdvancesOnItsTimings) {
    Duel(10.0f);
    // Mirrored so both look away from the enemy: the start turns them back.
    green->FaceCharacter(true);
    red->FaceCharacter(false);
    green->StopMove();
    red->StopMove();
    gm().Btn_Battle();
    EXPECT_TRUE(gm().isBattle);
    for (CC* f : {green, red}) {
        EXPECT_TRUE(f->isAttack);
        EXPECT_TRUE(f->IsInvoking(&CC::AdvanceToEnemy));
        EXPECT_FALSE(f->Move_L->running());
        EXPECT_FALSE(f->Move_R->running());
    }
    EXPECT_TRUE(green->IsInvoking(&CC::FindEnemyRayCastXanh));
    EXPECT_FALSE(green->IsInvoking(&CC::FindEnemyRayCastDo));
    EXPECT_TRUE(red->IsInvoking(&CC::FindEnemyRayCastDo));
    EXPECT_TRUE(green->isFaceR && green->HaveR && !green->HaveL);
    EXPECT_TRUE(!red->isFaceR && red->HaveL && !red->HaveR);
    EXPECT_FLOAT_EQ(green->body[0]->transform()->localScale().x, 10.0f);
    EXPECT_FLOAT_EQ(red->body[0]->transform()->localScale().x, -10.0f);
    for (bool left : {true, false})
        for (int k = 0; k < GameManager::kFindListCount; ++k)
            EXPECT_EQ(gm().FindLists(left, k)->size(), 0u);
    // Unarmed: the right arm is light.
    EXPECT_FLOAT_EQ(green->UpHandRight->mass(), 0.6f);
    EXPECT_FLOAT_EQ(green->LowerHandRight->mass(), 0.6f);

    float g0 = X(green), r0 = X(red);
    Seconds(0.08f);
    EXPECT_FLOAT_EQ(X(green), g0);
    EXPECT_FLOAT_EQ(X(red), r0);
    Seconds(0.1f);
    EXPECT_GT(X(green), g0);
    EXPECT_LT(X(red), r0);
    EXPECT_TRUE(green->anim->IsPlaying(CC::kWalkClip));
    EXPECT_FLOAT_EQ(green->anim->GetState(CC::kWalkClip)->speed, green->speedAnim);
    EXPECT_FLOAT_EQ(red->anim->GetState(CC::kWalkClip)->speed, red->speedAnim + 0.02f);

    int walks = audio->Count(sounds().walkRagdoll);
    Seconds(0.25f);  // 0.43 s
    EXPECT_EQ(audio->Count(sounds().walkRagdoll), walks);
    Seconds(0.1f);  // 0.53 s
    EXPECT_EQ(audio->Count(sounds().walkRagdoll), walks + 2);
}

// The search line: with no enemy ahead the fighter stands (within one period); an enemy ahead
// again sets it walking.
TEST_F(Battle, SearchLineStandsAndAdvancesAgain) {
    Duel(30.0f);
    gm().Btn_Battle();
    Seconds(0.5f);
    ASSERT_FALSE(green->isDected);
    // The enemy leaves the field: the next line misses.
    red->gameObject()->SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return green->isDected; }, 0.31f));
    float x = X(green);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(X(green), x);
    EXPECT_TRUE(green->anim->IsPlaying(CC::kStandClip));
    EXPECT_TRUE(green->IsInvoking(&CC::FindEnemyRayCastXanh));
    // Back in sight: it walks again.
    red->gameObject()->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return !green->isDected; }, 0.31f));
    Seconds(0.2f);
    EXPECT_GT(X(green), x);
}

// The strike cycle of bare hands: a strike when the enemy comes into reach, the recovery
// (arms +10 after a strike toward the right) after speed_Stabbing2, the next attempt after
// speed_Stabbing: one every 2 s.
TEST_F(Battle, StrikeCycleRunsEveryTwoSeconds) {
    Duel(8.0f);
    gm().Btn_Battle();
    ASSERT_TRUE(RunUntil([&] { return green->IsInvoking(&CC::StrikeRecoveryPositive); }, 5.0f));
    EXPECT_FALSE(green->isAttack);
    float uhr = Target(green, BP::UpHandRight);
    EXPECT_TRUE(uhr == 0.0f || (uhr >= 90.0f && uhr < 110.0f)) << uhr;
    Seconds(0.98f);
    EXPECT_TRUE(green->IsInvoking(&CC::StrikeRecoveryPositive));
    Seconds(0.04f);
    EXPECT_FALSE(green->IsInvoking(&CC::StrikeRecoveryPositive));
    EXPECT_TRUE(green->IsInvoking(&CC::OnEnemyInReach));
    EXPECT_FLOAT_EQ(Target(green, BP::UpHandRight), 10.0f);
    EXPECT_FLOAT_EQ(Target(green, BP::LowerHandRight), 10.0f);
    EXPECT_FLOAT_EQ(green->UpLegRight->mass(), 8.0f);
    EXPECT_FLOAT_EQ(green->LowerLegRight->mass(), 6.0f);
    Seconds(0.85f);  // 1.88 s after the strike
    EXPECT_FALSE(green->IsInvoking(&CC::StrikeRecoveryPositive));
    Seconds(0.2f);  // 2.08 s: the next attempt
    EXPECT_TRUE(green->IsInvoking(&CC::StrikeRecoveryPositive));
}

// Two unarmed ragdolls fight it out: one dies, its side's count falls to 0 when its body goes
// and the other side's win panel opens.
TEST_F(Battle, UnarmedDuelEndsWithADeathTheCountAndTheWinPanel) {
    Duel(8.0f);
    gm().Btn_Battle();
    ASSERT_TRUE(RunUntil([&] { return green->isDie || red->isDie; }, 40.0f));
    CC* loser = green->isDie ? green : red;
    bool greenLost = loser == green;
    Ref<GameObject> body = loser->gameObject();
    EXPECT_EQ(greenLost ? gc().value_Left : gc().value_Right, 1);  // counted until it goes
    ASSERT_TRUE(RunUntil([&] { return !body; }, 4.1f));
    EXPECT_EQ(greenLost ? gc().value_Left : gc().value_Right, 0);
    Frame();  // the end check, once the frame's removals are all done
    EXPECT_TRUE((greenLost ? redWin : greenWin)->activeSelf());
    EXPECT_FALSE((greenLost ? greenWin : redWin)->activeSelf());
}

// The advance by where the enemy is and what is held: a green fighter whose enemy is behind
// walks left with its reach and its gun turned round; a book holder with targets stays but is
// armed with its gun.
TEST_F(Battle, AdvanceByEnemyAndWhatIsHeld) {
    Duel(10.0f);
    green->HaveL = true;
    green->HaveR = false;
    GameObject* gun = Gun(RangedType::Rifle, true, {0, 30, 0});
    green->ranged = gun;
    float x = X(green);
    green->AdvanceToEnemy();
    EXPECT_FALSE(green->isFaceR);
    EXPECT_FLOAT_EQ(green->i, -1.0f);
    EXPECT_EQ(gun->GetComponent<RangedManager>()->direction, -1);
    EXPECT_TRUE(green->isAttack);
    EXPECT_FLOAT_EQ(green->anim->GetState(CC::kWalkClip)->speed, green->speedAnim + 0.02f);
    EXPECT_FLOAT_EQ(green->LowerLegRight->gravityScale(), 10.0f);
    EXPECT_FLOAT_EQ(green->Body1->gravityScale(), 1.0f);
    Seconds(0.3f);
    EXPECT_LT(X(green), x);

    red->HaveR = true;
    red->HaveL = false;
    red->isBookMagic = true;
    red->book = red->bookMagic->AddComponent<BookMagic>();
    red->book->enemyList.push_back(green->gameObject());
    red->ranged = Gun(RangedType::Rifle, false, {5, 30, 0});
    red->isAttack = false;
    float rx = X(red);
    red->AdvanceToEnemy();
    EXPECT_TRUE(red->isFaceR);
    EXPECT_FLOAT_EQ(red->i, -1.0f);
    EXPECT_TRUE(red->isAttack);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(X(red), rx);
}

// A second advance replaces the walk of the first: the fighter does not walk twice as fast.
TEST_F(Battle, AnAdvanceReplacesTheWalkBeforeIt) {
    Duel(20.0f);
    green->HaveR = true;
    green->AdvanceToEnemy();
    float x = X(green);
    Seconds(0.5f);
    float once = X(green) - x;
    green->AdvanceToEnemy();
    x = X(green);
    Seconds(0.5f);
    EXPECT_NEAR(X(green) - x, once, 0.05f);
    EXPECT_NEAR(once, green->speed * 0.5f, 0.05f);
}

// A fighter placed during a battle starts at once; a corpse strikes no more.
TEST_F(Battle, PlacedDuringABattleStartsAtOnceAndTheDeadStop) {
    Duel(30.0f);
    gm().Btn_Battle();
    CC* late = Place(FighterKind::Ragdoll, true, -20.0f);
    Frame();
    EXPECT_TRUE(late->isAttack);
    EXPECT_TRUE(late->IsInvoking(&CC::FindEnemyRayCastXanh));
    // An enemy right in front of it.
    Vector3 at = red->transform()->position();
    at.x += late->Body1->position().x + 1.5f - red->Body1->position().x;
    red->transform()->SetPosition(at);
    Frame();
    late->Die();
    late->isAttack = true;
    Frames(5);
    EXPECT_FALSE(late->IsInvoking(&CC::RecoverStrike));
}

}  // namespace
}  // namespace rf::test
