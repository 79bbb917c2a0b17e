/*
 * Reads the endless mode's JSON into an EndlessTable and checks it on the way. Load fetches the
 * text and hands it to Parse, which checks the top-level keys, reads the single values and point
 * lists, then the ladder and last the waves, because a wave's point numbers are checked against
 * the length of pointRightX. One Reader goes through all these steps, carrying the file name for
 * the log and a failure flag. Load and Parse both fill a local table and move it out at the very
 * end, so a failed read leaves the caller's table untouched.
 */
#include "game/modes/endless/EndlessData.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/JsonWhole.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/DataAssets.h"

namespace rf {
namespace {

using nlohmann::json;

// The red templates that are people: fighters, pets and machines. Everything else a wave
// names is equipment lying at its point.
constexpr std::array<std::string_view, 12> kRedPeople{
    "Ragdoll_Do_R", "Android_Do_R", "Bambo_Do_R",   "Bone_Do_R", "hwacha_R", "trebuchet_R",
    "mcBallisa_R",  "panzer_R",     "terminator_R", "dragon_R",  "saber_R",  "kingkong_R"};

// Typed access to JSON values. A check that fails logs the key and returns false, and the flag
// behind ok() never goes back to true, so a caller may run several checks and test once
// afterwards.
class Reader {
  public:
    explicit Reader(const std::string& file) : file_(file) {}

    // Returns false in every case, so a caller can log and leave in a single return statement.
    bool Fail(const std::string& key, const std::string& message) {
        RF_LOG_ERROR(file_ << ": " << key << ": " << message);
        ok_ = false;
        return false;
    }
    bool ok() const { return ok_; }

