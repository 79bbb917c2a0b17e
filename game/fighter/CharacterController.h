#pragma once
// One ragdoll fighter of the green (left) or the red (right) side: the component on the root
// of a fighter template, whose twelve body-part objects each carry a Blance.
//
// Set-up (`init`, in the fighter's first frame) wires the fighter into the play field: it
// registers its battle start and its fourteen equipment-search arming operations in every side
// list of GameManager (each tests the side itself), mirrors a red fighter, arms the searches
// and starts its battle at once when one runs. Removal lowers its side's people count once and
// takes its entries out of the side lists.
//
// In battle (its own side's battle start, `Battle_L` / `Battle_R`) the fighter faces the
// nearest enemy and walks to it; a search line every 0.3 s stops it while no enemy is ahead
// and sets it walking again when one is; a reach line each frame starts a strike cycle (bare
// hands or a blade) or opens fire (a gun). Out of battle, and again after every pick-up, it
// walks to dropped equipment of its side: each kind is armed by its `Wait...` timer, searched
// 1 s later and watched every 0.1 s. Every change of what it holds ends with its side's battle
// start when a battle runs, which cancels and re-arms all its timed calls ("restart, not
// patch").
//
// Facing is the sign of the body parts' x scale (10 looks right, -10 left); poses are the
// target angles of the parts' balance (`Blance::targetRotation`).
//
// The behaviour is split by responsibility: CharacterController.cpp (set-up, removal, sounds,
// death and limb breaks), CharacterPose.cpp (facing and pose resets), CharacterBattle.cpp
// (battle start, enemy search, advance, the per-frame step), CharacterStrikes.cpp (strikes and
// fire), CharacterWeapons.cpp (weapons in hand and their grips), CharacterSearch.cpp (the
// equipment searches), CharacterShield.cpp (the shield pick-up), CharacterArmor.cpp (armour,
// the jet pack and the broom), CharacterGear.cpp (head gadgets and bombs), CharacterMount.cpp
// (riding), CharacterMagic.cpp (side conversion) and CharacterFreeze.cpp (freezing).

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "game/core/Kinds.h"
#include "game/core/RangedType.h"
#include "game/core/Side.h"
#include "game/fighter/FighterSounds.h"
#include "game/fighter/GripRoutine.h"
#include "game/fighter/WalkRoutine.h"

namespace rf {

struct Armor;
class Animation;
class BookMagic;
class DataArmor;
class Data_Magic;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Blance;
struct EquipmentKind;
class Gun2D;
class RangedManager;
class StabbingManager;

class CharacterController : public Behaviour {
  public:
    // ---- data assets (template) ----
    const DataArmor* dataArmor = nullptr;
    const Data_Magic* dataRagdoll = nullptr;
    const Data_Magic* dataAndroid = nullptr;
    const Data_Magic* dataBone = nullptr;
    const Data_Magic* dataBambo = nullptr;

    // ---- body (template) ----
    // Every body-part object: mirrored and given gravity as a whole.
    std::vector<Ref<GameObject>> body;
    Ref<Rigidbody2D> Head, Body1, Body2, Body3;  // head and torso, top to bottom
    Ref<Rigidbody2D> UpHandLeft, LowerHandLeft, UpHandRight, LowerHandRight;
    Ref<Rigidbody2D> UpLegLeft, LowerLegLeft, UpLegRight, LowerLegRight;
    Ref<SpriteRenderer> LegLeft, LegRight;  // the feet

    // ---- motion ----
    float speed = 2.0f;    // walk shift, units per second of frame time
    float legWait = 0.5f;  // period of the walk routines, seconds
    float force = 0.0f;    // template: upward impulse on Body2 of a strike
    Ref<Animation> anim;   // template: stand, walk and the other clips

    // ---- joints, held things, anchors ----
    Ref<FixedJoint2D> joint1, joint2;  // a gripped weapon's joints to the forearms
    Ref<FixedJoint2D> joint_Pet;       // template field no behaviour reads
    Ref<GameObject> ranged, stabbing, petMounts;
    Ref<GameObject> pointStabb_1, pointRanged_Type1;  // template: one- and two-hand anchors

