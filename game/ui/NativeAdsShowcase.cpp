#include "game/ui/NativeAdsShowcase.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdmob.h"
#include "game/ads/PosNative.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/FrontEndKit.h"
#include "game/ui/NativeAdViews.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};

// A row of `count` placeholders of class P, centred at height `y`, with a caption above.
template <class P>
void Row(Transform* plate, const std::string& caption, float y, int first, int count,
         Vector2 size, float gap) {
    Text* label = B::Label(B::Element(plate, caption, kCentre, kCentre,
                                      {0, y + size.y * 0.5f + 28.0f}, {1500, 44}),
                           caption, 32.0f);
    label->color = Color::Hex(0xF5E6C8);
    const float width = static_cast<float>(count) * size.x + static_cast<float>(count - 1) * gap;
    for (int i = 0; i < count; ++i) {
        const float x = -width * 0.5f + size.x * 0.5f + static_cast<float>(i) * (size.x + gap);
        RectTransform* rt = B::Element(plate, caption + " " + std::to_string(i), kCentre, kCentre,
                                       {x, y}, size);
        auto* slot = rt->gameObject()->AddComponent<P>();
        slot->index = first + i;
        slot->parent = rt->transform();
    }
}

// Has the pool make its item and choice views, as the first home screen of a launch does,
// before any placeholder starts.
class SpawnItemViews : public Behaviour {
  protected:
    void Awake() override {
        if (NativeAdmob::Instance && NativeAdmob::Instance->listItem.empty())
            NativeAdmob::Instance->SpawnItemInGame();
    }
};

}  // namespace

void NativeAdsShowcase::Build() {
    Instantiate(RootManager::kTemplate);
    Instantiate(HandleFireBase::kTemplate);
    Instantiate(NativeAdmob::kTemplate);
    GameObject::Create("SpawnItemViews")->AddComponent<SpawnItemViews>();

    GameObject* camera = FrontEndKit::Camera();
    Transform* canvas = FrontEndKit::Canvas("NativeAdsCanvas", camera);
    FrontEndKit::Backdrop(canvas);
    const Vector2 plateSize{1700, 960};
    RectTransform* plate = B::Element(canvas, "Plate", kCentre, kCentre, {0, 0}, plateSize);
    B::Picture(plate, FrontEndArt::Plate(plateSize, 0.78f), true);
    Transform* p = plate->transform();

    Row<PosNativeSandbox>(p, "Home screen: the map card", 300, 0, 1, NativeAdViews::kSandboxSize,
                          0);
    Row<PosNativeCampain>(p, "Campaign: level buttons", 50, 0, 6, NativeAdViews::kCampaignSize,
                          24);
    Row<PosNativeItem>(p, "Item drawer: tiles", -215, 0, 8, NativeAdViews::kItemSize, 20);
    Row<PosNativeChose>(p, "Item drawer: beside the tabs", -400, 0, 2,
                        NativeAdViews::kChoiceSize, 30);
}

}  // namespace rf
