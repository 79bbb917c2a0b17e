#pragma once
// The game's stored values, kept across launches in the settings store (PrefsManager) under
// category "GameData". Nothing is cached: every read asks the store, every write stores the
// value and saves the store at once. Each value has a read and a write of the same name:
//
//   int coins = GameData::Coins();
//   GameData::Coins(coins - price);
//
// Ints read with default 0. Flags are stored as ints, 1 for on and 0 for off, and read with
// default 1: a flag never written is on, a stored 1 is on and any other stored int is off.
//
// The indices the game looks things up with are checked on read: a stored map index outside
// 0..6, a current campaign level outside the loaded level list, or a highest unlocked level
// below 0 or above the level count (it reaches the count once the last level is won), or a
// negative coin balance is corrupt; the read logs it once and gives the default 0
// instead. The stored value stays as it is until the game writes a new one.

#include <array>
#include <string>

#include "engine/core/Signal.h"

namespace rf {

class GameData {
  public:
    static constexpr const char* kCategory = "GameData";
    // Number of sandbox maps (indices 0..6).
    static constexpr int kMapCount = 7;

    // The sound switch: sounds and vibration play only while it is on.
    static bool SoundOn();
    static void SoundOn(bool on);
    // The music switch. Its write fires OnMusicChanged.
    static bool MusicOn();
    static void MusicOn(bool on);

    // 1 once the sandbox tutorial is finished.
    static int TutorialDone();
    static void TutorialDone(int value);
    // 1 once the in-game panel has started at least once (the new-item badges then hide).
    static int NewBadgesSeen();
    static void NewBadgesSeen(int value);
    // 1 once the home screen placed its native-ad item during this launch.
    static int NativeItemShown();
    static void NativeItemShown(int value);
    // 1 once the endless mode's pointing hand was shown.
    static int EndlessHintShown();
    static void EndlessHintShown(int value);
    // Index 0..6 of the sandbox battle map.
    static int SelectedMap();
    static void SelectedMap(int index);
    // 0-based index of the campaign level being played.
    static int CurrentLevel();
    static void CurrentLevel(int index);
    // 0-based index of the highest unlocked campaign level.
    static int UnlockedLevel();
    static void UnlockedLevel(int index);
    // The campaign's coin balance.
    static int Coins();
    static void Coins(int coins);
    // The endless mode's coin balance.
    static int EndlessCoins();
    static void EndlessCoins(int coins);
    // Seconds that must pass between two interstitial ads.
    static int InterCappingSeconds();
    static void InterCappingSeconds(int seconds);
    // Written by the progress reset; nothing reads it.
    static void ResetOnlyValue(int value);

    // Fired after each write of MusicOn, in the order callbacks were added.
    static inline Signal<> OnMusicChanged;
    static inline const std::array<std::string, 2> RegionName{"VN", "EN"};

    // The stored key of a value name (for tools and tests that look at the store).
    static std::string Key(const std::string& name);
};

}  // namespace rf
