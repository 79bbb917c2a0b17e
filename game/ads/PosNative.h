#pragma once
// The placeholders of the screens that show native ads. A placeholder is an interface element
// sized and placed where an ad is to appear; before its first frame it borrows the view at
// position `index` of its pool list, moves it under `parent` (keeping its world pose), puts it
// at the placeholder's world position with the placeholder's local scale, and shows it. From
// then on the view runs its own ad; the pool's reset takes it back.
//
// With no pool, an index outside the list, or a view that is gone, nothing moves and nothing is
// tried again. The four classes differ only in the list they borrow from:
//
//   PosNativeSandbox  listBig       PosNativeItem   listItem
//   PosNativeCampain  listCampain   PosNativeChose  listChose

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/ads/NativeAdmob.h"

namespace rf {

class Transform;

class PosNative : public Behaviour {
  public:
    using List = std::vector<Ref<GameObject>> NativeAdmob::*;

    // Position, from 0, of the view to borrow.
    int index = 0;
    // The object the borrowed view is placed under.
    Ref<Transform> parent;

  protected:
    explicit PosNative(List list) : list_(list) {}
    void Start() override;

  private:
    List list_;
};

class PosNativeSandbox : public PosNative {
  public:
    PosNativeSandbox() : PosNative(&NativeAdmob::listBig) {}
};

class PosNativeCampain : public PosNative {
  public:
    PosNativeCampain() : PosNative(&NativeAdmob::listCampain) {}
};

class PosNativeItem : public PosNative {
  public:
    PosNativeItem() : PosNative(&NativeAdmob::listItem) {}
};

class PosNativeChose : public PosNative {
  public:
    PosNativeChose() : PosNative(&NativeAdmob::listChose) {}
};

}  // namespace rf
