#pragma once
// One loaded native ad: texts, an icon, and the object that shows its icon. The ad belongs to
// whoever holds it; dropping the last handle lets it go.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

namespace rf {

class NativeAdLoader;

class NativeAd : public std::enable_shared_from_this<NativeAd> {
  public:
    NativeAd(std::shared_ptr<NativeAdLoader> loader, std::string headline, std::string body,
             std::string callToAction, std::string advertiser, std::shared_ptr<Texture2D> icon,
             bool personalised = false);

    const std::string& headline() const { return headline_; }
    const std::string& body() const { return body_; }
    const std::string& callToAction() const { return callToAction_; }
    const std::string& advertiser() const { return advertiser_; }
    const std::shared_ptr<Texture2D>& iconTexture() const { return icon_; }
    // Whether the ad was chosen from this device's data: only once consent allowed it.
    bool personalised() const { return personalised_; }

    // Names the object that shows the icon; a tap on it opens the ad (the package puts a
    // NativeAdClickTarget on it). False, and nothing registered, for an absent or destroyed
    // object, or for an ad not held by a shared_ptr.
    bool RegisterIconImageGameObject(GameObject* object);
    GameObject* iconImageObject() const { return iconObject_.get(); }

    // The player tapped the ad: its loader reports opening, then closed once the player is
    // back in the game.
    void Open();

  private:
    std::shared_ptr<NativeAdLoader> loader_;
    std::string headline_, body_, callToAction_, advertiser_;
    std::shared_ptr<Texture2D> icon_;
    bool personalised_ = false;
    Ref<GameObject> iconObject_;
};

}  // namespace rf
