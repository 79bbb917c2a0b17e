#include "engine/platform/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/core/EscapeBytes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/ReadFile.h"

namespace rf {
namespace {

// File layout, one entry a line, tokens separated by one space:
//   ragfield-prefs 1
//   i <key> <int>    f <key> <float>    s <key> <string>
//   end <number of entries>
// Keys and strings are escaped so that a token holds no space or line break.
constexpr const char* kHeader = "ragfield-prefs 1";

// A settings file is a few kilobytes; anything much larger is not one.
constexpr std::size_t kLargestFile = 1u << 20;

// How many damaged files are kept aside at most; past that the oldest makes room.
constexpr int kKeptAside = 9999;

std::string Escape(const std::string& s) {
    return EscapeBytes(s, [](unsigned char c) { return c > 0x20 && c < 0x7F && c != '\\'; });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c <= 0x20 || c >= 0x7F) return false;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        if (i + 3 >= s.size() || s[i + 1] != 'x') return false;
        int hi = HexDigit(s[i + 2]), lo = HexDigit(s[i + 3]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 3;
    }
    return true;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t sp = line.find(' ', start);
        if (sp == std::string::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, sp - start));
        start = sp + 1;
    }
}

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

template <class T>
std::string FormatNumber(T v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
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
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PlayerPrefs::PlayerPrefs() {
    if (!Application::dataPath.empty()) path_ = Application::dataPath + "/prefs";
    Load();
}

PlayerPrefs& PlayerPrefs::Store() {
    return World::Current().System<PlayerPrefs>();
}

void PlayerPrefs::Load() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(path_ + ".tmp", ec);  // left by a save that did not finish
    std::string text, why;
    switch (ReadWholeFile(path_, kLargestFile, text, why)) {
        case ReadFileResult::Ok:
            break;
        case ReadFileResult::Missing:
            if (!std::filesystem::is_symlink(path_, ec)) return;  // a first run
            [[fallthrough]];
        default:
            MoveAside(why);
            return;
    }
    std::map<std::string, Value> parsed;
    if (!Parse(text, parsed)) {
        MoveAside("it is damaged");
        return;
    }
    values_ = std::move(parsed);
}

bool PlayerPrefs::Parse(const std::string& text, std::map<std::string, Value>& out) const {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended) return false;  // nothing may follow the end line
        std::vector<std::string> t = Split(line);
        if (t.size() == 2 && t[0] == "end") {
            std::size_t count = 0;
            if (!ParseNumber(t[1], count) || count != out.size()) return false;
            ended = true;
            continue;
        }
        if (t.size() != 3 || t[0].size() != 1) return false;
        std::string key;
        if (!Unescape(t[1], key) || out.count(key)) return false;
        switch (t[0][0]) {
            case 'i': {
                int v;
                if (!ParseNumber(t[2], v)) return false;
                out[key] = v;
                break;
            }
            case 'f': {
                float v;
                if (!ParseNumber(t[2], v)) return false;
                out[key] = v;
                break;
            }
            case 's': {
                std::string v;
                if (!Unescape(t[2], v)) return false;
                out[key] = std::move(v);
                break;
            }
            default:
                return false;
        }
    }
    // The file must end with the end line and its line break: a cut-off file is damaged.
    return ended && !text.empty() && text.back() == '\n';
}

std::string PlayerPrefs::Serialize() const {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i " + Escape(key) + " " + FormatNumber(*i) + "\n";
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f " + Escape(key) + " " + FormatNumber(*f) + "\n";
        } else {
            out += "s " + Escape(key) + " " + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    out += "end " + FormatNumber(values_.size()) + "\n";
    return out;
}

void PlayerPrefs::MoveAside(const std::string& reason) {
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
        RF_LOG_ERROR("stored settings '" << path_ << "' are unusable (" << reason
                                         << ") and could not be moved aside; starting with "
                                            "defaults");
        return;
    }
    RF_LOG_WARN("stored settings '" << path_ << "' are unusable (" << reason << "); kept as '"
                                    << aside << "', starting with defaults");
}

void PlayerPrefs::WrongType(const std::string& key, const char* wanted) {
    Log::Once(
        LogLevel::Warning, "prefs.type." + key,
        "stored setting '" + Log::Printable(key) + "' is not " + wanted + "; using its default");
}

// ---- the static interface ----------------------------------------------------------------

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& v = Store().values_;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    const int* i = std::get_if<int>(&it->second);
    if (!i) WrongType(key, "a whole number");
    return i ? *i : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& v = Store().values_;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    const float* f = std::get_if<float>(&it->second);
    if (!f) WrongType(key, "a number");
    return f ? *f : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& v = Store().values_;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    const std::string* s = std::get_if<std::string>(&it->second);
    if (!s) WrongType(key, "a text");
    return s ? *s : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    PlayerPrefs& s = Store();
    s.values_[key] = value;
    s.dirty_ = true;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    PlayerPrefs& s = Store();
    s.values_[key] = value;
    s.dirty_ = true;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs& s = Store();
    s.values_[key] = value;
    s.dirty_ = true;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().values_.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs& s = Store();
    if (s.values_.erase(key) > 0) s.dirty_ = true;
}

void PlayerPrefs::DeleteAll() {
    PlayerPrefs& s = Store();
    s.values_.clear();
    s.dirty_ = true;
}

bool PlayerPrefs::SaveFailed(const std::string& file, int err) {
    // Said once until a save works again: a game saves after every change.
    if (!saveFailing_)
        RF_LOG_ERROR("settings cannot be saved in '"
                     << Log::Printable(std::filesystem::path(path_).parent_path().string()) << "' ("
                     << Log::Printable(file) << ": " << std::strerror(err)
                     << "); changes are kept until the game ends");
    saveFailing_ = true;
    return false;
}

std::string PlayerPrefs::FilePath() {
    return Store().path_;
}

bool PlayerPrefs::Save() {
    PlayerPrefs& s = Store();
    if (!s.dirty_) return true;
    if (s.path_.empty()) {
        Log::Once(LogLevel::Info, "prefs.memory",
                  "no data directory: stored settings are kept in memory only");
        return false;
    }
    const std::string data = s.Serialize();
    const std::string tmp = s.path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return s.SaveFailed(tmp, errno);
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return s.SaveFailed(tmp, err);
    }
    if (beforeReplaceForTest) beforeReplaceForTest();
    if (::rename(tmp.c_str(), s.path_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return s.SaveFailed(s.path_, err);
    }
    SyncDirectory(std::filesystem::path(s.path_).parent_path().string());
    s.dirty_ = false;
    s.saveFailing_ = false;
    return true;
}

}  // namespace rf