    // ---- equipment flags ----
    bool isWeapon = false;
    bool isFaceR = false;
    bool isStabbing = false;
    bool isRanger = false;
    bool isArmor = false;
    bool isShield = false;
    bool isPetMounts = false;
    bool isXmen = false;
    bool isBomb = false;
    bool isPlayer_Left = false;  // template; changed only by the side conversion

    // The walk routines, made by init and started and stopped by the battle behaviour.
    std::unique_ptr<WalkLeftRoutine> Move_L;
    std::unique_ptr<WalkRightRoutine> Move_R;

    // ---- body kind (template) ----
    bool isAndroid = false;
    bool isRagdoll = false;
    bool isBambo = false;
    bool isBone = false;
    bool isBoss = false;
    bool isBoss_Gun = false;

    bool isHit = false;      // a hit sound played in the last 3 s
    bool isHealAll = false;  // the bleed-out of the whole fighter has started
    bool isFire = false;     // a burning bottle hit the fighter
    bool isJetPack = false;
    bool isBookMagic = false;
    Ref<GameObject> jetPack, bookMagic, swordPrisma;  // template: the fighter's own, hidden
    bool isTower = false;

    // ---- equipment search state ----
    std::vector<Ref<GameObject>> listStabbing;
    int closestStabbIndex = 0;
    float distCheck = 0.0f;
    std::vector<Ref<GameObject>> listGun;
    int closestGunIndex = 0;
    float distCheckGun = 0.0f;
    std::vector<Ref<GameObject>> listArmor;
    int closestArmorIndex = 0;
    float distCheckArmor = 0.0f;
    std::vector<Ref<GameObject>> listShiled;
    int closestShiledIndex = 0;
    float distCheckShiled = 0.0f;
    std::vector<Ref<GameObject>> listXmen;
    int closestXmenIndex = 0;
    float distCheckXmen = 0.0f;
    std::vector<Ref<GameObject>> listBomb;
    int closestBombIndex = 0;
    float distCheckBomb = 0.0f;

    Ref<GameObject> Effect1;            // template: aura while a magic book works on the fighter
    const Template* Effect2 = nullptr;  // template: burst shown at a side conversion

    std::vector<Ref<GameObject>> listPet;
    int closestPetIndex = 0;
    float distCheckPet = 0.0f;

    bool isIce = false;
    bool isBack = false;    // template field no behaviour reads
    bool isBattle = false;  // the fighter's own battle flag (not GameManager's)

    // ---- enemy line-cast ----
    LayerMask layer_L, layer_R;  // template: the sides' body layers
    float limitX1 = 0.0f;
    float limitX2 = 0.0f;
    float limitY = 0.0f;
    float limitY2 = 0.0f;
    float i = 1.0f;  // direction factor of the line-cast
    bool isDected = false;
    float speed_Stabbing = 1.0f;
    float speed_Stabbing2 = 1.0f;
    std::vector<Ref<GameObject>> playerR;
    int closestStabbIndex2 = 0;
    bool HaveL = false;
    std::vector<Ref<GameObject>> playerL;
    int closestStabbIndex3 = 0;
    bool HaveR = false;
    bool isAttack = false;
    float speedAnim = 0.0f;  // playing speed of the walk clip
    Ref<BookMagic> book;
    bool isDucati = false;
    int x = 0;                   // template field no behaviour reads
    int LayerIgnoreRaycast = 0;  // layer given to a held weapon or a ridden mount
    bool isDouble = false;
    bool isBroom = false;
    bool isCar = false;
    Ref<GameObject> Broom;  // template: the fighter's own broom, hidden
    bool isDie = false;
    bool breakHand = false;

    // ---- set-up and lifecycle ----

