#pragma once
// The stored key/value settings: int, float and string values under text keys, kept in one
// file in the application's data directory (Application::dataPath + "/prefs").
//
// - Reads give the caller's default when the key holds no value of that type (a key holds one
//   value; writing another type replaces it).
// - Writes change memory only; Save() writes the file. A save writes a temporary file, syncs
//   it and renames it over the old one, then syncs the directory, so a crash at any point
//   leaves either the old file or the new one, never a mix.
// - The file is read and written through StoredFile: a file that is not a regular file (a
//   directory, a FIFO, a device), is larger than 1 MiB or is not a settings file at all is
//   moved aside to "prefs.corrupt-N" and the run starts with no values; a file that exists but
//   cannot be read is left untouched and not saved over. Nothing but a regular file is read.
// - In a damaged file every line that reads well is kept; the file is moved aside, rewritten
//   with what was kept, and one line names the keys that were lost. A line break written as
//   CR LF and spaces at the end of a line are read as if absent; a key written twice keeps its
//   later value; a last line without its line break was cut off and is lost.
// - Reading a key that holds a value of another type gives the default and says so once per
//   key. A save that fails says so once, naming the folder, until a save works again.
// - Keys and values may hold any bytes (spaces, newlines, NUL, non-UTF-8): the file escapes
//   them.
//
// The store belongs to the running world (created at its first use, loaded from the data path
// at that moment); with an empty data path it lives in memory only.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/StoredFile.h"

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

    PlayerPrefs();

  private:
    using Value = std::variant<int, float, std::string>;
    static PlayerPrefs& Store();
    void Load();
    // False when the text is no settings file at all; else `out` holds every entry that reads
    // well and `lost` names each one that does not.
    static bool Parse(const std::string& text, std::map<std::string, Value>& out,
                      std::vector<std::string>& lost);
    std::string Serialize() const;
    static void WrongType(const std::string& key, const char* wanted);

    std::optional<StoredFile> file_;  // none: in memory only
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace rf
