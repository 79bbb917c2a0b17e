// A body part's contacts: pick-ups by tag and marker, bare-handed hits, the instant-kill tag
// and the first ground sound. Things are placed on the part itself so the physics reports the
// contact in the next step.

#include "engine/physics/BoxCollider2D.h"
#include "game/items/ArmorManager.h"
#include "game/items/BombManager.h"
#include "game/items/IArmorItem.h"
#include "game/items/IBombItem.h"
#include "game/items/IRangedItem.h"
#include "game/items/IShieldItem.h"
#include "game/items/IStabbingItem.h"
#include "game/items/IXmenItem.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/items/XMenManager.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

// The items' own managers: an item is tagged taken only when the fighter's pick-up took it.
using RangedItem = RangedManager;
using StabbingItem = StabbingManager;
using ArmorItem = ArmorManager;
using ShieldItem = ShieldManager;
using XmenItem = XMenManager;
using BombItem = BombManager;
// Damage receivers that add up what they took.
struct Machine : Behaviour, IMachineDamage {
    int taken = 0;
    void TakeDamage(int d) override { taken += d; }
};
struct Pet : Behaviour, IPetDamage {
    int taken = 0;
    void TakeDamage(int d) override { taken += d; }
};
struct PetPart : Behaviour, IPetPartDamage {
    int taken = 0;
    void TakeDamage(int d) override { taken += d; }
};
struct Tower : Behaviour, ITowerDamage {
    int taken = 0;
    void TakeDamage(int d) override { taken += d; }
};

enum class Marker { None, Ranged, Stabbing, Armor, Shield, Xmen, Bomb, Pet };

class Contacts : public FighterWorld {
  protected:
    // A small thing with `tag` on the fighter's head (solid or a trigger area).
    GameObject* Thing(CharacterController* f, const std::string& tag, Marker marker, bool trigger) {
        GameObject* go = GameObject::Create("thing");
        go->transform()->SetPosition(Vector3(f->Head->position()));
        if (!tag.empty()) go->SetTag(tag);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.3f, 0.3f});
        box->SetIsTrigger(trigger);
        switch (marker) {
            case Marker::None:
                break;
            case Marker::Ranged:
                go->AddComponent<RangedItem>();
                break;
            case Marker::Stabbing:
                go->AddComponent<StabbingItem>();
                break;
            case Marker::Armor:
                go->AddComponent<ArmorItem>();
                break;
            case Marker::Shield:
                go->AddComponent<ShieldItem>();
                break;
            case Marker::Xmen:
                go->AddComponent<XmenItem>();
                break;
            case Marker::Bomb:
                go->AddComponent<BombItem>();
                break;
            case Marker::Pet:
                go->AddComponent<Pet>();
                break;
        }
        return go;
    }
};

