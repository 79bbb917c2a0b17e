#pragma once
// The stored key/value settings: int, float and string values under text keys, kept in one
// file in the application's data directory (Application::dataPath + "/prefs").
//
// - Reads give the caller's default when the key holds no value of that type (a key holds one
//   value; writing another type replaces it).
// - Writes change memory only; Save() writes the file. A save writes a temporary file, syncs
//   it and renames it over the old one, then syncs the directory, so a crash at any point
//   leaves either the old file or the new one, never a mix.
// - A file that cannot be read or parsed, that is not a regular file (a directory, a FIFO, a
//   device) or is larger than 1 MiB is moved aside to "prefs.corrupt-N" (the first free N up
//   to 9999; with all taken, in place of the oldest) and the run starts with no values; this
//   is logged once. Nothing but a regular file is ever read from.
// - Reading a key that holds a value of another type gives the default and says so once per
//   key. A save that fails says so once, naming the folder, until a save works again.
// - Keys and values may hold any bytes (spaces, newlines, NUL, non-UTF-8): the file escapes
//   them.
//
// The store belongs to the running world (created at its first use, loaded from the data path
// at that moment); with an empty data path it lives in memory only.

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/EngineSystem.h"

namespace rf {

class PlayerPrefs : public EngineSystem {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file when something changed since the last save. False (and logged) when the
    // file could not be written; the old file is then untouched.
    static bool Save();
    // The file in use; empty when the store is in memory only.
    static std::string FilePath();

    // Test hook: runs after the temporary file is written and synced, just before it replaces
    // the old file (tests end the process here to stand for a crash).
    static inline std::function<void()> beforeReplaceForTest;

    PlayerPrefs();

  private:
    using Value = std::variant<int, float, std::string>;
    static PlayerPrefs& Store();
    void Load();
    bool Parse(const std::string& text, std::map<std::string, Value>& out) const;
    std::string Serialize() const;
    void MoveAside(const std::string& reason);
    static void WrongType(const std::string& key, const char* wanted);
    bool SaveFailed(const std::string& file, int err);

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool saveFailing_ = false;
};

}  // namespace rf
