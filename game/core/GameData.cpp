#include "game/core/GameData.h"

#include "engine/core/Log.h"
#include "game/core/DataAssets.h"
#include "game/core/PrefsManager.h"

namespace rf {
namespace {

int ReadInt(const char* name) {
    return PrefsManager::GetInt(name, 0, GameData::kCategory);
}
void WriteInt(const char* name, int value) {
    PrefsManager::SetInt(name, value, GameData::kCategory);
}
bool ReadFlag(const char* name) {
    return PrefsManager::GetInt(name, 1, GameData::kCategory) == 1;
}
void WriteFlag(const char* name, bool on) {
    PrefsManager::SetInt(name, on ? 1 : 0, GameData::kCategory);
}

// The stored index when it lies in [0, end), else 0 (logged once per value seen). A negative
// `end` means there is no upper bound (a balance) or it is not known yet: then only a negative
// value is corrupt.
int ReadIndex(const char* name, int end) {
    int value = ReadInt(name);
    bool inRange = value >= 0 && (end < 0 || value < end);
    if (inRange) return value;
    Log::Once(LogLevel::Warning, std::string("GameData.") + name + "=" + std::to_string(value),
              std::string("stored ") + name + " is " + std::to_string(value) +
                  (end < 0 ? std::string(", below 0") : ", outside 0.." + std::to_string(end - 1)) +
                  "; using 0");
    return 0;
}

// Names of the stored values (the sound and music switches use the store's own key names).
constexpr const char* kSoundOn = PrefsManager::KEY_SOUND;
constexpr const char* kMusicOn = PrefsManager::KEY_MUSIC;
constexpr const char* kTutorialDone = "TutorialDone";
constexpr const char* kNewBadgesSeen = "NewBadgesSeen";
constexpr const char* kNativeItemShown = "NativeItemShown";
constexpr const char* kEndlessHintShown = "EndlessHintShown";
constexpr const char* kSelectedMap = "SelectedMap";
constexpr const char* kCurrentLevel = "CurrentLevel";
constexpr const char* kUnlockedLevel = "UnlockedLevel";
constexpr const char* kCoins = "Coins";
constexpr const char* kEndlessCoins = "EndlessCoins";
constexpr const char* kInterCappingSeconds = "InterCappingSeconds";
constexpr const char* kResetOnlyValue = "ResetOnlyValue";

}  // namespace

std::string GameData::Key(const std::string& name) {
    return PrefsManager::CategorisedKey(name, kCategory);
}

bool GameData::SoundOn() {
    return ReadFlag(kSoundOn);
}
void GameData::SoundOn(bool on) {
    WriteFlag(kSoundOn, on);
}

bool GameData::MusicOn() {
    return ReadFlag(kMusicOn);
}
void GameData::MusicOn(bool on) {
    WriteFlag(kMusicOn, on);
    if (!OnMusicChanged.empty()) OnMusicChanged.Fire();
}

int GameData::TutorialDone() {
    return ReadInt(kTutorialDone);
}
void GameData::TutorialDone(int value) {
    WriteInt(kTutorialDone, value);
}

int GameData::NewBadgesSeen() {
    return ReadInt(kNewBadgesSeen);
}
void GameData::NewBadgesSeen(int value) {
    WriteInt(kNewBadgesSeen, value);
}

int GameData::NativeItemShown() {
    return ReadInt(kNativeItemShown);
}
void GameData::NativeItemShown(int value) {
    WriteInt(kNativeItemShown, value);
}

int GameData::EndlessHintShown() {
    return ReadInt(kEndlessHintShown);
}
void GameData::EndlessHintShown(int value) {
    WriteInt(kEndlessHintShown, value);
}

int GameData::SelectedMap() {
    return ReadIndex(kSelectedMap, kMapCount);
}
void GameData::SelectedMap(int index) {
    WriteInt(kSelectedMap, index);
}

int GameData::CurrentLevel() {
    return ReadIndex(kCurrentLevel, DataAssets::CampaignLevelCount());
}
void GameData::CurrentLevel(int index) {
    WriteInt(kCurrentLevel, index);
}

int GameData::UnlockedLevel() {
    int count = DataAssets::CampaignLevelCount();
    return ReadIndex(kUnlockedLevel, count < 0 ? -1 : count + 1);
}
void GameData::UnlockedLevel(int index) {
    WriteInt(kUnlockedLevel, index);
}

int GameData::Coins() {
    return ReadIndex(kCoins, -1);
}
void GameData::Coins(int coins) {
    WriteInt(kCoins, coins);
}

int GameData::EndlessCoins() {
    return ReadIndex(kEndlessCoins, -1);
}
void GameData::EndlessCoins(int coins) {
    WriteInt(kEndlessCoins, coins);
}

int GameData::InterCappingSeconds() {
    return ReadInt(kInterCappingSeconds);
}
void GameData::InterCappingSeconds(int seconds) {
    WriteInt(kInterCappingSeconds, seconds);
}

void GameData::ResetOnlyValue(int value) {
    WriteInt(kResetOnlyValue, value);
}

}  // namespace rf
