#include "engine/platform/PlayerPrefs.h"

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
#include "engine/platform/StoredFile.h"

namespace rf {
namespace {

// File layout, one entry a line, tokens separated by one space:
//   ragfield-prefs 1
//   i <key> <int>    f <key> <float>    s <key> <string>
//   end <number of entries>
// Keys and strings are escaped so that a token holds no space or line break.
constexpr const char* kHeader = "ragfield-prefs 1";
constexpr const char* kHeaderName = "ragfield-prefs";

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

}  // namespace

PlayerPrefs::PlayerPrefs() {
    if (!Application::dataPath.empty())
        file_.emplace(Application::dataPath + "/prefs", "stored settings", StoredFile::kLimit);
    Load();
}

PlayerPrefs& PlayerPrefs::Store() {
    return World::Current().System<PlayerPrefs>();
}

void PlayerPrefs::Load() {
    if (!file_) return;
    std::string text;
    if (file_->Load(text) != StoredFile::Read::Ok) return;
    std::vector<std::string> lost;
    if (!Parse(text, values_, lost)) {
        values_.clear();
        file_->SetAside("it is damaged");
        return;
    }
    if (lost.empty()) return;
    // Keep what read well, set the damaged file aside and store the rest again at once, so the
    // next run reads a sound file.
    std::string names;
    for (const std::string& l : lost)
        names += (names.empty() ? "" : ", ") + l;
    file_->SetAside("lost: " + names,
                    "the other " + std::to_string(values_.size()) + " settings are kept");
    dirty_ = !file_->Save(Serialize());
}

bool PlayerPrefs::Parse(const std::string& text, std::map<std::string, Value>& out,
                        std::vector<std::string>& lost) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            // A last line without its line break was cut off: whatever it holds is not trusted.
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    const bool cutOff = !text.empty() && text.back() != '\n';
    // A line break written as CR LF means a line break: no token holds a control byte.
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    // Spaces after the last token mean nothing (an empty text is an empty last token).
    auto tokens = [](const std::string& line) {
        std::vector<std::string> t = Split(line);
        const std::size_t want = t[0] == "end" || t[0] == kHeaderName ? 2 : 3;
        while (t.size() > want && t.back().empty())
            t.pop_back();
        return t;
    };
    if (lines.empty()) return false;
    const std::vector<std::string> header = tokens(lines[0]);
    if (header.size() != 2 || header[0] + " " + header[1] != kHeader)
        return false;  // not a settings file at all

    bool ended = false;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string where = "line " + std::to_string(n + 1);
        const bool last = n + 1 == lines.size();
        std::vector<std::string> t = tokens(lines[n]);
        if (t.size() == 2 && t[0] == "end") {
            ended = true;
            continue;
        }
        std::string key;
        const bool hasKey = t.size() >= 2 && Unescape(t[1], key);
        std::string name = where;
        if (hasKey) {
            std::ostringstream quoted;
            quoted << '\'' << Log::Printable(key) << '\'';
            name = quoted.str();
        }
        if (last && cutOff && !hasKey && !ended) continue;  // a fragment: "the end" says it
        if (ended || (last && cutOff) || t.size() != 3 || t[0].size() != 1 || !hasKey) {
            lost.push_back(name);
            continue;
        }
        Value v;
        bool ok = false;
        switch (t[0][0]) {
            case 'i': {
                int i = 0;
                ok = ParseNumber(t[2], i);
                v = i;
                break;
            }
            case 'f': {
                float f = 0.0f;
                ok = ParseNumber(t[2], f);
                v = f;
                break;
            }
            case 's': {
                std::string str;
                ok = Unescape(t[2], str);
                v = std::move(str);
                break;
            }
            default:
                break;
        }
        if (!ok) {
            lost.push_back(name);
            continue;
        }
        // A key written twice keeps its later value, as a later write would.
        if (out.count(key)) lost.push_back("an earlier " + name);
        out[key] = std::move(v);
    }
    // Without the end line the file was cut off; what came before it still counts.
    if (!ended) lost.push_back("the end of the file");
    return true;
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

std::string PlayerPrefs::FilePath() {
    PlayerPrefs& s = Store();
    return s.file_ ? s.file_->path() : std::string();
}

bool PlayerPrefs::Save() {
    PlayerPrefs& s = Store();
    if (!s.dirty_) return true;
    if (!s.file_) {
        Log::Once(LogLevel::Info, "prefs.memory",
                  "no data directory: stored settings are kept in memory only");
        return false;
    }
    if (!s.file_->Save(s.Serialize())) return false;
    s.dirty_ = false;
    return true;
}

}  // namespace rf