    // The returned pointer points into `object`, so it is good only while the parsed document
    // lives unchanged. A missing field gives null and sets the flag; the caller must test one or
    // the other before dereferencing.
    const json* Field(const json& object, const std::string& name, const std::string& key) {
        auto it = object.find(name);
        if (it == object.end()) {
            Fail(key, "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Int(const json& v, const std::string& key, int low, int high, int& out) {
        if (!IsWholeIn(v, low, high))
            return Fail(key, "expected a whole number from " + std::to_string(low) + " to " +
                                 std::to_string(high));
        // The range was checked against two int bounds first, so narrowing from long long loses
        // nothing.
        out = static_cast<int>(v.get<long long>());
        return true;
    }

    bool Float(const json& v, const std::string& key, float& out) {
        // is_number must come first: get<double> throws on a string or an object.
        if (!v.is_number() || !std::isfinite(v.get<double>()) ||
            std::fabs(v.get<double>()) > 1000.0)
            return Fail(key, "expected a number of world units (at most 1000 either way)");
        out = v.get<float>();
        return true;
    }

    // `least` is a lower bound only; a longer list is kept whole. On a bad element `out` holds the
    // numbers before it, which does no harm as long as the caller drops the table on failure.
    bool Floats(const json& v, const std::string& key, std::size_t least, std::vector<float>& out) {
        if (!v.is_array() || v.size() < least)
            return Fail(key, "expected a list of at least " + std::to_string(least) + " numbers");
        out.clear();
        for (std::size_t i = 0; i < v.size(); ++i) {
            float x = 0.0f;
            if (!Float(v[i], key + "[" + std::to_string(i) + "]", x)) return false;
            out.push_back(x);
        }
        return true;
    }

    // An Equids field name, ending in the side's suffix.
    bool Template(const json& v, const std::string& key, bool left, EquidsField& field,
                  std::string& name) {
        if (!v.is_string()) return Fail(key, "expected an item template field name");
        name = v.get<std::string>();
        for (const auto& f : Equids::Fields()) {
            if (name != f.name) continue;
            // The length test keeps size() - 2 from wrapping round on a name shorter than two
            // characters. Whatever doesn't end in _L counts as red, so "pike_R" is refused in the
            // ladder and "Bow_L" in a wave.
            const bool isLeft = name.size() >= 2 && name.compare(name.size() - 2, 2, "_L") == 0;
            if (isLeft != left)
                return Fail(
                    key, "'" + name + "' is not a " + (left ? "green" : "red") + " side template");
            // This stores a pointer to a member, not a template, so parsing needs no Equids
            // record; the spawning code applies it to one later.
            field = f.member;
            return true;
        }
        return Fail(key, "'" + name + "' is not an item template field");
    }

  private:
    std::string file_;
    bool ok_ = true;
};

// Appends its steps to `out`, which must therefore arrive empty. It stops at the first faulty
// step, and the steps read before it stay in the list.
bool ReadLadder(Reader& r, const json& v, std::vector<EndlessLadderStep>& out) {
    if (!v.is_array() || v.size() != EndlessTable::kLadderSteps)
        return r.Fail("ladder", "expected a list of " + std::to_string(EndlessTable::kLadderSteps) +
                                    " steps");
    static const std::map<std::string, EndlessLadderSpawn::Role> roles{
        {"guard", EndlessLadderSpawn::Role::Guard},
        {"machine", EndlessLadderSpawn::Role::Machine},
        {"item", EndlessLadderSpawn::Role::Item}};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string key = "ladder[" + std::to_string(i) + "]";
        EndlessLadderStep step;
        if (!v[i].is_object()) return r.Fail(key, "expected an object with price and spawns");
        // Both fields are looked up before either is tested, so a step lacking both gets both
        // logged.
        const json* price = r.Field(v[i], "price", key + ".price");
        const json* spawns = r.Field(v[i], "spawns", key + ".spawns");
        if (!price || !spawns) return false;
        if (!r.Int(*price, key + ".price", 0, std::numeric_limits<int>::max(), step.price))
            return false;
        if (!spawns->is_array() || spawns->empty())
            return r.Fail(key + ".spawns", "expected a list of [template, role] pairs");
        for (std::size_t k = 0; k < spawns->size(); ++k) {
            const std::string at = key + ".spawns[" + std::to_string(k) + "]";
            const json& pair = (*spawns)[k];
            // The order of these tests matters: the size is known before pair[1] is read, and its
            // type before it is taken as a string. The count() test also guarantees that roles.at
            // below can't throw.
            if (!pair.is_array() || pair.size() != 2 || !pair[1].is_string() ||
                !roles.count(pair[1].get<std::string>()))
                return r.Fail(at, "expected [template, \"guard\" | \"machine\" | \"item\"]");
            EndlessLadderSpawn spawn;
            spawn.role = roles.at(pair[1].get<std::string>());
            if (!r.Template(pair[0], at, true, spawn.field, spawn.name)) return false;
            step.spawns.push_back(spawn);
        }
        out.push_back(std::move(step));
    }
    return true;
}

// `number` is the 1-based wave number, while the key in error messages uses the 0-based list
// index: wave 3 is reported as waves[2].
bool ReadWave(Reader& r, const json& v, int number, int pointCount, EndlessWave& out) {
    const std::string key = "waves[" + std::to_string(number - 1) + "]";
    if (!v.is_object()) return r.Fail(key, "expected an object");
    const json* n = r.Field(v, "wave", key + ".wave");
    const json* equipment = r.Field(v, "equipment", key + ".equipment");
    const json* people = r.Field(v, "people", key + ".people");
    const json* points = r.Field(v, "points", key + ".points");
    if (!n || !equipment || !people || !points) return false;
    int wave = 0;
    // With the low and high bound both equal to `number`, the third row must say wave 3, so a row
    // that was moved or left out is caught.
    if (!r.Int(*n, key + ".wave", number, number, wave)) return false;
    if (!r.Int(*equipment, key + ".equipment", 0, 1000, out.equipment)) return false;
    if (!r.Int(*people, key + ".people", 0, 1000, out.people)) return false;
    if (!points->is_array() || points->empty())
        return r.Fail(key + ".points", "expected a list of [point, template, ...] rows");
    int equipmentSeen = 0, peopleSeen = 0;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const std::string at = key + ".points[" + std::to_string(i) + "]";
        const json& row = (*points)[i];
        if (!row.is_array() || row.size() < 2)
            return r.Fail(at, "expected [point or [from, to], template, ...]");
        int from = 0, to = 0;
        if (row[0].is_array()) {
            if (row[0].size() != 2) return r.Fail(at + "[0]", "expected [from, to]");
            // With 16 points the highest index is 15. The lower bound of the second number is the
            // first one, so [5, 4] is refused and [4, 4] means a single point.
            if (!r.Int(row[0][0], at + "[0][0]", 0, pointCount - 1, from) ||
                !r.Int(row[0][1], at + "[0][1]", from, pointCount - 1, to))
                return false;
        } else {
            if (!r.Int(row[0], at + "[0]", 0, pointCount - 1, from)) return false;
            to = from;
        }
        // A range is written out point by point: [[4, 5], "pike_R", "woon_R"] becomes pike and
        // woon at 4, then pike and woon at 5, which is four entries.
        for (int p = from; p <= to; ++p) {
            for (std::size_t k = 1; k < row.size(); ++k) {
                EndlessWaveEntry entry;
                entry.point = p;
                if (!r.Template(row[k], at + "[" + std::to_string(k) + "]", false, entry.field,
                                entry.name))
                    return false;
                entry.person = EndlessData::IsRedPerson(entry.name);
                (entry.person ? peopleSeen : equipmentSeen) += 1;
                out.entries.push_back(std::move(entry));
            }
        }
    }
    if (equipmentSeen != out.equipment || peopleSeen != out.people)
        return r.Fail(key, "lists " + std::to_string(equipmentSeen) + " equipment and " +
                               std::to_string(peopleSeen) + " people, but says " +
                               std::to_string(out.equipment) + " and " +
                               std::to_string(out.people));
    return true;
}

}  // namespace

EndlessData& EndlessData::Current() {
    return World::Current().System<EndlessData>();
}

// An exact match against kRedPeople. A new red fighter, pet or machine has to be added to that
// list; otherwise it counts as equipment here, and EndlessManager spawns it in the equipment pass
// without registering it on the red side.
bool EndlessData::IsRedPerson(const std::string& field) {
    for (std::string_view person : kRedPeople)
        if (field == person) return true;
    return false;
}

bool EndlessData::Load(const std::string& path) {
    std::string source;
    if (!DataAssets::ReadFile(path, source)) return false;
    EndlessTable fresh;
    if (!Parse(path, source, fresh)) return false;
    // Reached only after a full parse, so a failed reload keeps both the earlier table and the
    // loaded state.
    table = std::move(fresh);
    loaded_ = true;
    return true;
}

bool EndlessData::Parse(const std::string& file, const std::string& text, EndlessTable& out) {
    json root;
    if (!DataAssets::ParseJson(file, text, root)) return false;
    Reader r(file);
    if (!root.is_object()) return r.Fail("(file)", "expected an object");
    // "comment" is accepted but never read, which leaves room for a note in the JSON.
    static const std::array<const char*, 10> kKeys{
        "towerHealth",      "towerX",      "spawnHeight", "pointLeftX", "pointBossX",
        "pointLeftRewardX", "pointRightX", "ladder",      "waves",      "comment"};
    for (const auto& item : root.items()) {
        bool known = false;
        for (const char* k : kKeys)
            known = known || item.key() == k;
        // No return here: every unknown key gets logged before the load is given up below.
        if (!known) r.Fail(item.key(), "unknown field");
    }
    if (!r.ok()) return false;

    EndlessTable fresh;
    const json* health = r.Field(root, "towerHealth", "towerHealth");
    const json* towerX = r.Field(root, "towerX", "towerX");
    const json* height = r.Field(root, "spawnHeight", "spawnHeight");
    const json* left = r.Field(root, "pointLeftX", "pointLeftX");
    const json* boss = r.Field(root, "pointBossX", "pointBossX");
    const json* posts = r.Field(root, "pointLeftRewardX", "pointLeftRewardX");
    const json* right = r.Field(root, "pointRightX", "pointRightX");
    const json* ladder = r.Field(root, "ladder", "ladder");
    const json* waves = r.Field(root, "waves", "waves");
    // Any of the pointers above may be null until this test; all the dereferences below rely on
    // it.
    if (!r.ok()) return false;
    // The || chain stops at the first failure, so one bad value is logged per load from here on.
    // The two minimum lengths give each ladder step its own post and the waves at least 16 points.
    if (!r.Int(*health, "towerHealth", 1, std::numeric_limits<int>::max(), fresh.towerHealth) ||
        !r.Float(*towerX, "towerX", fresh.towerX) ||
        !r.Float(*height, "spawnHeight", fresh.spawnHeight) ||
        !r.Floats(*left, "pointLeftX", 1, fresh.pointLeftX) ||
        !r.Float(*boss, "pointBossX", fresh.pointBossX) ||
        !r.Floats(*posts, "pointLeftRewardX", EndlessTable::kLadderSteps, fresh.pointLeftRewardX) ||
        !r.Floats(*right, "pointRightX", EndlessTable::kMinRedPoints, fresh.pointRightX) ||
        !ReadLadder(r, *ladder, fresh.ladder))
        return false;
    if (!waves->is_array() || waves->size() != EndlessTable::kWaveCount)
        return r.Fail("waves",
                      "expected a list of " + std::to_string(EndlessTable::kWaveCount) + " waves");
    for (int i = 0; i < EndlessTable::kWaveCount; ++i) {
        EndlessWave wave;
        // pointRightX is already filled here, and its size becomes the upper limit for the wave's
        // point numbers.
        if (!ReadWave(r, (*waves)[i], i + 1, static_cast<int>(fresh.pointRightX.size()), wave))
            return false;
        fresh.waves.push_back(std::move(wave));
    }
    out = std::move(fresh);
    return true;
}

}  // namespace rf
