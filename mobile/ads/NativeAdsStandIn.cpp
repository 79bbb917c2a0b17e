#include "mobile/ads/NativeAdsStandIn.h"

#include <array>
#include <cmath>

#include "engine/render/Raster.h"

namespace rf {
namespace {

struct HouseAd {
    const char* headline;
    const char* body;
    const char* callToAction;
    std::uint32_t colour;  // icon background, 0xRRGGBB
};

// Test content only: the stand-in never shows a real advertiser.
constexpr std::array<HouseAd, 3> kHouseAds = {{
    {"Test ad: Arena Builder", "Stack the blocks, then knock them down.", "Install", 0xFF9800},
    {"Test ad: Puzzle Garden", "Grow a garden one tile at a time.", "Play", 0x43A047},
    {"Test ad: Sky Courier", "Deliver parcels across the clouds.", "Open", 0x3A7BD5},
}};

constexpr int kIconSize = 64;

}  // namespace

NativeAdsStandIn::NativeAdsStandIn(StandInEnvironment& env) : env_(env) {}

void NativeAdsStandIn::Initialize(const Object* owner,
                                  std::function<void(const NativeAdsStatus&)> done) {
    OwnedCallback<const NativeAdsStatus&> callback(owner, std::move(done));
    Post(env_.timings.start, [callback] { callback(NativeAdsStatus{}); });
}

std::shared_ptr<Texture2D> NativeAdsStandIn::DrawIcon(int index) {
    const std::size_t which = static_cast<std::size_t>(index) % kHouseAds.size();
    const HouseAd& ad = kHouseAds[which];
    auto icon = Texture2D::Create(kIconSize, kIconSize);
    icon->name = "native ad icon";
    const float s = static_cast<float>(kIconSize);
    const Color ink = Color::Hex(0x1E1E24), white = Color::white();
    Raster::FillOutlined(*icon, Shape::RoundedRectangle(Rect(0, 0, s, s), s * 0.2f),
                         Color::Hex(ad.colour), ink, 2.0f);
    // The game's picture, in white on its colour (y up).
    switch (which) {
        case 0:  // three stacked blocks
            for (const Rect& r : {Rect(s * 0.2f, s * 0.2f, s * 0.28f, s * 0.24f),
                                  Rect(s * 0.52f, s * 0.2f, s * 0.28f, s * 0.24f),
                                  Rect(s * 0.36f, s * 0.44f, s * 0.28f, s * 0.24f)})
                Raster::FillOutlined(*icon, Shape::RoundedRectangle(r, s * 0.04f), white, ink,
                                     1.5f);
            break;
        case 1:  // a flower on a stem
            Raster::DrawLine(*icon, {s * 0.5f, s * 0.16f}, {s * 0.5f, s * 0.5f}, s * 0.07f, white);
            for (int p = 0; p < 5; ++p) {
                const float a = 6.2831853f * static_cast<float>(p) / 5.0f;
                Raster::FillCircle(*icon, {s * 0.5f + std::cos(a) * s * 0.14f,
                                          s * 0.6f + std::sin(a) * s * 0.14f},
                                   s * 0.1f, white);
            }
            Raster::FillCircle(*icon, {s * 0.5f, s * 0.6f}, s * 0.08f, Color::Hex(0xF2C14E));
            break;
        default:  // a parcel under a cloud
            Raster::FillCircle(*icon, {s * 0.38f, s * 0.7f}, s * 0.12f, white);
            Raster::FillCircle(*icon, {s * 0.56f, s * 0.74f}, s * 0.15f, white);
            Raster::FillRoundedRect(*icon, Rect(s * 0.24f, s * 0.58f, s * 0.52f, s * 0.12f),
                                    s * 0.06f, white);
            Raster::FillOutlined(*icon,
                                 Shape::Rectangle(Rect(s * 0.32f, s * 0.16f, s * 0.36f, s * 0.3f)),
                                 Color::Hex(0xC98B4A), ink, 1.5f);
            Raster::DrawLine(*icon, {s * 0.5f, s * 0.16f}, {s * 0.5f, s * 0.46f}, s * 0.04f, ink);
            break;
    }
    icon->Apply();
    return icon;
}

void NativeAdsStandIn::StartLoad(std::shared_ptr<NativeAdLoader> loader) {
    const float wait = env_.timings.load;
    if (loader->adUnitId().empty()) {
        ReportFailed(loader, {NativeAdErrorCode::InvalidRequest, "empty ad unit id"});
        return;
    }
    const int index = nextAd_++;
    // The outcome is decided when the load ends, as the network answers then.
    Post(wait, [this, loader, index] {
        if (!StandInEnvironment::online()) {
            loader->onAdFailedToLoad.Fire(
                {NativeAdErrorCode::NetworkError, "no network connection"});
        } else if (!env_.adsAvailable) {
            loader->onAdFailedToLoad.Fire({NativeAdErrorCode::NoFill, "no ad to show"});
        } else {
            const HouseAd& h = kHouseAds[static_cast<std::size_t>(index) % kHouseAds.size()];
            // Chosen from the device's data only as far as the consent package allows now.
            loader->onAdLoaded.Fire(std::make_shared<NativeAd>(
                loader, h.headline, h.body, h.callToAction, "Ragfield test ads", DrawIcon(index),
                env_.personalisedAds));
        }
    });
}

void NativeAdsStandIn::OpenAd(std::shared_ptr<NativeAdLoader> loader) {
    ReportOpening(loader);
    ReportClosed(loader, env_.timings.nativeAway);
}

}  // namespace rf
