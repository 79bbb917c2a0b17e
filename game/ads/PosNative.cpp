/*
 * Lends one pool view to a placeholder, choosing the list through a pointer to member.
 */
#include "game/ads/PosNative.h"

#include "engine/core/Transform.h"

namespace rf {

void PosNative::Start() {
    NativeAdmob* pool = NativeAdmob::Instance.get();
    if (!pool || index < 0) return;
    const std::vector<Ref<GameObject>>& list = pool->*list_;
    if (static_cast<std::size_t>(index) >= list.size()) return;
    GameObject* view = list[static_cast<std::size_t>(index)].get();
    if (!view) return;
    view->transform()->SetParent(parent.get(), true);
    view->transform()->SetPosition(transform()->position());
    // Set after the change of parent, because a local scale is relative to the parent.
    view->transform()->SetLocalScale(transform()->localScale());
    view->SetActive(true);
}

}  // namespace rf