// Pick-up rules: (tag, marker, solid or trigger, fighter's flags) to whether the item is taken
// (tagged picked).
TEST_F(Contacts, PickUpRules) {
    struct Case {
        const char* name;
        std::string tag;
        Marker marker;
        bool trigger;
        void (*flags)(CharacterController&);
        bool taken;
    };
    auto none = [](CharacterController&) {};
    const std::vector<Case> cases = {
        {"ranged", GameTags::RangedItem_L, Marker::Ranged, false, none, true},
        {"ranged without marker", GameTags::RangedItem_L, Marker::None, false, none, false},
        {"ranged while armed", GameTags::RangedItem_L, Marker::Ranged, false,
         [](CharacterController& c) { c.isWeapon = true; }, false},
        {"ranged with a broken arm", GameTags::RangedItem_L, Marker::Ranged, false,
         [](CharacterController& c) { c.breakHand = true; }, false},
        {"the other side's ranged", GameTags::RangedItem_R, Marker::Ranged, false, none, false},
        {"ranged as a trigger", GameTags::RangedItem_L, Marker::Ranged, true, none, false},
        {"melee", GameTags::StabbingItem_L, Marker::Stabbing, false, none, true},
        {"melee while armed", GameTags::StabbingItem_L, Marker::Stabbing, false,
         [](CharacterController& c) { c.isWeapon = true; }, false},
        {"armour with a broken arm", GameTags::ArmorItem_L, Marker::Armor, false,
         [](CharacterController& c) { c.breakHand = true; }, true},
        {"armour over armour", GameTags::ArmorItem_L, Marker::Armor, false,
         [](CharacterController& c) { c.isArmor = true; }, false},
        {"armour on a broom", GameTags::ArmorItem_L, Marker::Armor, false,
         [](CharacterController& c) { c.isBroom = true; }, false},
        {"shield", GameTags::ShieldItem_L, Marker::Shield, false, none, true},
        {"second shield", GameTags::ShieldItem_L, Marker::Shield, false,
         [](CharacterController& c) { c.isShield = true; }, false},
        {"head gadget", GameTags::XmenItem_L, Marker::Xmen, false, none, true},
        {"second head gadget", GameTags::XmenItem_L, Marker::Xmen, false,
         [](CharacterController& c) { c.isXmen = true; }, false},
        {"bomb", GameTags::BombItem_L, Marker::Bomb, false, none, true},
        {"bomb with a broken arm", GameTags::BombItem_L, Marker::Bomb, false,
         [](CharacterController& c) { c.breakHand = true; }, false},
        {"armour entered", GameTags::ArmorItem_L, Marker::Armor, true, none, true},
        {"armour entered over armour", GameTags::ArmorItem_L, Marker::Armor, true,
         [](CharacterController& c) { c.isArmor = true; }, false},
        {"armour entered on a broom", GameTags::ArmorItem_L, Marker::Armor, true,
         [](CharacterController& c) { c.isBroom = true; }, true},
        {"mount entered", GameTags::PetItem_L, Marker::Pet, true, none, true},
        {"mount while riding", GameTags::PetItem_L, Marker::Pet, true,
         [](CharacterController& c) { c.isPetMounts = true; }, false},
        {"mount with a broken arm", GameTags::PetItem_L, Marker::Pet, true,
         [](CharacterController& c) { c.breakHand = true; }, false},
        {"mount touched, not entered", GameTags::PetItem_L, Marker::Pet, false, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
        Seconds(0.3f);
        c.flags(*f);
        Ref<GameObject> item = Thing(f, c.tag, c.marker, c.trigger);
        Seconds(0.1f);
        // Taken: tagged, or already put on (worn items go).
        EXPECT_EQ(!item || item->CompareTag(GameTags::Picked), c.taken);
        if (item) Destroy(item.get());
        Destroy(f->gameObject());
        Frame();
    }
}

// A red fighter looks for the red side's tags.
TEST_F(Contacts, ARedFighterTakesRedItems) {
    CharacterController* f = Place(FighterKind::Android, false, 0.0f);
    Seconds(0.3f);
    Ref<GameObject> green = Thing(f, GameTags::ShieldItem_L, Marker::Shield, false);
    Ref<GameObject> red = Thing(f, GameTags::ShieldItem_R, Marker::Shield, false);
    Seconds(0.1f);
    EXPECT_TRUE(green->CompareTag(GameTags::ShieldItem_L));
    EXPECT_TRUE(!red || red->CompareTag(GameTags::Picked));
}

// Bare-handed contact: heavy and light hits hurt the touched part (a boss part more), and
// machines, pets, their parts and towers take 30 from every touching part; an armed fighter
// does neither.
TEST_F(Contacts, BareHandedHitsAndContactDamage) {
    struct Case {
        const char* name;
        FighterKind kind;
        std::string tag;
        bool armed;
        float headLoss;
    };
    const Case cases[] = {
        {"heavy", FighterKind::Ragdoll, GameTags::HeavyHit_L, false, 30},
        {"heavy on a boss", FighterKind::Titan, GameTags::HeavyHit_L, false, 100},
        {"heavy while armed", FighterKind::Ragdoll, GameTags::HeavyHit_L, true, 0},
        {"the other side's heavy", FighterKind::Ragdoll, GameTags::HeavyHit_R, false, 0},
        {"light", FighterKind::Bambo, GameTags::LightHit_L, false, 50},
        {"light while armed", FighterKind::Bambo, GameTags::LightHit_L, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterController* f = Place(c.kind, true, 0.0f);
        Seconds(0.3f);
        f->isWeapon = c.armed;
        Blance* head = Part(f, BP::Head);
        float health = head->healthy;
        GameObject* hit = Thing(f, c.tag, Marker::None, false);
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(health - head->healthy, c.headLoss);
        Destroy(hit);
        Destroy(f->gameObject());
        Frame();
    }

    for (bool armed : {false, true}) {
        CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
        Seconds(0.3f);
        f->isWeapon = armed;
        GameObject* thing = Thing(f, "", Marker::None, false);
        auto* m = thing->AddComponent<Machine>();
        auto* p = thing->AddComponent<Pet>();
        auto* pp = thing->AddComponent<PetPart>();
        auto* t = thing->AddComponent<Tower>();
        Seconds(0.1f);
        EXPECT_EQ(m->taken, armed ? 0 : 30);
        EXPECT_EQ(p->taken, armed ? 0 : 30);
        EXPECT_EQ(pp->taken, armed ? 0 : 30);
        EXPECT_EQ(t->taken, armed ? 0 : 30);
        Destroy(thing);
        Destroy(f->gameObject());
        Frame();
    }
}

// A mount entered is taken and still takes 30 from an unarmed rider's part.
TEST_F(Contacts, AMountEnteredIsTakenAndHurt) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Seconds(0.3f);
    GameObject* mount = Thing(f, GameTags::PetItem_L, Marker::Pet, true);
    Seconds(0.1f);
    EXPECT_TRUE(mount->CompareTag(GameTags::Picked));
    EXPECT_EQ(mount->GetComponent<Pet>()->taken, 30);
}

// What a fighter looked like at the moment its object was removed.
struct Removal {
    bool seen = false, died = false, headEnabled = true;
};
struct RemovalProbe : Behaviour {
    Removal* out = nullptr;
    Ref<CharacterController> fighter;
    Ref<Blance> head;
    void OnDestroy() override {
        out->seen = true;
        out->died = fighter && fighter->isDie;
        out->headEnabled = head && head->enabled();
    }
};

// The instant-kill tag: on contact the fighter is removed through Die; entering it kills
// through the touched part's Dead. Either way every part goes limp.
TEST_F(Contacts, InstantKill) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "contact");
        CharacterController* f = Place(FighterKind::Ragdoll, false, 0.0f);
        Seconds(0.3f);
        Removal removal;
        auto* probe = f->gameObject()->AddComponent<RemovalProbe>();
        probe->out = &removal;
        probe->fighter = f;
        probe->head = Part(f, BP::Head);
        GameObject* kill = Thing(f, GameTags::Kill, Marker::None, trigger);
        for (int k = 0; k < 10 && !removal.seen; ++k)
            Frame();
        EXPECT_TRUE(removal.seen);
        EXPECT_TRUE(removal.died);
        EXPECT_FALSE(removal.headEnabled);
        EXPECT_EQ(gc().value_Right, 0);
        Destroy(kill);
        Frame();
        gc().value_Right = 0;
    }
}