    // The set-up, run once in the fighter's first frame.
    void init();
    // Starts the looped walk sound of the fighter's kind (not while mounted).
    void OnActionSound();
    // Stops it.
    void OffActionSound();
    // Restores the body masses of the kind and locks the limbs the ridden mount needs.
    void ResetVatLy();
    void ClearIce();
    // One step of the strike cycle: light legs back to normal, arms down, the next attempt
    // `speed_Stabbing` s later.
    void StrikeRecoveryPositive();

    // The hit-sound lock: a sounded hit calls HitSoundOn, which clears `isHit` 3 s later.
    void HitSoundOn();
    // Whether the hit sound is locked (for 3 s after a hit sound).
    bool HitLocked() const;

    // Death: runs once. Joint limits on, routines and timed calls stopped, the held gun
    // stopped, the fighter out of the side lists, the torso hinged and loose; the object goes
    // 4 s later.
    void Die();

    // Limb breaks: the hinge of the limb off, the limb's object switched off 2 s later, the
    // fighter's routines stopped; an arm drops the gun (and the right arm the blade) and sets
    // `breakHand`.
    void Break_UpHand_L();
    void Break_LowHand_L();
    void Break_UpLeg_L();
    void Break_LowLeg_L();
    void Break_LowLeg_R();
    void Break_UpHand_R();
    void Break_LowHand_R();
    void Break_UpLeg_R();

    // Turns toward the enemy side again: a green fighter faces right, a red one left.
    void ResetPlayer();

    // ---- facing and pose ----

    // Turns the fighter left (true) or right, refits the weapon and walks that way (no walk
    // with the magic book). The jet pack or the broom keeps the body's scale.
    void FaceCharacter(bool left);
    // Turns to the other side, shield arm and gun along; no walk.
    void TurnAround();
    // Arm targets to 0 unless a weapon is held (the shield arm stays), leg targets to 0 unless
    // mounted; nothing for the boss gunner or a broom rider.
    void ResetAllBody();
    // Releases the held weapon from the hands and grips it again for the present facing.
    void ResetFace_Weapon();
    // Stands still in the first frame of the standing clip, walk routines stopped.
    void StopMove();
    // Makes the fighter a tower guard: no walk, long low aim, legs fixed.
    void StopMovePlayer();
    // The walk clip speed of the body kind minus `n`.
    void ChangeSpeed(float n);
    // The conversion burst at Body2, gone after 1 s.
    void Spawn_Effect();

    // ---- battle: start, enemy search and advance ----

    // Battle start of the green and of the red side: empties the side's start list (own side)
    // and its seven find lists (either side); for a fighter of that side, restarts the whole
    // battle behaviour.
    void Battle_L();
    void Battle_R();
    // The battle start of either side: what Battle_L and Battle_R do.
    void Battle(Side side);
    // Whether the game runs a battle.
    static bool InBattle();
    // The search lines of a green and of a red fighter, every 0.3 s: stand while no enemy is
    // ahead, advance again when one is.
    void FindEnemyRayCastXanh();
    void FindEnemyRayCastDo();
    // Walks toward the nearest enemy (a new walk routine of period `legWait`).
    void AdvanceToEnemy();

    // ---- strikes and fire ----

    // The strike dispatch: strikes with a blade or bare hands, then waits for re-arming.
    void OnEnemyInReach();
    // One strike attempt toward the enemy (random arm pose, sometimes a jump or a kick); its
    // recovery `speed_Stabbing2` s later. The twins differ only in which side they test first.
    void StrikeRight();
    void StrikeLeft();
    // Legs and arms back, the next dispatch `speed_Stabbing` s later.
    void RecoverStrike();
    // Opens fire with the gun in hand (arm aim by kind), the throw swing 1 s later.
    void FireRanged();
    // A thrower swings and is unarmed from then on.
    void ThrowSwing();

    // ---- equipment searches (one timer per kind and side, the search 1 s after arming, the
    // watch every 0.1 s from arming) ----

