#pragma once
// Joining and leaving the game manager's battle start lists, for the magic weapons: each joins
// the list of its side (or both) with its battle routine, owned by itself, runs the routine at
// once when a battle already runs, and takes out only its own entries when it goes.

#include <functional>

namespace rf {

class Object;

struct BattleStart {
    enum class Lists { Left, Right, Both };
    static void Join(const Object* owner, Lists lists, const std::function<void()>& battle);
    static void Leave(const Object* owner);
};

}  // namespace rf
