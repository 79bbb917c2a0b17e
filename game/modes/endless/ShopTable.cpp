/*
 * Reads the shop's rows from JSON and accepts them only as a complete, consistent set. Load reads
 * the file and passes the text to Parse, which walks the three lists in kShapes order and lets
 * ReadRow fill and check each row against the item catalogue, the Equids fields and the lock rows.
 * Faults in the rows are logged and collected instead of stopping at the first, so one run can
 * list several. Only a faultless set replaces the rows that Find and ForItem search.
 */
#include "game/modes/endless/ShopTable.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/DataAssets.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/sandbox/ItemLocks.h"

namespace rf {
namespace {

using nlohmann::json;

void Error(const std::string& file, const std::string& key, const std::string& message) {
    RF_LOG_ERROR(file << ": " << key << ": " << message);
}

// One entry drives both the reading and the checks: the list's name in the file, the shape its
// rows get, and the one field that belongs to rows of this shape alone.
struct ShapeInfo {
    const char* list;
    ShopShape shape;
    const char* key;  // the shape's own field
};
// The order here is the order of the finished table, whatever order the lists have in the file.
const ShapeInfo kShapes[] = {
    {"units", ShopShape::Unit, "place"},
    {"equipment", ShopShape::Equipment, "rule"},
    {"drops", ShopShape::Drop, "placement"},
};

const std::map<std::string, ShopPlace> kPlaces = {{"pointLeft", ShopPlace::PointLeft},
                                                  {"pointBoss", ShopPlace::PointBoss}};
const std::map<std::string, ShopRule> kRules = {{"melee", ShopRule::Melee},
                                                {"twoHanded", ShopRule::TwoHanded},
                                                {"oneHanded", ShopRule::OneHanded},
                                                {"head", ShopRule::Head},
                                                {"armour", ShopRule::Armour},
                                                {"shield", ShopRule::Shield},
                                                {"shieldOrPistol", ShopRule::ShieldOrPistol},
                                                {"mount", ShopRule::Mount},
                                                {"jetPack", ShopRule::JetPack},
                                                {"bomb", ShopRule::Bomb}};
const std::map<std::string, DropPlacement> kPlacements = {
    {"torso", DropPlacement::Torso},       {"left1to3", DropPlacement::Left1To3},
    {"leftHalf", DropPlacement::LeftHalf}, {"right1to3", DropPlacement::Right1To3},
    {"unitUp", DropPlacement::UnitUp},     {"unit", DropPlacement::Unit}};

// The value of `key` named in `names`; false with a message otherwise.
template <class Enum>
bool ReadName(const std::string& file, const std::string& where, const json& entry, const char* key,
              const std::map<std::string, Enum>& names, Enum& out) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        Error(file, where + "." + key, "missing");
        return false;
    }
    if (it->is_string()) {
        auto found = names.find(it->get<std::string>());
        if (found != names.end()) {
            out = found->second;
            return true;
        }
    }
    // A value of the wrong type and an unknown name share this message. The map keeps its names
    // sorted, so a bad place reads "expected one of pointBoss, pointLeft".
    std::string known;
    for (const auto& [name, value] : names)
        known += (known.empty() ? "" : ", ") + name;
    Error(file, where + "." + key, "expected one of " + known);
    return false;
}