    void WaitStab_L();
    void WaitStab_R();
    void WaitGun_L();
    void WaitGun_R();
    void WaitPet_L();
    void WaitPet_R();
    void WaitArmor_L();
    void WaitArmor_R();
    void WaitXmen_L();
    void WaitXmen_R();
    void WaitBomb_L();
    void WaitBomb_R();
    void WaitShiled_L();
    void WaitShiled_R();
    // The searches: list the side's items of the kind, choose the nearest within the choice
    // radius (from LowerLegRight) and walk to it when it is within the walk radius.
    void FindWeapon();
    void FindGun();
    void FindPet();
    void FindArmor();
    void FindShiled();
    void FindXmen();
    void FindBomb();
    // The watches: when the chosen item was taken by someone else (or, for the kinds a pick-up
    // removes, is gone), stand still, cancel every timed call and arm the kind again.
    void CheckWeapon_Stabb();
    void CheckWeapon_Gun();
    void CheckWeapon_Pet();
    void CheckArmor();
    void CheckShiled();
    void CheckXmen();
    void CheckBomb();

    // ---- weapons in hand ----

    // Grip set-ups: onto the side's held-weapon layer, under the fighter, and the grip routine
    // started. Ranged mode 1 two hands, 2 one hand (other values only the common steps); melee
    // true one hand, false two hands.
    void GrapRanged_Point(int mode, GameObject* weapon);
    void GrapStabbing_Point(bool oneHand, GameObject* weapon);
    // New grip routines, not started.
    std::unique_ptr<GripStabbingOneHandRoutine> GripStabbingOneHand(float vaTimer, bool isPoint1,
                                                                    GameObject* col);
    std::unique_ptr<GripStabbingTwoHandRoutine> GripStabbingTwoHand(float vaTimer, bool isPoint1,
                                                                    GameObject* col);
    std::unique_ptr<GripRangedOneHandRoutine> GripRangedOneHand(float vaTimer, int isPoint1,
                                                                GameObject* col);
    std::unique_ptr<GripRangedTwoHandRoutine> GripRangedTwoHand(float vaTimer, int isPoint1,
                                                                GameObject* col);
    // Hand copies in place of the picked blade (which stays hidden as `stabbing`).
    void Stab_Blade(GameObject* item);
    void Stab_War(GameObject* item);
    void Stab_Gloves(GameObject* item);
    void Stab_Wood(GameObject* item);
    void Stab_Ruyi(GameObject* item);
    // Kinds carried on the body: the item travels hidden under Body2.
    void Rang_Prisma(GameObject* item);
    void Rang_BookMagic(GameObject* item);
    // Pairs of guns, one on each forearm.
    void Rang_M1991(GameObject* item);
    void Rang_M249(GameObject* item);

    // ---- pick-ups by a body part's touch ----
    void Pick_Ranged(GameObject* item);
    void Pick_Stabbing(GameObject* item);
    void Pick_Armor(GameObject* item);
    void Pick_Shield(GameObject* item);
    void Pick_Xmen(GameObject* item);
    void Pick_Bomb(GameObject* item);
    void Pick_PetMounst(GameObject* item);
    // The shield routines, one per ShieldType: the loose shield goes, a copy of the kind's
    // template sits on the raised left forearm.
    void Shield_Iron(GameObject* item);
    void Shield_Magic(GameObject* item);
    void Shield_Police(GameObject* item);
    void Shield_Power(GameObject* item);
    void Shield_Roman(GameObject* item);
    void Shield_Wooden(GameObject* item);
    void Shield_Tactial(GameObject* item);

    // ---- pose helpers ----

    // The balance target of a part (skipped when the part is gone).
    static void SetTarget(Rigidbody2D* part, float degrees);
    void PoseArms(float upLeft, float upRight, float lowLeft, float lowRight);
    void PoseLegs(float upLeft, float upRight, float lowLeft, float lowRight);
    // The held gun and blade items (nullptr when none).
    RangedManager* HeldRanged() const;
    StabbingManager* HeldStabbing() const;

    static constexpr const char* kStandClip = "stand";
    static constexpr const char* kWalkClip = "walk";
    // The magic book's holder has its own pair (both arms held up before the book).
    static constexpr const char* kStandBookClip = "standBook";
    static constexpr const char* kWalkBookClip = "walkBook";
    // The clip this fighter plays for `clip`: the book pair for a book holder.
    const char* OwnClip(const char* clip) const;

