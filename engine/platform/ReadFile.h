#pragma once
// Reads a whole file of at most `maxBytes`. With `regularOnly` anything but a regular file (a
// directory, a FIFO, a device such as /dev/zero, possibly through a link) is refused at once
// without reading from it, so a bad path can neither block the start nor fill the memory.
// Without it a pipe or a device is read too (a script given as /dev/stdin), up to the limit;
// a directory is always refused.

#include <cstddef>
#include <string>

namespace rf {

enum class ReadFileResult { Ok, Missing, Unreadable, NotRegular, TooLarge };

// On success `text` holds the file. Otherwise `why` says what is wrong, in words that follow
// the file's name ("it is a directory", "it cannot be read: Permission denied").
ReadFileResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& text,
                             std::string& why, bool regularOnly = true);

}  // namespace rf
