#include "game/modes/endless/EndlessView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace rf {

float EndlessView::SizeFor(float size, float halfWidth, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return size;
    return std::max(size,
                    halfWidth * static_cast<float>(screenHeight) / static_cast<float>(screenWidth));
}

void EndlessView::Start() {
    if (cam)
        cam->orthographicSize =
            SizeFor(cam->orthographicSize, halfWidth, Screen::width, Screen::height);
}

}  // namespace rf