    // ---- equipment, riding, side conversion, freezing (CharacterArmor.cpp: armour, jet pack,
    // broom; CharacterGear.cpp: head gadgets and bombs; CharacterMount.cpp; CharacterMagic.cpp;
    // CharacterFreeze.cpp) ----

    // A copy of `piece` at the world point (atX, atY, atZ) with the part's world rotation, mirrored
    // to the facing of this moment (scale x +1 facing right, -1 left, set on the copy), made a
    // child of `part` keeping its world pose. An absent piece or part places nothing.
    void Spawn_BodyArmor(const Template* piece, float atX, float atY, float atZ, GameObject* part);
    // The wearing routines, one per armour kind: remove the item, then one piece per body part
    // of the set at the set's offsets.
    void Military_Leather(GameObject* item);
    void Armor_Iron(GameObject* item);
    void Armor_Letaher(GameObject* item);
    void Armor_Samurai(GameObject* item);
    void Armor_Roman(GameObject* item);
    void Armor_Persiden(GameObject* item);
    void Armor_Star(GameObject* item);
    void Armor_China(GameObject* item);
    void Armor_Musk(GameObject* item);
    void Armor_WW(GameObject* item);
    void Armor_Suit(GameObject* item);
    void Armor_Dracula(GameObject* item);
    void Armor_Docter(GameObject* item);
    void Armor_Swat(GameObject* item);
    void Armor_Satan(GameObject* item);
    // Shows the fighter's own jet pack (not for a boss or a book holder; once).
    void Armor_JetPack(GameObject* item);
    // Whether Pick_Armor would put an item of `kind` on now.
    bool MayTakeArmor(ArmorType kind) const;
    // Seats the fighter on its own broom (not for a boss or a book holder; once).
    void Armor_Broom(GameObject* item);

    // The head-gadget and bomb routines: remove the item, wear the side's piece.
    void Xmen_Blast(GameObject* item);
    void Camera_Blast(GameObject* item);
    void Speaker_Blast(GameObject* item);
    void TV_Blast(GameObject* item);
    void Tesla_Blast(GameObject* item);
    void Pumpkin_Blast(GameObject* item);
    void Predato_Blast(GameObject* item);
    void Bomb(GameObject* item);
    void LazeBom(GameObject* item);

    // Riding. MomustPet seats the fighter on a taken mount (light body, rigid torso pinned to
    // the seat, child of the seat) and starts RideMount, the seating routine: pose steps every
    // 0.05 s from `vaTimer` up to 80, the last one moving Body3 onto the seat; ResetVatLy
    // follows 1.2 s later. The mount's drive step calls the four below; its death calls OutThu.
    void CharacterCuoiThu();     // riding pose while the mount moves
    void CharacterEndCuoiThu();  // limbs free while it stands
    void Back_Horse_Green();     // head, shins and weapon face the green way
    void Back_Horse_Red();       // ... the red way
    // Unseats the rider: joints, constraints and masses back, the seat left, the battle
    // restarted; the walk speed and the reach that riding changed come back too.
    void OutThu();

    // Side conversion by the magic book: a request converts 3 s later unless cancelled.
    void Magic_Right();  // red to green
    void Magic_Left();   // green to red

    // Freezing by an ice blade: everything stops for 1.2 s (ThawIce restarts the battle), and
    // a fighter cannot be frozen again for 3 s after the thaw.
    void ICE_Attack();
    void ThawIce();

    // The Blance of a body part (nullptr when the part is gone).
    static Blance* PartOf(Rigidbody2D* part);
    // The twelve parts in body-part order (Head, Body1, Body2, Body3, UpHandLeft, UpHandRight,
    // LowerHandLeft, LowerHandRight, UpLegLeft, UpLegRight, LowerLegLeft, LowerLegRight).
    std::vector<Rigidbody2D*> Parts() const;

