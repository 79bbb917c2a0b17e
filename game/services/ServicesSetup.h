#pragma once
// The services' part of the game's start: the analytics handler's and the notification
// controller's templates, and the notification plan loaded from the assets.

#include <string>

namespace rf {

class World;

// False, after an error naming the file and key, when the notification plan does not load.
bool RegisterServices(World& world, const std::string& assetsDir);

}  // namespace rf
