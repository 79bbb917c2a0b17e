#include "game/content/SoakScene.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/content/BattleScenes.h"
#include "game/core/DataAssets.h"
#include "game/core/GameData.h"
#include "game/sandbox/BattleScene.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/sandbox/ItemLocks.h"
#include "game/sandbox/TouchLR.h"

namespace rf {
namespace {

constexpr float kStartAfter = 0.5f;

// Shows `end` once the battle has begun and then ended, or has lasted its longest, and keeps
// the outcome.
class SoakWatch : public Behaviour {
  public:
    Ref<GameObject> end;
    std::string outcome = "placing";

    void Update() override {
        GameManager* gm = GameManager::Instance;
        GameController* gc = GameController::Instance;
        if (!end || end->activeSelf() || !gm || !gc) return;
        if (!gm->isBattle && start_ < 0) return;
        if (start_ < 0) {
            start_ = Time::time;
            outcome = "fighting";
        }
        if (gc->panelGreenWin && gc->panelGreenWin->activeSelf()) {
            outcome = "green";
        } else if (gc->panelRedWin && gc->panelRedWin->activeSelf()) {
            outcome = "red";
        } else if (gc->value_Left == 0 && gc->value_Right == 0) {
            outcome = "nobody";
        } else if (Time::time - start_ >= SoakScene::kLongestBattle) {
            outcome = "undecided";
        } else {
            return;
        }
        end->SetActive(true);
    }

  private:
    double start_ = -1.0;
};

// The drawer items whose templates exist on both sides.
std::vector<const ItemRow*> ItemsThatExist() {
    const Equids& equids = DataAssets::Current().dataEquids.data;
    std::vector<const ItemRow*> rows;
    for (const ItemRow& row : ItemRows())
        if (row.left && row.right && equids.*(row.left) && equids.*(row.right))
            rows.push_back(&row);
    return rows;
}

// A seeded shuffle of every item, repeated to `count`, a person first so the side can fight.
std::vector<const ItemRow*> Mix(const std::vector<const ItemRow*>& items, int count) {
    std::vector<const ItemRow*> order = items;
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1],
                  order[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)))]);
    auto person =
        std::find_if(order.begin(), order.end(), [](const ItemRow* r) { return r->person(); });
    if (person != order.end()) std::rotate(order.begin(), person, person + 1);
    std::vector<const ItemRow*> out;
    for (int i = 0; i < count && !order.empty(); ++i)
        out.push_back(order[static_cast<std::size_t>(i) % order.size()]);
    return out;
}

void PlaceAll(nlohmann::json& placed) {
    GameManager* gm = GameManager::Instance;
    GameController* gc = GameController::Instance;
    if (!gm || !gc) return;
    for (const LockRow& lock : LockRows())
        gc->*lock.lock = false;
    const std::vector<const ItemRow*> items = ItemsThatExist();
    for (TouchLR* half : GameObject::FindObjectsOfType<TouchLR>()) {
        const float side = half->isLeft ? -1.0f : 1.0f;
        nlohmann::json& names = placed[half->isLeft ? "left" : "right"];
        names = nlohmann::json::array();
        for (const ItemRow* row : Mix(items, SoakScene::kPerSide)) {
            half->mousePosition = {side * Random::Range(2.0f, 14.0f), Random::Range(1.0f, 4.0f),
                                   0.0f};
            gm->PressItem(*row, nullptr);
            half->SpawnEquids();
            names.push_back(row->method);
        }
    }
}

}  // namespace

void SoakScene::Register(World& world) {
    world.RegisterScene(kName, [] {
        GameData::TutorialDone(1);
        BattleScene::Build();
        GameObject* end = GameObject::Create("SoakEnd");
        end->SetActive(false);
        GameObject* director = GameObject::Create("SoakDirector");
        SoakWatch* watch = director->AddComponent<SoakWatch>();
        watch->end = end;
        auto placed = std::make_shared<nlohmann::json>(nlohmann::json::object());
        StateDump::Add(
            "soak",
            [placed, watch] {
                nlohmann::json out = *placed;
                out["outcome"] = watch->outcome;
                return out;
            },
            director);
        // Once the managers are awake.
        Scheduler::Current().Schedule(director, 0.0f, [director, placed] {
            PlaceAll(*placed);
            BattleScenes::StartBattleIn(director, kStartAfter);
        });
    });
}

}  // namespace rf