// The first ground contact of each part plays its family's drop sound; later ones are silent.
TEST_F(Contacts, FirstGroundContactSoundsOncePerPart) {
    struct Case {
        FighterKind kind;
        std::shared_ptr<AudioClip> AudioManager::*clip;
    };
    const Case cases[] = {{FighterKind::Ragdoll, &AudioManager::dropPeople},
                          {FighterKind::Bone, &AudioManager::dropPeople},
                          {FighterKind::Android, &AudioManager::dropAndroid},
                          {FighterKind::Bambo, &AudioManager::dropBambo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterKinds::TemplateName(c.kind, true));
        audio->played.clear();
        CharacterController* f = Place(c.kind, true, 0.0f);
        Seconds(1.0f);
        int grounded = 0;
        for (Rigidbody2D* rb : f->Parts())
            grounded += CharacterController::PartOf(rb)->isSoundGround ? 1 : 0;
        EXPECT_EQ(grounded, 2);  // the lower legs, on their feet
        EXPECT_EQ(audio->Count(sounds().*c.clip), 2);
        // Lifted and dropped again: no new sound.
        f->transform()->Translate({0.0f, 0.5f, 0.0f});
        Seconds(1.0f);
        EXPECT_EQ(audio->Count(sounds().*c.clip), 2);
        Destroy(f->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
