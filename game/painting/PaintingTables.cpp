#include "game/painting/PaintingTables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/core/DataAssets.h"

namespace rf {
namespace {

using nlohmann::json;

constexpr const char* kFleshNames[16] = {
    "Head_Ragdoll",   "Body1_Ragdoll",     "Body2_Ragdoll", "Body3_Ragdoll",
    "UpHand_Ragdoll", "LowerHand_Ragdoll", "UpLeg_Ragdoll", "LowLeg_Ragdoll",
    "Head_Anroid",    "Body1_Anroid",      "Body2_Anroid",  "Body3_Anroid",
    "UpHand_Android", "LowHand_Androi",    "UpLeg_Android", "LowLeg_Android",
};
constexpr const char* kBambooNames[8] = {
    "Head_BamBo",   "Body1_Bambo",   "Body2_Bambo", "Body3_Bambo",
    "UpHand_Bambo", "LowHand_Bambo", "UpLeg_Bambo", "LowLeg_Bambo",
};
constexpr const char* kBoneNames[8] = {
    "Head_Bone",   "Body1_Bone",     "Body2_Bone", "Body3_Bone",
    "UpHand_Bone", "LowerHand_Bone", "UpLeg_Bone", "LowLeg_Bone",
};
constexpr const char* kStumpNames[3] = {"Leg_Bambo", "Leg_Android", "LowLeg_Ragdoll"};
constexpr const char* kMarkNames[6] = {"Body1_Dead",  "Body1_Dead1", "Body2_Dead",
                                       "Body2_Dead1", "Body3_Dead",  "Body3_Dead1"};

// Reads one file; every complaint names the file and the key.
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}
    bool ok() const { return ok_; }

    void Error(const std::string& key, const std::string& message) {
        RF_LOG_ERROR(file_ << ": " << key << ": " << message);
        ok_ = false;
    }

    json Parse(const std::string& text) {
        json root;
        if (DataAssets::ParseJson(file_, text, root)) return root;
        ok_ = false;
        return json(json::value_t::discarded);
    }

    // An object with exactly the keys `required` plus any of `optional`.
    bool Object(const json& v, const std::string& key, const std::vector<std::string>& required,
                const std::vector<std::string>& optional = {}) {
        if (!v.is_object()) {
            Error(key, "expected an object");
            return false;
        }
        bool good = true;
        for (const std::string& r : required)
            if (!v.contains(r)) {
                Error(Join(key, r), "missing");
                good = false;
            }
        for (const auto& item : v.items()) {
            bool known = false;
            for (const auto* list : {&required, &optional})
                for (const std::string& k : *list)
                    known = known || k == item.key();
            if (!known) {
                Error(Join(key, item.key()), "unknown key");
                good = false;
            }
        }
        return good;
    }

    // A whole number from `low` to `high`.
    int Int(const json& v, const std::string& key, long long low = INT_MIN,
            long long high = INT_MAX) {
        if (!v.is_number_integer()) {
            Error(key, "expected a whole number");
            return 0;
        }
        const bool tooLarge = v.is_number_unsigned() ? v.get<unsigned long long>() >
                                                           static_cast<unsigned long long>(high)
                                                     : v.get<long long>() > high;
        if (tooLarge || (!v.is_number_unsigned() && v.get<long long>() < low)) {
            Error(key, "expected a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high));
            return 0;
        }
        return static_cast<int>(v.get<long long>());
    }

    float Number(const json& v, const std::string& key) {
        if (!v.is_number()) {
            Error(key, "expected a number");
            return 0.0f;
        }
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Error(key, "the number is out of range");
            return 0.0f;
        }
        return static_cast<float>(d);
    }

    // [first, last] with first <= last, both from 0 to `size` - 1 (a row or column of a sheet).
    std::pair<int, int> Range(const json& v, const std::string& key, int size) {
        if (!v.is_array() || v.size() != 2) {
            Error(key, "expected [first, last]");
            return {0, -1};
        }
        int a = Int(v[0], key + "[0]", 0, size - 1), b = Int(v[1], key + "[1]", 0, size - 1);
        if (a > b) Error(key, "the first is after the last");
        return {a, b};
    }

    PixelBand Band(const json& v, const std::string& key, SheetSize sheet) {
        PixelBand band;
        if (!Object(v, key, {"x", "y"})) return band;
        auto [x0, x1] = Range(v["x"], Join(key, "x"), sheet.width);
        auto [y0, y1] = Range(v["y"], Join(key, "y"), sheet.height);
        return {x0, x1, y0, y1};
    }

    // Columns of the sheet.
    std::vector<int> Columns(const json& v, const std::string& key, SheetSize sheet) {
        std::vector<int> out;
        if (!v.is_array()) {
            Error(key, "expected a list of whole numbers");
            return out;
        }
        for (std::size_t i = 0; i < v.size(); ++i)
            out.push_back(Int(v[i], key + "[" + std::to_string(i) + "]", 0, sheet.width - 1));
        return out;
    }