  protected:
    void Start() override;
    // The per-frame step: the reach line while `isAttack`, the legs held while mounted.
    void Update() override;
    void OnDestroy() override;

  private:
    // ---- steps of the operations above, called by the fighter alone ----

    // Gives the head, the arms and the upper torso the masses of the kind, tested ragdoll or
    // bone (or boss, with `bossToo`), bamboo, android; a fighter of none keeps its masses.
    void ResetUpperMasses(bool bossToo);
    // A new, not started walk routine of `period` seconds.
    std::unique_ptr<WalkLeftRoutine> StartWalkLeft(float period);
    std::unique_ptr<WalkRightRoutine> StartWalkRight(float period);
    // Clears `isHit` (3 s after HitSoundOn).
    void WaitHit();
    // The two strike recoveries: legs back to their set-up masses, arms to `angle`, the next
    // dispatch.
    void RecoverArms(float angle);
    // A rider's seated legs (the broom's pose, or the thighs at 40 on a mount), every frame.
    void HoldSeat();
    // The battle start of the fighter's own side.
    void BattleOwnSide();
    // The advance 0.1 s from now.
    void ScheduleAdvance();
    // Faces the nearest enemy (HaveL / HaveR); nothing when there is none.
    void FindEnemyStart();
    // A fighter looking away from its enemy side with no enemy behind turns back.
    void TurnToEnemySide();
    // The held blade's strike sound.
    void AudioManagerStab();
    // The fourteen timers in set-up order (what every pick-up ends with).
    void WaitAll();
    // Rewinds the clips to standing with the walk clip stopped, arms the timers again and
    // starts new walk routines.
    void StandAndWalkAgain();
    // A copy of `t` on a hand: child of `parent` keeping its world pose, on the held-weapon
    // layer.
    void Spawn_Stabb(const Template* t, Vector3 position, GameObject* parent, Vector3 euler);
    // A copy under each forearm, the right one first.
    void SpawnHandCopies(const Template* right, const Template* left);
    // A gun of a pair on a forearm, mirrored to the facing.
    void Spawn_DoubleGun(const Template* t, Vector3 position, GameObject* hand);
    // The pair of guns in place of the picked one (hidden under the fighter): the reach of a
    // pair, and the copies named by `leftHand` and `rightHand` in the forearms.
    void HoldGunPair(GameObject* item, RangedType kind, const Template* Armor::*leftHand,
                     const Template* Armor::*rightHand);
    // The worn copy of a shield on the raised left forearm.
    void Spawn_Shield(const Template* t, Vector3 position, GameObject* parent);
    // Rewinds the clips and holds the first frame of the standing clip; `zeroClip` is the
    // clip whose speed becomes 0.
    void StandStill(const char* zeroClip);
    // The one-handed ranged kinds that leave the left hand free for a shield (their rows).
    static bool ShieldFits(RangedType kind);
    // The melee kinds that leave no hand for a shield (their rows).
    static bool BlocksShield(const StabbingManager* blade);
    // Seats the fighter on a taken mount, and the seating routine (see Riding above).
    void MomustPet(GameObject* pet);
    Routine RideMount(float vaTimer, GameObject* obj);
    // The conversions Magic_Right and Magic_Left schedule.
    void MagicChange_Right();
    void MagicChange_Left();
    // Puts the green (L) or red (R) look of `asset` on the twelve parts and the feet.
    void MagicCharacter_L(const Data_Magic* asset);
    void MagicCharacter_R(const Data_Magic* asset);
    // Calls Die.
    void Die_Hand();

