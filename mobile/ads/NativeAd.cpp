#include "mobile/ads/NativeAd.h"

#include "mobile/ads/NativeAdClickTarget.h"
#include "mobile/ads/NativeAdLoader.h"

namespace rf {

NativeAd::NativeAd(std::shared_ptr<NativeAdLoader> loader, std::string headline, std::string body,
                   std::string callToAction, std::string advertiser,
                   std::shared_ptr<Texture2D> icon, bool personalised)
    : loader_(std::move(loader)),
      headline_(std::move(headline)),
      body_(std::move(body)),
      callToAction_(std::move(callToAction)),
      advertiser_(std::move(advertiser)),
      icon_(std::move(icon)),
      personalised_(personalised) {}

bool NativeAd::RegisterIconImageGameObject(GameObject* object) {
    if (!object || !object->alive() || object->destroyRequested()) return false;
    std::weak_ptr<NativeAd> self = weak_from_this();
    if (self.expired()) return false;
    auto* target = object->GetComponent<NativeAdClickTarget>();
    if (!target) target = object->AddComponent<NativeAdClickTarget>();
    target->SetAd(self);
    iconObject_ = object;
    return true;
}

void NativeAd::Open() {
    if (loader_) loader_->Opened();
}

}  // namespace rf
