#pragma once
// One file of the data folder, read and written safely. Every stored file (the settings, the
// services' schedules and answers, the event log) goes through this.
//
// - Reading takes only a regular file of at most `maxBytes`, without throwing; anything else (a
//   directory, a FIFO, a device, a dangling link, a file too large) is moved aside to
//   "<file>.corrupt-N" (the first free N up to 9999; with all taken, in place of the oldest)
//   and named in one line. A file whose content the caller finds damaged is moved aside the
//   same way with SetAside().
// - A file that exists but cannot be read (no permission) is not damage: it is said once and
//   left untouched, and no save of this run replaces it.
// - A save writes a temporary file, syncs and closes it and checks every step, then renames it
//   over the old file and syncs the folder: a crash, a full disk or a file-size limit leaves
//   the old file whole. A failing save is said once until a save works again.
// - Append() adds to a log file (regular files only), saying a failure once.

#include <cstddef>
#include <functional>
#include <string>

namespace rf {

class StoredFile {
  public:
    enum class Read { Ok, Missing, SetAside, Unreadable };
    // A stored file of this game is a few kilobytes; anything much larger is not one.
    static constexpr std::size_t kLimit = 1u << 20;

    // `what` names the content in messages ("stored settings", "notification schedule").
    StoredFile(std::string path, std::string what, std::size_t maxBytes);

    const std::string& path() const { return path_; }

    // Fills `text` on Ok. Missing is a first run; SetAside and Unreadable have been said.
    Read Load(std::string& text);
    // Moves the file aside as damaged, saying why and what the run does instead in one line;
    // answers the name it now has (empty when it could not be moved).
    std::string SetAside(const std::string& reason,
                         const std::string& instead = "starting without it");
    // Replaces the file by `data`; false (said once) when it could not be written.
    bool Save(const std::string& data);
    // Adds `data` at the end of the file; false (said once) when it could not be written.
    bool Append(const std::string& data);

    // Test hook: runs after the temporary file is written and synced, just before it replaces
    // the old file (tests end the process here to stand for a crash).
    static inline std::function<void()> beforeReplaceForTest;

  private:
    bool Failed(const std::string& file, int err);

    std::string path_;
    std::string what_;
    std::size_t maxBytes_;
    bool untouchable_ = false;  // exists but could not be read: never replaced
    bool failing_ = false;
};

}  // namespace rf