    std::vector<PixelCell> Cells(const json& v, const std::string& key, SheetSize sheet) {
        std::vector<PixelCell> out;
        if (!v.is_array()) {
            Error(key, "expected a list of [x, y] cells");
            return out;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string k = key + "[" + std::to_string(i) + "]";
            if (!v[i].is_array() || v[i].size() != 2) {
                Error(k, "expected [x, y]");
                continue;
            }
            out.push_back({Int(v[i][0], k + "[0]", 0, sheet.width - 1),
                           Int(v[i][1], k + "[1]", 0, sheet.height - 1)});
        }
        return out;
    }

    static std::string Join(const std::string& a, const std::string& b) {
        return a.empty() ? b : a + "." + b;
    }

  private:
    std::string file_;
    bool ok_ = true;
};

std::vector<std::string> Names(const char* const* names, std::size_t n) {
    return {names, names + n};
}

SheetSize SheetOf(SheetKind kind) {
    return PaintingTables::sheets[static_cast<std::size_t>(kind)];
}

// The kind whose sheet each table entry paints on.
SheetKind FleshKind(std::size_t i) {
    return i < 8 ? SheetKind::Ragdoll : SheetKind::Android;
}
constexpr SheetKind kStumpKinds[3] = {SheetKind::Bamboo, SheetKind::Android, SheetKind::Ragdoll};

// The marks fall on the torso of the ragdoll and of the android: they must fit both sheets.
SheetSize MarkSheet() {
    SheetSize a = SheetOf(SheetKind::Ragdoll), b = SheetOf(SheetKind::Android);
    return {std::min(a.width, b.width), std::min(a.height, b.height)};
}

}  // namespace

const PaintingTables& PaintingTables::Current() {
    PaintingTables& t = World::Current().System<PaintingTables>();
    if (!t.loaded_ && !t.tried_) t.Load(DefaultDirectory());
    return t;
}

std::string PaintingTables::DefaultDirectory() {
    return GameAssetsPath() + "/painting";
}

bool PaintingTables::Load(const std::string& dir) {
    tried_ = true;
    std::string wounds, marksText;
    const std::string woundsFile = dir + "/wounds.json", marksFile = dir + "/marks.json";
    if (!DataAssets::ReadFile(woundsFile, wounds) || !DataAssets::ReadFile(marksFile, marksText))
        return false;
    // Both files parse into a scratch copy first, so a failure leaves this one as it was.
    PaintingTables fresh;
    if (!fresh.ParseWounds(woundsFile, wounds) || !fresh.ParseMarks(marksFile, marksText))
        return false;
    flesh = fresh.flesh;
    bamboo = fresh.bamboo;
    bambooEveryHit = fresh.bambooEveryHit;
    bone = fresh.bone;
    stumps = fresh.stumps;
    marks = fresh.marks;
    loaded_ = true;
    return true;
}

