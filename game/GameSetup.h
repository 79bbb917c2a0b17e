#pragma once
// Registers the game's tags, layers, templates and scenes with a world and loads its data
// assets. Called once at start.

#include <string>

namespace rf {

class World;

// Where the game's data files live: the folder given to UseGameAssetsPath, else assets/ of the
// source tree the program was built from.
std::string GameAssetsPath();
void UseGameAssetsPath(const std::string& dir);

// Returns the name of the scene a run starts in, or an empty name when the game's data could
// not be loaded (the errors, naming file and key, are in the log); the program then stops.
std::string RegisterGame(World& world);

}  // namespace rf
