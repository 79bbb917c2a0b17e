#include "app/Script.h"

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/platform/ReadFile.h"

namespace rf {
namespace {

// Every kind of white space, as the word splitting below counts it (std::isspace).
constexpr const char* kSpace = " \t\n\v\f\r";

// The longest time a line may wait, in game seconds: a day. A longer one is a typing mistake
// that would keep a headless run going for ever.
constexpr float kLongestWait = 86400.0f;

// Scripts are short lists of actions; a larger file is not a script.
constexpr std::size_t kLargestScript = 16u << 20;

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(kSpace);
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(kSpace);
    return s.substr(a, b - a + 1);
}

bool ParseFloat(const std::string& s, float& out) {
    return ParseNumber(s, out);
}

// An error text for a time that is negative or longer than a day, or empty.
std::string CheckSeconds(float seconds) {
    if (seconds < 0) return "seconds must not be negative";
    if (seconds > kLongestWait) return "seconds must be at most 86400 (a day)";
    return "";
}

// The words of a line; `rest` keeps what follows the first word as written.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

struct Shape {
    ScriptCommand::Kind kind;
    int numbers;  // how many numbers follow the verb (-1: takes a name instead)
};

const std::map<std::string, Shape>& Verbs() {
    using K = ScriptCommand::Kind;
    static const std::map<std::string, Shape> verbs = {
        {"wait", {K::Wait, 1}},
        {"tap", {K::Tap, 2}},
        {"tapworld", {K::TapWorld, 2}},
        {"drag", {K::Drag, 5}},
        {"wheel", {K::Wheel, 1}},
        {"click", {K::Click, -1}},
        {"key", {K::Key, -1}},
        {"expect", {K::Expect, -1}},
        {"screenshot", {K::Screenshot, -1}},
        {"waitfor", {K::WaitFor, -1}},
        {"network", {K::Network, -1}},
        {"dump", {K::Dump, 0}},
        {"background", {K::Background, 0}},
        {"foreground", {K::Foreground, 0}},
        {"quit", {K::Quit, 0}},
    };
    return verbs;
}

// The condition of an expect or waitfor line: active, inactive or text=VALUE.
std::string ParseExpectation(const std::string& name, const std::string& what, ScriptCommand& c) {
    c.name = name;
    if (what == "active") {
        c.expectation = ScriptCommand::Expectation::Active;
    } else if (what == "inactive") {
        c.expectation = ScriptCommand::Expectation::Inactive;
    } else if (what.rfind("text=", 0) == 0) {
        c.expectation = ScriptCommand::Expectation::Text;
        c.text = what.substr(5);
    } else {
        return "expected active, inactive or text=... after the name, not '" + what + "'";
    }
    return "";
}

// Parses one line that is not blank or a comment; returns an error text, or empty.
std::string ParseLine(const std::string& line, ScriptCommand& c) {
    std::vector<std::string> w = Words(line);
    if (w.empty()) return "";
    auto it = Verbs().find(w[0]);
    if (it == Verbs().end()) return "unknown action '" + w[0] + "'";
    c.kind = it->second.kind;
    std::string rest = Trim(line.substr(line.find(w[0]) + w[0].size()));
    int n = it->second.numbers;
    if (n >= 0) {
        if (static_cast<int>(w.size()) - 1 != n)
            return "'" + w[0] + "' takes " + std::to_string(n) + (n == 1 ? " number" : " numbers");
        for (int i = 1; i <= n; ++i) {
            float v;
            if (!ParseFloat(w[static_cast<std::size_t>(i)], v))
                return "'" + w[static_cast<std::size_t>(i)] + "' is not a number";
            c.numbers.push_back(v);
        }
        if (c.kind == ScriptCommand::Kind::Wait || c.kind == ScriptCommand::Kind::Drag)
            return CheckSeconds(c.numbers.back());
        return "";
    }
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Click:
            if (w.size() != 2) return "'click' takes one name (or path of names)";
            c.name = w[1];
            return "";
        case K::Key:
            if (rest.empty()) return "'key' takes a key name";
            c.key = KeyCodeFromName(rest);
            if (c.key == KeyCode::None) return "unknown key '" + rest + "'";
            return "";
        case K::Network:
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
                return "'network' takes on or off";
            c.text = w[1];
            return "";
        case K::Screenshot:
            if (w.size() != 2) return "'screenshot' takes one file name";
            if (w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png")
                return "a screenshot file name must end in .png";
            c.name = w[1];
            return "";
        case K::Expect:
            if (w.size() < 3) return "'expect' takes a name and active, inactive or text=...";
            return ParseExpectation(w[1], Trim(rest.substr(rest.find(w[1]) + w[1].size())), c);
        case K::WaitFor: {
            if (w.size() < 4)
                return "'waitfor' takes a name, active, inactive or text=..., and seconds";
            float limit;
            if (!ParseFloat(w.back(), limit) || limit < 0)
                return "'waitfor' ends with the seconds to wait at most, not '" + w.back() + "'";
            if (std::string bad = CheckSeconds(limit); !bad.empty()) return bad;
            c.numbers.push_back(limit);
            std::string what = Trim(rest.substr(rest.find(w[1]) + w[1].size()));
            what = Trim(what.substr(0, what.size() - w.back().size()));
            return ParseExpectation(w[1], what, c);
        }
        default:
            return "";
    }
}

}  // namespace

Script::Loaded Script::Load(const std::string& path, Script& out, std::string& error) {
    std::string text, why;
    // A pipe (/dev/stdin) is a script too; a directory is not.
    if (ReadWholeFile(path, kLargestScript, text, why, false) != ReadFileResult::Ok) {
        error = Log::Printable(path) + ": cannot read the script (" + why + ")";
        return Loaded::Unreadable;
    }
    return Parse(text, path, out, error) ? Loaded::Ok : Loaded::BadLine;
}

bool Script::Parse(const std::string& text, const std::string& name, Script& out,
                   std::string& error) {
    out.commands_.clear();
    out.name_ = name;
    // A byte-order mark, as some editors write at the start of a UTF-8 file, is no text.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    std::istringstream in(bom ? text.substr(3) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptCommand c;
        c.line = number;
        std::string bad = ParseLine(line, c);
        if (!bad.empty()) {
            // The line may hold any bytes; the message shows them escaped.
            error = Log::Printable(name + ":" + std::to_string(number) + ": " + bad);
            return false;
        }
        out.commands_.push_back(std::move(c));
    }
    return true;
}

bool Script::hasScreenshots() const {
    for (const ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::Screenshot) return true;
    return false;
}

}  // namespace rf
