#include "game/modes/endless/EndlessView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/arena/CameraController.h"

namespace rf {

float EndlessView::SizeFor(float size, float halfWidth, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return size;
    return std::max(size,
                    halfWidth * static_cast<float>(screenHeight) / static_cast<float>(screenWidth));
}

void EndlessView::Start() {
    if (!cam) return;
    const float size = SizeFor(cam->orthographicSize, halfWidth, Screen::width, Screen::height);
    cam->orthographicSize = size;
    // The camera's bounds must leave room for that view, or they pull it back in and the towers
    // go off the sides of a narrow screen: the view shows twice the size in height.
    if (auto* controller = cam->gameObject()->GetComponent<CameraController>())
        controller->boundMaxY =
            std::max(controller->boundMaxY, controller->boundMinY + 2.0f * size + 0.01f);
}

}  // namespace rf