bool ReadText(const std::string& file, const std::string& where, const json& entry, const char* key,
              std::string& out) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        Error(file, where + "." + key, "missing");
        return false;
    }
    // Empty text is refused as well, so ReadRow can take an empty row.button to mean that reading
    // it failed.
    if (!it->is_string() || it->get<std::string>().empty()) {
        Error(file, where + "." + key, "expected a name (text)");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// One row; `seenButtons` and `seenItems` catch a second row for a button or an item.
bool ReadRow(const std::string& file, const std::string& where, const json& entry,
             const ShapeInfo& shape, std::set<std::string>& seenButtons,
             std::set<const ItemRow*>& seenItems, ShopRow& row) {
    if (!entry.is_object()) {
        Error(
            file, where,
            "expected an object with button, template, lock, select and " + std::string(shape.key));
        return false;
    }
    bool ok = true;
    for (const auto& item : entry.items()) {
        const std::string& k = item.key();
        // A field of another shape counts as unknown too: "rule" in a row of the units list is
        // reported here.
        if (k != "button" && k != "template" && k != "lock" && k != "select" && k != shape.key) {
            Error(file, where + "." + k, "unknown field");
            ok = false;
        }
    }
    row.shape = shape.shape;
    // The reader stands left of && so that it runs even after an earlier fault; with ok first, the
    // short circuit would skip it and hide its message.
    ok = ReadText(file, where, entry, "button", row.button) && ok;
    if (!row.button.empty() && !seenButtons.insert(row.button).second) {
        Error(file, where + ".button", "\"" + row.button + "\" has a row already");
        ok = false;
    }
    switch (shape.shape) {
        case ShopShape::Unit:
            ok = ReadName(file, where, entry, shape.key, kPlaces, row.place) && ok;
            break;
        case ShopShape::Equipment:
            ok = ReadName(file, where, entry, shape.key, kRules, row.rule) && ok;
            break;
        case ShopShape::Drop:
            ok = ReadName(file, where, entry, shape.key, kPlacements, row.placement) && ok;
            break;
    }

    std::string select;
    if (ReadText(file, where, entry, "select", select)) {
        row.item = FindItemRow(select);
        // The row found must carry exactly this method name, so a looser match by FindItemRow
        // would not pass.
        if (!row.item || select != row.item->method) {
            Error(file, where + ".select", "\"" + select + "\" is no item method");
            // Cleared so that the template and lock checks below, which compare with the item, are
            // skipped instead of adding misleading messages.
            row.item = nullptr;
            ok = false;
        } else if (!seenItems.insert(row.item).second) {
            Error(file, where + ".select", "\"" + select + "\" is sold by another row already");
            ok = false;
        }
    } else {
        ok = false;
    }

    if (ReadText(file, where, entry, "template", row.templateName)) {
        // Turns the field's name into a pointer to the Equids member, through which PurchaseButton
        // fetches the template without a lookup by name.
        for (const auto& f : Equids::Fields())
            if (row.templateName == f.name) row.field = f.member;
        if (!row.field) {
            Error(file, where + ".template", "\"" + row.templateName + "\" is no Equids field");
            ok = false;
        } else if (row.item && row.templateName != row.item->leftName) {
            Error(file, where + ".template",
                  "\"" + row.templateName + "\" is not the green template of " + row.item->method +
                      " (" + row.item->leftName + ")");
            ok = false;
        }
    } else {
        ok = false;
    }

    auto lock = entry.find("lock");
    if (lock == entry.end()) {
        Error(file, where + ".lock", "missing (null for an item without a video lock)");
        ok = false;
    } else if (!lock->is_null() && !lock->is_string()) {
        Error(file, where + ".lock", "expected a lock flag name or null");
        ok = false;
    } else {
        const std::string name = lock->is_null() ? "" : lock->get<std::string>();
        // row.lock keeps its default of -1 when no name matches; together with a name that is not
        // empty this means an unknown flag.
        for (int i = 0; i < kLockCount; ++i)
            if (name == LockRows()[i].lockName) row.lock = i;
        if (!name.empty() && row.lock < 0) {
            Error(file, where + ".lock", "\"" + name + "\" is no video lock");
            ok = false;
        } else if (row.item && row.lock != row.item->lock) {
            // The file must repeat the catalogue's own lock: for an item whose lock is 2, a row
            // with null leaves row.lock at -1, and -1 against 2 is a fault.
            const std::string own =
                row.item->lock < 0 ? "none" : LockRows()[row.item->lock].lockName;
            Error(file, where + ".lock",
                  std::string("the lock of ") + row.item->method + " is " + own);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

ShopTable& ShopTable::Current() {
    return World::Current().System<ShopTable>();
}

const ShopRow* ShopTable::Find(const std::string& button) const {
    for (const ShopRow& row : rows)
        if (row.button == button) return &row;
    return nullptr;
}

const ShopRow* ShopTable::ForItem(const ItemRow& item) const {
    for (const ShopRow& row : rows)
        if (row.item == &item) return &row;
    return nullptr;
}

bool ShopTable::Load(const std::string& path) {
    std::string source;
    if (!DataAssets::ReadFile(path, source)) return false;
    // Parse writes to this table only on success, so a failed reload leaves the old rows and
    // loaded_ as they were.
    if (!Parse(path, source, *this)) return false;
    loaded_ = true;
    return true;
}

bool ShopTable::Parse(const std::string& file, const std::string& source, ShopTable& out) {
    json root;
    if (!DataAssets::ParseJson(file, source, root)) return false;
    if (!root.is_object()) {
        Error(file, "(file)", "expected an object with \"units\", \"equipment\" and \"drops\"");
        return false;
    }
    bool ok = true;
    for (const auto& item : root.items()) {
        bool known = false;
        for (const ShapeInfo& shape : kShapes)
            known = known || item.key() == shape.list;
        if (!known) {
            Error(file, item.key(), "unknown field");
            ok = false;
        }
    }
    std::vector<ShopRow> fresh;
    // Both sets span the three lists, so an item sold as equipment and again as a drop is caught.
    std::set<std::string> seenButtons;
    std::set<const ItemRow*> seenItems;
    for (const ShapeInfo& shape : kShapes) {
        auto list = root.find(shape.list);
        if (list == root.end() || !list->is_array()) {
            Error(file, shape.list, list == root.end() ? "missing" : "expected a list of rows");
            ok = false;
            continue;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            ShopRow row;
            const std::string where = std::string(shape.list) + "[" + std::to_string(i) + "]";
            ok = ReadRow(file, where, (*list)[i], shape, seenButtons, seenItems, row) && ok;
            fresh.push_back(std::move(row));
        }
    }
    // Counted only when nothing else failed. Since no item can appear twice by then, the right
    // count also means that kRowCount different items are sold.
    if (ok && static_cast<int>(fresh.size()) != kRowCount) {
        Error(file, "(file)",
              std::to_string(fresh.size()) + " rows; the shop has " + std::to_string(kRowCount));
        ok = false;
    }
    if (!ok) return false;
    // Replacing the vector ends the life of the old rows: pointers from Find or ForItem, such as
    // PurchaseButton::row, must not be kept across a later successful load.
    out.rows = std::move(fresh);
    return true;
}

}  // namespace rf
