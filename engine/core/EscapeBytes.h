#pragma once
// Writes every byte of `text` that `keep` refuses as \xHH (two lower-case hex digits): for
// messages that quote outside input (Log::Printable) and for the settings file's tokens.

#include <string>

namespace rf {

template <class Keep>
std::string EscapeBytes(const std::string& text, Keep keep) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace rf