    // The side lists in init's order of registration.
    void Register();
    // The battle start and the seven find lists of one side.
    void RegisterSide(Side side);
    // The look of a side from `asset` on the twelve parts and the feet.
    void MagicCharacter(Side side, const Data_Magic* asset);
    void Unregister();
    // The gun in hand stops for good; the blade in hand falls loose and silent.
    void StopHeldGun();
    // Clears the stop of the gun in hand and of a pair of guns, so the next battle start arms them.
    void ResumeHeldGun();
    void ReleaseHeldBlade();
    // The dump's count of the fighters alive on each side.
    static void AddAliveToDump();
    // Steps 4 to 6 of every limb break.
    void BreakLimb(Rigidbody2D* limb);
    // The restart of Battle_L / Battle_R for a fighter of that side.
    void RestartBattle();
    // The search line of either side; `sign` is +1 for green, -1 for red.
    void SearchLine(float sign);
    // The strike attempt; `rightFirst` tells which side the twin tests first.
    void Strike(bool rightFirst);
    // A reach or search line from below Body3 toward the enemy side: true on a hit.
    bool CastLine(float length, float rise) const;
    // The weapon taken during a battle whose grip the battle start cut short is gripped again.
    void RegripIfCut();
    // Stand still after a pick-up outside a battle (legs reset unless mounted); `zeroClip` is
    // the clip whose speed becomes 0.
    void StandAfterPickUp(bool resetPose, const char* zeroClip = kStandClip);
    void StartWalk(bool left);
    // Arms a search 1 s from now and its watch every 0.1 s from now.
    void Arm(void (CharacterController::*search)(), void (CharacterController::*watch)());
    void WaitShiled(bool leftTimer);
    // The kind of equipment of one of GameManager's find lists (0 .. kFindListCount - 1).
    static const EquipmentKind& EquipmentOf(int findList);
    // The arming timer of a kind for the fighters of `timer`'s side: what every Wait... entry point
    // does.
    void WaitFor(const EquipmentKind& kind, Side timer);
    // One search and one watch of a kind; Search is false when the guard stopped it at once.
    bool Search(const EquipmentKind& kind);
    void Watch(const EquipmentKind& kind);
    // The shield routine of every kind with the kind's template.
    void WearShield(GameObject* item, const Template* t);
    // The legs' masses at set-up, which a strike's recovery gives back.
    float upLegMass_ = 8.0f;
    float lowLegMass_ = 6.0f;
    bool counted_ = false;  // the fighter counts in numCharacter (green since set-up or conversion)
    bool removed_ = false;
    // Walks started by the advance, and grips in progress (kept until they end).
    std::vector<std::unique_ptr<WalkRoutine>> walks_;
    std::vector<std::unique_ptr<GripRoutine>> grips_;
    // Ends a pick-up: the side's battle start while a battle runs, else standing still (the whole
    // body reset with `resetPose`, `zeroClip` as in StandAfterPickUp); the searches armed again and
    // the walk sound off.
    void EndPickUp(bool resetPose = false, const char* zeroClip = kStandClip);
    // Sets the walk clip's speed by the body kind: android, bamboo, then ragdoll, bone or boss;
    // a fighter of none keeps its speed.
    void SetWalkClipSpeed(float android, float bambo, float ragdoll);
    // The speeds a kind's row gives, when it gives any.
    void SetWalkClipSpeed(const WalkClip& clip);
    // The walk clip's speed a fighter of its kind starts with.
    void ResetWalkClipSpeed();
    static constexpr WalkClip kBaseWalkClip = Clip(0.34f, 0.38f, 0.35f);
    // The body family the walk clip and the walk sound go by: android, then bamboo, then
    // ragdoll, bone or boss; none for a fighter of none of them.
    std::optional<BodyFamilySound> Family() const;
    static float ForFamily(const WalkClip& clip, BodyFamilySound family);
    // Moves the fighter to the other side (the two conversions).
    void Convert(bool toLeft);
    // Riding: the walk speed before mounting, and whether the reach holds the mount's bonus.
    float speedOnFoot_ = 0.0f;
    bool mountReach_ = false;
    // Riding has raised the reach; it stays raised after the ride and is added only once.
    bool rideReachAdded_ = false;
    // The hit-sound lock: the game time it ends.
    double hitUntil_ = 0.0;
    // Freezing: the game time until which a frozen fighter stays immune to ice.
    double iceUntil_ = 0.0;
};

}  // namespace rf
