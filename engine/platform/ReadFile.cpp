/*
 * Opens a path, checks what kind of thing the descriptor refers to, then reads it to the end into
 * a local buffer that reaches the caller only on success. The checks run on the open descriptor
 * rather than on the path, so they describe the very file that is read. Each way out closes the
 * descriptor once it was opened, and each failing one fills the reason.
 */
#include "engine/platform/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rf {

ReadFileResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& text,
                             std::string& why, bool regularOnly) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0));
    if (fd < 0) {
        // Kept in a local because building the message may itself change errno, and the choice
        // between Missing and Unreadable depends on it.
        int err = errno;
        why = std::string("it cannot be read: ") + std::strerror(err);
        return err == ENOENT ? ReadFileResult::Missing : ReadFileResult::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = std::string("it cannot be read: ") + std::strerror(errno);
        ::close(fd);
        return ReadFileResult::Unreadable;
    }
    if (S_ISDIR(st.st_mode) || (regularOnly && !S_ISREG(st.st_mode))) {
        why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return ReadFileResult::NotRegular;
    }
    // A pipe or device has no useful size here, so for those only the check in the loop limits the
    // reading.
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = "it is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return ReadFileResult::TooLarge;
    }
    std::string data;
    if (S_ISREG(st.st_mode)) data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof(buf));
        if (n < 0) {
            // A signal arriving before any data was read is no failure; the same read is tried
            // again.
            if (errno == EINTR) continue;
            why = std::string("it cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return ReadFileResult::Unreadable;
        }
        if (n == 0) break;
        // Exactly maxBytes bytes still pass. With a limit of 100000, two full reads make 131072
        // and are refused, so the buffer exceeds the limit by at most one read.
        data.append(buf, static_cast<std::size_t>(n));
        // The file may grow while it is read; the limit holds all the same.
        if (data.size() > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return ReadFileResult::TooLarge;
        }
    }
    ::close(fd);
    text = std::move(data);
    return ReadFileResult::Ok;
}

}  // namespace rf