bool PaintingTables::ParseWounds(const std::string& file, const std::string& text) {
    Reader r(file);
    json root = r.Parse(text);
    if (root.is_discarded() || !r.Object(root, "", {"flesh", "bamboo", "bone", "stumps"}))
        return false;

    std::array<FleshWound, 16> f{};
    if (r.Object(root["flesh"], "flesh", Names(kFleshNames, 16))) {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::string key = std::string("flesh.") + kFleshNames[i];
            const json& v = root["flesh"][kFleshNames[i]];
            if (!r.Object(v, key, {"upper", "lower", "first", "second", "transparent"},
                          {"leftOut", "drawnOnly"}))
                continue;
            FleshWound& w = f[i];
            const SheetSize sheet = SheetOf(FleshKind(i));
            w.upper = r.Number(v["upper"], key + ".upper");
            w.lower = r.Number(v["lower"], key + ".lower");
            w.first = r.Band(v["first"], key + ".first", sheet);
            w.second = r.Band(v["second"], key + ".second", sheet);
            w.transparent = r.Columns(v["transparent"], key + ".transparent", sheet);
            if (v.contains("leftOut")) w.leftOut = r.Cells(v["leftOut"], key + ".leftOut", sheet);
            if (v.contains("drawnOnly"))
                w.drawnOnly = r.Cells(v["drawnOnly"], key + ".drawnOnly", sheet);
            if (w.lower > w.upper) r.Error(key, "the lower limit is above the upper one");
        }
    }

    std::array<BlockWound, 8> b{};
    PixelBand everyHit;
    std::vector<std::string> bambooKeys = Names(kBambooNames, 8);
    bambooKeys.push_back("everyHit");
    if (r.Object(root["bamboo"], "bamboo", bambooKeys)) {
        const SheetSize sheet = SheetOf(SheetKind::Bamboo);
        everyHit = r.Band(root["bamboo"]["everyHit"], "bamboo.everyHit", sheet);
        for (std::size_t i = 0; i < 8; ++i) {
            const std::string key = std::string("bamboo.") + kBambooNames[i];
            const json& v = root["bamboo"][kBambooNames[i]];
            if (!r.Object(v, key, {"upper", "lower", "first", "second"})) continue;
            b[i].upper = r.Number(v["upper"], key + ".upper");
            b[i].lower = r.Number(v["lower"], key + ".lower");
            b[i].first = r.Band(v["first"], key + ".first", sheet);
            b[i].second = r.Band(v["second"], key + ".second", sheet);
            if (b[i].lower > b[i].upper) r.Error(key, "the lower limit is above the upper one");
        }
    }

    std::array<float, 8> bones{};
    if (r.Object(root["bone"], "bone", Names(kBoneNames, 8)))
        for (std::size_t i = 0; i < 8; ++i)
            bones[i] = r.Number(root["bone"][kBoneNames[i]], std::string("bone.") + kBoneNames[i]);

    std::array<StumpBands, 3> s{};
    if (r.Object(root["stumps"], "stumps", Names(kStumpNames, 3))) {
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string key = std::string("stumps.") + kStumpNames[i];
            const json& v = root["stumps"][kStumpNames[i]];
            if (!r.Object(v, key, {"damaged", "broken", "edges"})) continue;
            const SheetSize sheet = SheetOf(kStumpKinds[i]);
            s[i].damaged = r.Band(v["damaged"], key + ".damaged", sheet);
            s[i].broken = r.Band(v["broken"], key + ".broken", sheet);
            s[i].edges = r.Columns(v["edges"], key + ".edges", sheet);
        }
    }

    if (!r.ok()) return false;
    flesh = f;
    bamboo = b;
    bambooEveryHit = everyHit;
    bone = bones;
    stumps = s;
    return true;
}

bool PaintingTables::ParseMarks(const std::string& file, const std::string& text) {
    Reader r(file);
    json root = r.Parse(text);
    if (root.is_discarded() || !r.Object(root, "", Names(kMarkNames, 6))) return false;
    std::array<MarkPattern, 6> out{};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string key = kMarkNames[i];
        const json& v = root[key];
        if (!r.Object(v, key, {"left", "top", "rows"})) continue;
        const SheetSize sheet = MarkSheet();
        int left = r.Int(v["left"], key + ".left", 0, sheet.width - 1);
        int top = r.Int(v["top"], key + ".top", 0, sheet.height - 1);
        const json& rows = v["rows"];
        if (!rows.is_array() || rows.empty()) {
            r.Error(key + ".rows", "expected a list of picture rows");
            continue;
        }
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::string rowKey = key + ".rows[" + std::to_string(k) + "]";
            if (!rows[k].is_string()) {
                r.Error(rowKey, "expected a row of 1, 2, 3, T and '.'");
                continue;
            }
            lines.push_back(rows[k].get<std::string>());
            if (lines.back().find_first_not_of("123T.") != std::string::npos)
                r.Error(rowKey, "expected only 1, 2, 3, T and '.'");
        }
        for (std::size_t k = 1; k < lines.size(); ++k)
            if (lines[k].size() != lines[0].size()) {
                r.Error(key + ".rows", "rows differ in length (row " + std::to_string(k) + " has " +
                                           std::to_string(lines[k].size()) + ", row 0 has " +
                                           std::to_string(lines[0].size()) + ")");
                break;
            }
        if (!r.ok()) continue;
        // The whole picture lies on the sheet: its top-left corner is (left, top).
        if (static_cast<long long>(left) + static_cast<long long>(lines.front().size()) >
                sheet.width ||
            top - static_cast<long long>(lines.size()) + 1 < 0) {
            r.Error(key, "the picture (" + std::to_string(lines.front().size()) + "x" +
                             std::to_string(lines.size()) + " from left " + std::to_string(left) +
                             ", top " + std::to_string(top) + ") runs off the " +
                             std::to_string(sheet.width) + "x" + std::to_string(sheet.height) +
                             " sheet");
            continue;
        }
        // Cells in writing order: columns from the left, each from the bottom row up.
        const int height = static_cast<int>(lines.size());
        for (std::size_t c = 0; c < lines.front().size(); ++c)
            for (int k = height - 1; k >= 0; --k) {
                char ch = lines[static_cast<std::size_t>(k)][c];
                if (ch == '.') continue;
                using S = MarkPattern::Shade;
                S shade = ch == '1'   ? S::Red1
                          : ch == '2' ? S::Red2
                          : ch == '3' ? S::Red3
                                      : S::Clear;
                out[i].cells.push_back({left + static_cast<int>(c), top - k, shade});
            }
    }
    if (!r.ok()) return false;
    marks = out;
    return true;
}

}  // namespace rf
