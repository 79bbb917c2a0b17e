#include "game/content/EquipmentScenes.h"

#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/FighterScenes.h"
#include "game/content/PetTemplates.h"
#include "game/core/ArmorType.h"
#include "game/core/BombType.h"
#include "game/core/ShieldType.h"
#include "game/core/XMenType.h"
#include "game/fighter/CharacterController.h"
#include "game/items/ArmorManager.h"
#include "game/items/BombManager.h"
#include "game/items/XMenManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {
namespace {

using FK = FighterKind;

// Runs the scene's steps once it is built: counts its people on their sides as placement does
// (the play field's managers exist only from then on), dresses the fighters once they have set
// themselves up, and starts the battle when asked.
class ShowcaseSteps : public Behaviour {
  public:
    std::vector<std::pair<Ref<GameObject>, bool>> people;
    std::vector<std::function<void()>> dress;
    bool startBattle = false;
    float battleAt = 0.5f;

  protected:
    void Start() override {
        if (GameController* gc = GameController::Instance)
            for (auto& [who, left] : people) {
                if (!who) continue;
                if (left) {
                    gc->Addpeople_Left(who.get(), 1);
                } else {
                    gc->Addpeople_Right(who.get(), 1);
                }
            }
        Invoke(&ShowcaseSteps::Dress, 0.2f);
        if (startBattle) Invoke(&ShowcaseSteps::Battle, battleAt);
    }

