// Whole-program runs on other copies of the game's data: a damaged copy through --assets, and
// the installed program finding the copy installed beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

namespace fs = std::filesystem;

const std::string kAssets = RAGFIELD_SOURCE_DIR "/assets";

// Every data file of the game, relative to the assets folder.
std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(kAssets))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back(fs::relative(e.path(), kAssets).string());
    return files;
}

TEST(AssetsRunTest, ANumberBeyondADoubleInAnyDataFileStopsTheStartNamingTheFile) {
    const std::vector<std::string> files = DataFiles();
    ASSERT_GE(files.size(), 11u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TempDir dir;
        const std::string copy = dir / "assets";
        fs::copy(kAssets, copy, fs::copy_options::recursive);
        TempDir::Write(copy + "/" + file, "[1e400]");
        ProgramResult r = RunRagfield(
            {"--headless", "--seconds", "0.1", "--data-dir", dir / "data", "--assets", copy}, dir);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(copy + "/" + file + ": (file): unreadable JSON"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("the game's data could not be loaded"), std::string::npos) << r.err;
    }
}

TEST(AssetsRunTest, TheInstalledProgramReadsTheDataInstalledBesideIt) {
    TempDir prefix;
    const std::string install = std::string(CMAKE_COMMAND) + " --install " +
                                ShellQuote(RAGFIELD_BUILD_DIR) + " --prefix " +
                                ShellQuote(prefix.path()) + " >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    const std::string program = prefix / "bin/ragfield";
    const std::string data = prefix / "share/ragfield/assets";
    ASSERT_TRUE(fs::is_regular_file(program));
    ASSERT_TRUE(fs::is_regular_file(data + "/data/levels.json"));
    // The installed copy is the one read: damaged, it stops the start naming itself.
    TempDir::Write(data + "/data/levels.json", "{\"entitys\": []}");
    const std::string run = ShellQuote(program) + " --headless --seconds 0.1 --data-dir " +
                            ShellQuote(prefix / "home") + " 2>" + ShellQuote(prefix / "err.txt");
    EXPECT_NE(std::system(run.c_str()), 0);
    EXPECT_NE(
        TempDir::Read(prefix / "err.txt")
            .find(data + "/data/levels.json: entitys: the campaign has 30 levels, this list 0"),
        std::string::npos)
        << TempDir::Read(prefix / "err.txt");
}

}  // namespace
}  // namespace rf::test
