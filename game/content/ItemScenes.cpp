#include "game/content/ItemScenes.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/FighterScenes.h"
#include "game/core/Kinds.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {
namespace {

constexpr float kDropHeight = 2.5f;

// Counts the scene's people and objects on their sides once the play field's managers exist,
// as placement does, and presses the battle button once the fighters have dressed.
class ItemShowcaseSteps : public Behaviour {
  public:
    struct Placed {
        Ref<GameObject> what;
        bool left, person;
    };
    std::vector<Placed> placed;

  protected:
    void Start() override {
        if (GameController* gc = GameController::Instance)
            for (const Placed& p : placed) {
                GameObject* go = p.what.get();
                if (!go) continue;
                if (p.person) {
                    if (p.left)
                        gc->Addpeople_Left(go, 1);
                    else
                        gc->Addpeople_Right(go, 1);
                } else {
                    gc->AddObject(p.left ? Side::Left : Side::Right, go);
                }
            }
        Invoke(&ItemShowcaseSteps::Battle, ItemScenes::kBattleAt);
    }

  private:
    void Battle() {
        if (GameManager* gm = GameManager::Instance) gm->Btn_Battle();
    }
};

ItemShowcaseSteps* steps = nullptr;

// Drops the side's field item of a catalogue row at x.
void Drop(const char* row, bool left, float x, float y = kDropHeight) {
    const ItemRow* item = FindItemRow(row);
    if (!item) return;
    GameObject* go = Instantiate(left ? item->leftName : item->rightName, {x, y, 0.0f});
    if (go) steps->placed.push_back({go, left, false});
}

void Person(bool left, float x) {
    float y = FighterBuilder::RootHeight(FighterKind::Ragdoll) + 0.05f;
    GameObject* f = Instantiate(FighterKinds::TemplateName(FighterKind::Ragdoll, left), {x, y, 0});
    if (f) steps->placed.push_back({f, left, true});
}

void Showcase() {
    FighterScenes::Field(30.0f, 18.0f);
    FighterScenes::PlayField();
    steps = GameObject::Create("Showcase")->AddComponent<ItemShowcaseSteps>();

    // The sets on the far green half, in catalogue order but the iron set, which lies by the
    // fighters.
    float x = -28.0f;
    for (int k = 0; k < static_cast<int>(ArmorType::Count); ++k) {
        auto type = static_cast<ArmorType>(k);
        if (type == ArmorType::IronArmor || type == ArmorType::JetPack ||
            type == ArmorType::Broom || !*Kind(type).item)
            continue;
        Drop(Kind(type).item, true, x);
        x += 1.5f;
    }
    Drop(Kind(ArmorType::IronArmor).item, true, -6.5f);
    Drop(Kind(ArmorType::IronArmor).item, true, -4.5f);
    Drop(Kind(ArmorType::JetPack).item, true, -8.5f);
    Person(true, -5.5f);
    Person(true, -3.5f);
    Person(true, -9.5f);
    Drop("A_Tele", true, -2.5f);

    // The red half: every shield, every head gadget, the jet pack and the broom.
    x = 9.0f;
    for (int k = 0; k < static_cast<int>(ShieldType::Count); ++k, x += 1.4f)
        Drop(Kind(static_cast<ShieldType>(k)).item, false, x);
    for (int k = 0; k < static_cast<int>(XMenType::Count); ++k, x += 1.4f)
        Drop(Kind(static_cast<XMenType>(k)).item, false, x);
    Drop(Kind(ArmorType::JetPack).item, false, x);
    Drop(Kind(ArmorType::Broom).item, false, x + 2.0f);
    for (float at : {3.5f, 5.0f, 6.5f})
        Person(false, at);
}

}  // namespace

void ItemScenes::Register(World& world) {
    world.RegisterScene(kShowcase, Showcase);
}

}  // namespace rf
