// Whole-program runs on a data folder where each stored file is something other than a file.

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

using DataFolderRunTest = ProgramFixture;

// Every file the game keeps in its data folder, each read or written at start.
const char* const kStoredFiles[] = {
    "prefs",        "mobile.json",    "remote_config.json", "notifications.json",
    "consent.json", "analytics.jsonl"};

TEST_F(DataFolderRunTest, AFifoOrAFolderInPlaceOfAStoredFileIsKeptAsideAndTheGameStarts) {
    namespace fs = std::filesystem;
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(data());
        fs::create_directories(data());
        for (const char* name : kStoredFiles) {
            const std::string path = data() + "/" + name;
            if (std::string(kind) == "fifo")
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            else
                fs::create_directories(path + "/inside");
        }
        // Before, a FIFO blocked the start for ever and a folder ended it with an exception;
        // the bound is for a hang.
        ProgramResult r = RunRagfield({"--headless", "--data-dir", data(), "--seconds", "2"}, dir,
                                      {"timeout", "120"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const char* name : kStoredFiles) {
            SCOPED_TRACE(name);
            const std::string path = data() + "/" + name;
            EXPECT_NE(r.err.find("'" + path + "': unusable (it is"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("kept as '" + path + ".corrupt-1'"), std::string::npos);
            const fs::file_status aside = fs::symlink_status(path + ".corrupt-1");
            EXPECT_TRUE(std::string(kind) == "fifo" ? fs::is_fifo(aside) : fs::is_directory(aside));
        }
        // Saved afresh where the game writes at start.
        EXPECT_TRUE(fs::is_regular_file(data() + "/prefs"));
        EXPECT_TRUE(fs::is_regular_file(data() + "/analytics.jsonl"));
    }
}

}  // namespace
}  // namespace rf::test
