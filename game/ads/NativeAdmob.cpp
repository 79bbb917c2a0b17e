/*
 * Makes a fixed stock of native-ad views and lends them by changing their parent. The template
 * factory looks the view templates up by name, Awake settles which pool stays and hooks the scene
 * unload, Start fills two lists, and SpawnItemInGame fills the other two on request. The lists
 * keep their references while views are lent, which is how ResetPoistion finds them again.
 */
#include "game/ads/NativeAdmob.h"

#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ads/Native_1.h"

namespace rf {
namespace {

// Lent or not, each view still present ends under the parent and inactive, so a second reset in a
// row gives the same result.
void Park(const std::vector<Ref<GameObject>>& list, Transform* parent) {
    for (const Ref<GameObject>& view : list) {
        if (!view) continue;
        view->transform()->SetParent(parent, true);
        view->SetActive(false);
    }
}

std::vector<const Template*> Templates(const TemplateRegistry& registry, const char* array,
                                       int count) {
    std::vector<const Template*> out;
    for (int i = 0; i < count; ++i) {
        const std::string name = NativeAdmob::ViewTemplateName(array, i);
        // A name that is not registered keeps its place as nullptr, so entry i still stands for
        // template i. If only NativeItem_5 is absent, the array has 32 entries but Fill stops
        // there with views 0 to 4.
        out.push_back(registry.Has(name) ? registry.Find(name) : nullptr);
    }
    return out;
}

}  // namespace

std::string NativeAdmob::ViewTemplateName(const char* array, int index) {
    return std::string(array) + "_" + std::to_string(index);
}

void NativeAdmob::RegisterTemplate(TemplateRegistry& templates) {
    templates.Register(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        auto* pool = go->AddComponent<NativeAdmob>();
        // Read when the pool is made, not when it is registered, so the view templates may be
        // registered after this one.
        const TemplateRegistry& registry = World::Current().templates();
        pool->NativeSandbox = Templates(registry, "NativeSandbox", kSandboxViews);
        pool->NativeCampain = Templates(registry, "NativeCampain", kCampaignViews);
        pool->NativeItem = Templates(registry, "NativeItem", kItemViews);
        pool->NativeChose = Templates(registry, "NativeChose", kChooserViews);
        return go;
    });
}

void NativeAdmob::Awake() {
    TakeInstanceKeptAcrossLoads();
    // A second pool stops here, before it could add another dump field or unload handler.
    if (Instance.get() != this) return;
    // Must be settled before Start, because Fill makes the views under it.
    if (!parent) parent = transform();
    AddDumpField();
    // Whichever way the game leaves a screen (a button that resets first, a replay, a scripted
    // load), the views it borrowed come back before it goes: a view left under the screen
    // would go with it, and the pool never makes a view again.
    World::Current().sceneUnloading.Add(this, [this] { ResetPoistion(); });
}

void NativeAdmob::Start() {
    // A copy destroyed by the creation step still reaches its first frame.
    if (Instance.get() != this) return;
    Fill(NativeSandbox, NativeSandbox.size(), listBig);
    Fill(NativeCampain, kCampaignViews, listCampain);
}

bool NativeAdmob::Fill(const std::vector<const Template*>& templates, std::size_t count,
                       std::vector<Ref<GameObject>>& list) {
    for (std::size_t i = 0; i < count; ++i) {
        // The index test keeps a count beyond the array from reading past its end. With 15 asked
        // for and 12 templates, 12 views stay in the list and the result is false.
        GameObject* view = i < templates.size() ? InstantiateLocal(templates[i], parent) : nullptr;
        if (!view) return false;
        list.emplace_back(view);
        ++viewsMade_;
    }
    return true;
}

void NativeAdmob::SpawnItemInGame() {
    if (Fill(NativeItem, kItemViews, listItem)) Fill(NativeChose, kChooserViews, listChose);
}

void NativeAdmob::ResetPoistion() {
    for (auto* list : {&listBig, &listCampain, &listItem, &listChose})
        Park(*list, parent);
}

void NativeAdmob::AddDumpField() {
    StateDump::Add(
        "native",
        [this] {
            // Counted afresh for each dump. Views that are gone still count in the list sizes but
            // not in these totals.
            int lent = 0, active = 0, loaded = 0, requests = 0;
            for (auto* list : {&listBig, &listCampain, &listItem, &listChose}) {
                for (const Ref<GameObject>& view : *list) {
                    if (!view) continue;
                    if (view->transform()->parent() != parent.get()) ++lent;
                    if (view->activeInHierarchy()) ++active;
                    if (const Native_1* ad = view->GetComponent<Native_1>()) {
                        loaded += ad->nativeAd() ? 1 : 0;
                        requests += ad->requests();
                    }
                }
            }
            return nlohmann::json{{"listBig", listBig.size()},
                                  {"listCampain", listCampain.size()},
                                  {"listItem", listItem.size()},
                                  {"listChose", listChose.size()},
                                  {"made", viewsMade_},
                                  {"lent", lent},
                                  {"active", active},
                                  {"loaded", loaded},
                                  {"requests", requests}};
        },
        this);
}

}  // namespace rf
