#pragma once
// A picture painted when it first shows. Most of the interface starts hidden (the drawer's
// other pages, the win panels, the notices, the tutorial's later hints), so its art is only
// painted if the player gets to see it. In a scene's build the first showing is at the end of
// the build, so a panel built open and closed before the build ends is not painted either.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace rf {

class Image;
class Sprite;

class LazyPicture : public Behaviour {
  public:
    std::function<std::shared_ptr<Sprite>()> paint;
    Ref<Image> image;

    bool painted() const { return painted_; }
    // Paints the picture now, if it is not painted yet. A sprite set on the image meanwhile (a
    // state shown before the first paint) is kept.
    void Paint();

  protected:
    void OnEnable() override;

  private:
    bool painted_ = false;
};

}  // namespace rf
