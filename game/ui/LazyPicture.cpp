#include "game/ui/LazyPicture.h"

#include <utility>

#include "engine/ui/Image.h"

namespace rf {

void LazyPicture::OnEnable() {
    Paint();
}

void LazyPicture::Paint() {
    if (painted_ || !paint || !image) return;
    std::shared_ptr<Sprite> sprite = paint();
    if (!image->sprite) image->sprite = std::move(sprite);
    painted_ = true;
}

}  // namespace rf
