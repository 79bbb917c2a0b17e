#pragma once
// Reads a whole file that must be a regular file of at most `maxBytes`. Anything else (a
// directory, a FIFO, a device such as /dev/zero, possibly through a link) is refused at once
// without reading from it, so a bad path can neither block the start nor fill the memory.

#include <cstddef>
#include <string>

namespace rf {

enum class ReadFileResult { Ok, Missing, Unreadable, NotRegular, TooLarge };

// On success `text` holds the file. Otherwise `why` says what is wrong, in words that follow
// the file's name ("it is a directory", "it cannot be read: Permission denied").
ReadFileResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text,
                               std::string& why);

}  // namespace rf
