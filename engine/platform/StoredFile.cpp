#include "engine/platform/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/ReadFile.h"

namespace rf {
namespace {

// How many damaged files are kept aside at most; past that the oldest makes room.
constexpr int kKeptAside = 9999;

// Past a file-size limit a write would raise SIGXFSZ and end the game without a word; ignored,
// the write fails with EFBIG and the save says so like any other failure.
void IgnoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Folder(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace

StoredFile::StoredFile(std::string path, std::string what, std::size_t maxBytes)
    : path_(std::move(path)), what_(std::move(what)), maxBytes_(maxBytes) {}

StoredFile::Read StoredFile::Load(std::string& text) {
    std::error_code ec;
    std::filesystem::remove(path_ + ".tmp", ec);  // left by a save that did not finish
    std::string why;
    switch (ReadWholeFile(path_, maxBytes_, text, why)) {
        case ReadFileResult::Ok:
            return Read::Ok;
        case ReadFileResult::Missing:
            if (!std::filesystem::is_symlink(path_, ec)) return Read::Missing;  // a first run
            SetAside("it is a link to nothing");
            return Read::SetAside;
        case ReadFileResult::Unreadable:
            untouchable_ = true;
            RF_LOG_ERROR(what_ << " '" << Log::Printable(path_) << "': " << why
                               << "; left untouched, and changes are kept until the game ends");
            return Read::Unreadable;
        case ReadFileResult::NotRegular:
        case ReadFileResult::TooLarge:
            break;
    }
    SetAside(why);
    return Read::SetAside;
}

std::string StoredFile::SetAside(const std::string& reason, const std::string& instead) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string aside, oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    for (int n = 1; n <= kKeptAside; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        fs::file_status st = fs::symlink_status(candidate, ec);
        if (!fs::exists(st)) {
            aside = candidate;
            break;
        }
        // Every place taken: the newest damaged file replaces the oldest one kept.
        fs::file_time_type t = fs::last_write_time(candidate, ec);
        if (!ec && fs::is_regular_file(st) && (oldest.empty() || t < oldestTime)) {
            oldest = candidate;
            oldestTime = t;
        }
    }
    if (aside.empty()) aside = oldest;
    if (!aside.empty()) fs::rename(path_, aside, ec);
    if (aside.empty() || ec) {
        RF_LOG_ERROR(what_ << " '" << Log::Printable(path_) << "': unusable (" << reason
                           << ") and could not be moved aside; " << instead);
        return {};
    }
    RF_LOG_WARN(what_ << " '" << Log::Printable(path_) << "': unusable (" << reason
                      << "); kept as '" << Log::Printable(aside) << "', " << instead);
    return aside;
}

bool StoredFile::Failed(const std::string& file, int err) {
    // Said once until a save works again: a game saves after every change.
    if (!failing_)
        RF_LOG_ERROR(what_ << " cannot be saved in '" << Log::Printable(Folder(path_)) << "' ("
                           << Log::Printable(file) << ": " << std::strerror(err)
                           << "); changes are kept until the game ends");
    failing_ = true;
    return false;
}

bool StoredFile::Save(const std::string& data) {
    if (untouchable_) return false;  // said when it was read
    IgnoreFileSizeSignal();
    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Failed(tmp, errno);
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return Failed(tmp, err);
    }
    if (beforeReplaceForTest) beforeReplaceForTest();
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return Failed(path_, err);
    }
    SyncDirectory(Folder(path_));
    failing_ = false;
    return true;
}

bool StoredFile::Append(const std::string& data) {
    if (untouchable_) return false;
    IgnoreFileSizeSignal();
    for (int attempt = 0;; ++attempt) {
        // Non-blocking, so that a FIFO in its place does not wait for a reader.
        int fd = ::open(path_.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        struct stat st {};
        const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        const int openErr = errno;
        if (!regular) {
            if (fd >= 0) ::close(fd);
            // Something else in its place (a directory, a FIFO, a link) is set aside once and
            // the log starts afresh.
            const bool other = fd >= 0 || openErr == EISDIR || openErr == ELOOP || openErr == ENXIO;
            if (attempt == 0 && other && !SetAside("it is not a regular file").empty()) continue;
            return Failed(path_, fd >= 0 ? EINVAL : openErr);
        }
        bool ok = WriteAll(fd, data);
        int err = errno;
        if (::close(fd) != 0 && ok) {
            ok = false;
            err = errno;
        }
        if (!ok) return Failed(path_, err);
        failing_ = false;
        return true;
    }
}

}  // namespace rf