  private:
    void Dress() {
        for (auto& step : dress)
            step();
    }
    void Battle() {
        if (GameManager* gm = GameManager::Instance) gm->Btn_Battle();
    }
};

ShowcaseSteps* Steps() {
    return GameObject::Create("Showcase")->AddComponent<ShowcaseSteps>();
}

// A fighter standing on the ground at x, counted on its side once the scene is built.
CharacterController* Fighter(ShowcaseSteps* steps, FK kind, bool left, float x) {
    GameObject* f = Instantiate(FighterKinds::TemplateName(kind, left),
                                {x, FighterBuilder::RootHeight(kind) + 0.05f, 0.0f});
    if (!f) return nullptr;
    steps->people.emplace_back(f, left);
    return f->GetComponent<CharacterController>();
}

void ArmourShowcase() {
    FighterScenes::Field(30.0f, 18.5f);
    FighterScenes::PlayField();
    const std::pair<FK, ArmorType> green[] = {
        {FK::Ragdoll, ArmorType::IronArmor},     {FK::Ragdoll, ArmorType::SamuraiArmor},
        {FK::Ragdoll, ArmorType::RomanArmor},    {FK::Android, ArmorType::MilitaryArmor},
        {FK::Ragdoll, ArmorType::ChinaArmor},    {FK::Bone, ArmorType::MuskArmor},
        {FK::Ragdoll, ArmorType::PersidenArmor}, {FK::Ragdoll, ArmorType::StarArmor},
    };
    const std::pair<FK, ArmorType> red[] = {
        {FK::Ragdoll, ArmorType::LeatherArmor}, {FK::Ragdoll, ArmorType::WWArmor},
        {FK::Bambo, ArmorType::suitArmor},      {FK::Ragdoll, ArmorType::DraculaArmor},
        {FK::Android, ArmorType::DocterArmor},  {FK::Ragdoll, ArmorType::SwatArmor},
        {FK::Ragdoll, ArmorType::SatanArmor},
    };
    ShowcaseSteps* steps = Steps();
    constexpr float kSpacing = 2.1f;
    float x = -15.1f;
    auto place = [&](FK kind, bool left, ArmorType type) {
        Ref<CharacterController> f = Fighter(steps, kind, left, x);
        x += kSpacing;
        steps->dress.push_back([f, type] {
            if (f) f->Pick_Armor(EquipmentScenes::ArmorItem(static_cast<int>(type)));
        });
    };
    for (auto [kind, type] : green)
        place(kind, true, type);
    x += 0.8f;
    for (auto [kind, type] : red)
        place(kind, false, type);
}

void GearShowcase() {
    FighterScenes::Field(30.0f, 16.0f);
    FighterScenes::PlayField();
    ShowcaseSteps* steps = Steps();
    using Wear = void (CharacterController::*)(GameObject*);
    const Wear shields[] = {
        &CharacterController::Shield_Iron,   &CharacterController::Shield_Magic,
        &CharacterController::Shield_Police, &CharacterController::Shield_Power,
        &CharacterController::Shield_Roman,  &CharacterController::Shield_Wooden,
        &CharacterController::Shield_Tactial};
    const FK kinds[] = {FK::Ragdoll, FK::Android, FK::Ragdoll, FK::Bone,
                        FK::Ragdoll, FK::Bambo,   FK::Ragdoll, FK::Ragdoll};
    for (int k = 0; k < 8; ++k) {
        bool left = k < 4;
        float x = left ? -12.0f + 2.6f * k : 3.0f + 2.6f * (k - 4);
        Ref<CharacterController> f = Fighter(steps, kinds[k], left, x);
        steps->dress.push_back([f, k, shield = k < 7 ? shields[k] : nullptr] {
            if (!f) return;
            if (k < 7) f->Pick_Xmen(EquipmentScenes::XmenItem(k));
            if (k == 0)
                f->Pick_Armor(EquipmentScenes::ArmorItem(static_cast<int>(ArmorType::JetPack)));
            if (k == 7)
                f->Pick_Armor(EquipmentScenes::ArmorItem(static_cast<int>(ArmorType::Broom)));
            if (k == 2 || k == 5) f->Pick_Bomb(EquipmentScenes::BombItem(k == 2 ? 0 : 1));
            if (shield) (f.get()->*shield)(nullptr);
        });
    }
}

void MountShowcase() {
    FighterScenes::Field(30.0f, 14.0f);
    FighterScenes::PlayField();
    ShowcaseSteps* steps = Steps();
    steps->startBattle = true;
    for (bool left : {true, false}) {
        float x = left ? -7.0f : 7.0f;
        float y = PetTemplates::SaddleHeight() + 0.05f;
        GameObject* horse = Instantiate(left ? "horse_L" : "horse_R", {x, y, 0.0f});
        steps->people.emplace_back(horse, left);
        // The rider stands at the horse's flank, inside its boarding trigger.
        Fighter(steps, left ? FK::Ragdoll : FK::Android, left, left ? x - 3.0f : x + 3.0f);
    }
}

// A pet of a side on the ground at x (a flyer hovers), counted on its side; a mount gets a rider
// standing at its flank, inside its boarding trigger.
void PlacePet(ShowcaseSteps* steps, const char* item, bool left, float x, bool rider) {
    const ItemRow* row = FindItemRow(item);
    if (!row) return;
    bool flyer = std::string(item) == "Pet_Eagle" || std::string(item) == "Pet_Bee";
    GameObject* pet = Instantiate(left ? row->leftName : row->rightName,
                                  {x, flyer ? 9.0f : PetTemplates::SaddleHeight() + 0.5f, 0.0f});
    if (!pet) return;
    steps->people.emplace_back(pet, left);
    if (rider) Fighter(steps, left ? FK::Ragdoll : FK::Android, left, left ? x - 3.0f : x + 3.0f);
}

void PetsShowcase() {
    FighterScenes::Field(34.0f, 46.0f);
    FighterScenes::PlayField();
    ShowcaseSteps* steps = Steps();
    steps->startBattle = true;
    steps->battleAt = 1.5f;
    struct Place {
        const char* item;
        bool rider;
    };
    const Place green[] = {
        {"Pet_Horse", true},   {"Pet_Camel", true},     {"Pet_Elephants", true},
        {"Pet_Dragon", false}, {"Pet_Wolf", false},     {"Pet_Saber", false},
        {"Pet_Eagle", false},  {"Pet_KingKong", false}, {"Pet_ToiletRagdoll", false}};
    const Place red[] = {{"Pet_Reindeer", true},  {"Pet_Ducati", true},         {"Pet_Car", true},
                         {"Pet_Tiger", false},    {"Pet_Fish", false},          {"Pet_Bee", false},
                         {"Pet_Kamakize", false}, {"Pet_Toile_3Ragdoll", false}};
    // Riders stand at their mounts' outer flank, so the mounts stand apart.
    float x = -27.0f;
    for (const Place& p : green) {
        PlacePet(steps, p.item, true, x, p.rider);
        x += p.rider ? 6.0f : 3.6f;
    }
    x = 27.0f;
    for (const Place& p : red) {
        PlacePet(steps, p.item, false, x, p.rider);
        x -= p.rider ? 6.5f : 3.8f;
    }
}

}  // namespace

GameObject* EquipmentScenes::ArmorItem(int armorType) {
    GameObject* item = GameObject::Create("ArmorItem");
    item->AddComponent<ArmorManager>()->item = static_cast<ArmorType>(armorType);
    return item;
}

GameObject* EquipmentScenes::XmenItem(int xmenType) {
    GameObject* item = GameObject::Create("XmenItem");
    item->AddComponent<XMenManager>()->item = static_cast<XMenType>(xmenType);
    return item;
}

GameObject* EquipmentScenes::BombItem(int bombType) {
    GameObject* item = GameObject::Create("BombItem");
    item->AddComponent<BombManager>()->item = static_cast<BombType>(bombType);
    return item;
}

void EquipmentScenes::Register(World& world) {
    world.RegisterScene(kArmour, ArmourShowcase);
    world.RegisterScene(kGear, GearShowcase);
    world.RegisterScene(kMount, MountShowcase);
    world.RegisterScene(kPets, PetsShowcase);
}

}  // namespace rf
