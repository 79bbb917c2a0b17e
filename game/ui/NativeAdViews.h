#pragma once
// The native-ad view templates the pool makes its views from: one look per kind of screen,
// each a card in the house style that reads as an ad (a light card with a gold frame and an
// "Ad" badge, where the game's own tiles are dark). The loading object shows a turning ring;
// the loaded object shows the ad's icon (a tap on it opens the ad) and its headline.
//
//   NativeSandbox_0          a map card of the home screen (300 x 169)
//   NativeCampain_0..14      a level button of the campaign screen (150 x 150)
//   NativeItem_0..31         an item tile of the drawer (150 x 180)
//   NativeChose_0..1         a category tab of the drawer (175 x 78)
//
// Each view asks for its first ad `time` seconds after its first frame; the delays of one kind
// are staggered so the views of a screen do not all ask at once (the table in the source).

#include "engine/math/Vector2.h"

namespace rf {

class TemplateRegistry;

class NativeAdViews {
  public:
    static constexpr Vector2 kSandboxSize{300, 169};
    static constexpr Vector2 kCampaignSize{150, 150};
    static constexpr Vector2 kItemSize{150, 180};
    static constexpr Vector2 kChoiceSize{175, 78};

    static void RegisterTemplates(TemplateRegistry& templates);
};

}  // namespace rf
