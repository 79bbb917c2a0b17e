/*
 * Compares the tables of item kinds, the item catalogue and the loaded data assets with the
 * registered templates, and gathers what does not fit into one report. Run checks the code's own
 * tables first and the data files second. Findings go two ways: contradictions become error lines,
 * while names whose template is simply not registered yet are counted per subsystem as pending.
 * Report logs both, but only errors make it return false. Checks add to the report and carry on,
 * so a single run shows every fault they find.
 */
#include "game/sandbox/CatalogCheck.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/content/EquipmentBuilder.h"
#include "game/core/DataAssets.h"
#include "game/fighter/WornPieces.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {
namespace {

// Null and "" both count as missing, so a table row may leave a name out either way.
bool Empty(const char* s) {
    return !s || !*s;
}

// Labels a row for the error lines, such as "ranged kind 3 (no name)". The number is the enum
// value, which still identifies the row when its name is missing.
template <class Row>
std::string Who(const char* family, const Row& row) {
    return std::string(family) + " kind " + std::to_string(static_cast<int>(row.type)) + " (" +
           (Empty(row.name) ? "no name" : row.name) + ")";
}

// What every row has: its name and, when it names one, its catalogue row.
template <class Row>
const ItemRow* Common(const char* family, const Row& row, CatalogReport& out) {
    if (Empty(row.name)) out.errors.push_back(Who(family, row) + ": empty name");
    // A kind that names no catalogue row is legitimate, so this returns null without an error. An
    // unknown name also returns null but is reported; in both cases the callers' field item checks
    // are then skipped.
    if (Empty(row.item)) return nullptr;
    const ItemRow* item = FindItemRow(row.item);
    if (!item)
        out.errors.push_back(Who(family, row) + ": no catalogue row named '" + row.item + "'");
    return item;
}

void Damage(const std::string& who, DamageRange d, CatalogReport& out) {
    // Equal bounds are refused too: 5..5 is reported, 5..6 passes. A range that is not given is
    // left to the caller, since only some kinds must have one.
    if (d.given() && d.min >= d.max)
        out.errors.push_back(who + ": damage range " + std::to_string(d.min) + ".." +
                             std::to_string(d.max) + " has its minimum not below its maximum");
}

// A kind with field items: true when either side's template is registered, after checking that
// both are.
bool FieldItems(const std::string& who, const ItemRow* item, const TemplateRegistry& templates,
                CatalogReport& out) {
    if (!item) return false;
    const bool left = templates.Has(item->leftName), right = templates.Has(item->rightName);
    // The message names the absent side: with only the left template registered, it prints the
    // right one's name.
    if (left != right)
        out.errors.push_back(who + ": field item registered for one side only (" +
                             (left ? item->rightName : item->leftName) + " is missing)");
    // One side is enough to count as built, so the caller's checks of the kind's values still run
    // beside the error above.
    return left || right;
}

// Visits the values 0 to Count - 1, so the enum must run without gaps and end in Count. The
// unnamed argument serves only to deduce E; the type of row that Kind returns for it then selects
// the matching Row overload.
template <class Row, class E>
void Family(E, const TemplateRegistry& templates, CatalogReport& out) {
    for (int k = 0; k < static_cast<int>(E::Count); ++k)
        CatalogCheck::Row(Kind(static_cast<E>(k)), templates, out);
}

// The subsystem whose templates a catalogue row's names wait for.
const char* Subsystem(const ItemRow* row) {
    // A field without a catalogue row is still counted, under "other".
    if (!row) return "other";
    switch (row->kind) {
        case ItemKind::Fighter:
            return "fighters";
        case ItemKind::Gun:
            return "ranged";
        case ItemKind::Stab:
            return "melee";
        case ItemKind::Armor:
            return "armour";
        case ItemKind::Shield:
            return "shields";
        case ItemKind::Xmen:
            return "head gadgets";
        case ItemKind::Bomb:
            return "bombs";
        case ItemKind::Mount:
        case ItemKind::Actor:
        case ItemKind::Hazard:
            // These three item kinds do not settle the subsystem, so the row's group decides
            // below. A Mount in the Pet group counts under "pets", and one in neither the Pet nor
            // the Machine group under "hazards".
            break;
    }
    if (row->group == ItemGroup::Pet) return "pets";
    if (row->group == ItemGroup::Machine) return "machines";
    return "hazards";
}

// Finds the row that has the field as its left or right template name; the first match wins, and
// null means that no row uses it.
const ItemRow* RowOfField(const char* field) {
    for (const ItemRow& row : ItemRows())
        if (std::strcmp(row.leftName, field) == 0 || std::strcmp(row.rightName, field) == 0)
            return &row;
    return nullptr;
}

}  // namespace

std::string CatalogReport::PendingLine() const {
    std::string line;
    // The separator goes in front of every entry but the first, so two entries read like "pets 2,
    // ranged 1" and an empty map gives an empty line.
    for (const auto& [subsystem, count] : pending)
        line += (line.empty() ? "" : ", ") + subsystem + " " + std::to_string(count);
    return line;
}

void CatalogCheck::Row(const RangedKind& row, const TemplateRegistry& templates,
                       CatalogReport& out) {
    const std::string who = Who("ranged", row);
    const ItemRow* item = Common("ranged", row, out);
    Damage(who, row.damage, out);
    // Kinds that fire nothing of their own (the book, the prism) need no timer.
    if (FieldItems(who, item, templates, out) && row.fire != GunFire::None && !(row.fireTime > 0))
        out.errors.push_back(who + ": field item without a fire time");
}

void CatalogCheck::Row(const StabbingKind& row, const TemplateRegistry& templates,
                       CatalogReport& out) {
    const std::string who = Who("melee", row);
    const ItemRow* item = Common("melee", row, out);
    Damage(who, row.damage, out);
    // FieldItems stands first in the condition because it also reports a one-sided registration;
    // behind the damage test it would be skipped for rows that have a range.
    if (FieldItems(who, item, templates, out) && !row.damage.given())
        out.errors.push_back(who + ": field item without a damage range");
}

void CatalogCheck::Row(const ShieldKind& row, const TemplateRegistry& templates,
                       CatalogReport& out) {
    const std::string who = Who("shield", row);
    const ItemRow* item = Common("shield", row, out);
    // The worn copy is required of every shield kind, with or without a field item.
    if (Empty(row.worn)) out.errors.push_back(who + ": no worn copy named");
    if (FieldItems(who, item, templates, out) && row.health <= 0)
        out.errors.push_back(who + ": field item without a health");
}

// For armour, as for gadgets, bombs and pets below, only the name and the catalogue link are
// checked, so the templates are not consulted and the row found is not needed.
void CatalogCheck::Row(const ArmorKind& row, const TemplateRegistry&, CatalogReport& out) {
    Common("armour", row, out);
}
void CatalogCheck::Row(const GadgetKind& row, const TemplateRegistry&, CatalogReport& out) {
    Common("head gadget", row, out);
}
void CatalogCheck::Row(const BombKind& row, const TemplateRegistry&, CatalogReport& out) {
    Common("bomb", row, out);
}
void CatalogCheck::Row(const PetKind& row, const TemplateRegistry&, CatalogReport& out) {
    Common("pet", row, out);
}
void CatalogCheck::Row(const MachineKind& row, const TemplateRegistry& templates,
                       CatalogReport& out) {
    const std::string who = Who("machine", row);
    const ItemRow* item = Common("machine", row, out);
    // Kept in a variable because two checks depend on it. A machine with no template on either
    // side is not yet built, and its health and shot are left alone.
    const bool built = FieldItems(who, item, templates, out);
    if (built && !(row.health > 0)) out.errors.push_back(who + ": machine without a health");
    // The table holds the shot's base name, and both sides' templates must exist: a shot "Bolt"
    // needs "Bolt_L" and "Bolt_R". Each missing side gives its own error.
    if (built && !Empty(row.shot))
        for (const char* side : {"_L", "_R"})
            if (!templates.Has(std::string(row.shot) + side))
                out.errors.push_back(who + ": its shot " + row.shot + side + " is not registered");
}

// A new family of kinds needs its own line here, a Kind overload for its enum and a Row overload;
// nothing finds it by itself.
void CatalogCheck::Rows(const TemplateRegistry& templates, CatalogReport& out) {
    Family<RangedKind>(RangedType{}, templates, out);
    Family<StabbingKind>(StabbingType{}, templates, out);
    Family<ShieldKind>(ShieldType{}, templates, out);
    Family<ArmorKind>(ArmorType{}, templates, out);
    Family<GadgetKind>(XMenType{}, templates, out);
    Family<BombKind>(BombType{}, templates, out);
    Family<PetKind>(PetType{}, templates, out);
    Family<MachineKind>(MachineType{}, templates, out);
    // The worn pieces of the head gadgets and bombs stand by kind as well.
    auto pieces = [&out](const char* family, std::size_t rows, std::size_t kinds) {
        // Only the sizes are compared: 12 kinds with 11 rows is reported, but two rows in swapped
        // places are not noticed.
        if (rows != kinds)
            out.errors.push_back(std::string(family) + ": " + std::to_string(kinds) +
                                 " kinds but " + std::to_string(rows) + " rows of worn pieces");
    };
    pieces("head gadget", WornPieces::Gadgets().size(), static_cast<std::size_t>(XMenType::Count));
    pieces("bomb", WornPieces::Bombs().size(), static_cast<std::size_t>(BombType::Count));
    for (const ItemRow& row : ItemRows()) {
        const std::string who = std::string("catalogue row ") + std::to_string(row.index) + " (" +
                                (Empty(row.method) ? "no name" : row.method) + ")";
        // One error covers the three names, however many of them are empty.
        if (Empty(row.method) || Empty(row.flagName) || Empty(row.buttonName))
            out.errors.push_back(who + ": empty method, flag or button name");
        if (Empty(row.leftName) || Empty(row.rightName))
            out.errors.push_back(who + ": empty template name");
    }
}

// Looks for template pointers that stayed null after loading. For equipment and worn pieces, a
// null is an error only if the expected template is registered; otherwise it counts as pending.
void CatalogCheck::Data(const DataAssets& data, const TemplateRegistry& templates,
                        CatalogReport& out) {
    // Shipped content names the templates after their fields, so a kind whose template is
    // registered under its field's name but whose field stays empty has a bad name in the file.
    for (const auto& field : Equids::Fields()) {
        if (data.dataEquids.data.*field.member) continue;
        // The row may be null here, which both the message below and Subsystem allow for.
        const ItemRow* row = RowOfField(field.name);
        if (templates.Has(field.name)) {
            out.errors.push_back(std::string("equids.json ") + field.name + " (" +
                                 (row ? row->method : "no catalogue row") +
                                 "): names no registered template, though '" + field.name +
                                 "' is registered");
        } else {
            ++out.pending[Subsystem(row)];
        }
    }
    for (const auto& field : Armor::Fields()) {
        if (data.dataArmor.data.*field.member) continue;
        // Worn pieces are registered under a name derived from the field's name, so the lookup
        // uses that name and not the field's own.
        const std::string own = EquipmentBuilder::TemplateName(field.name);
        if (templates.Has(own)) {
            out.errors.push_back(std::string("armor.json ") + field.name +
                                 ": names no registered template, though '" + own +
                                 "' is registered");
        } else {
            ++out.pending["worn pieces"];
        }
    }
    // Every map and level template is built: a name that finds none is a fault of the file.
    for (const auto& field : Maps::Fields())
        if (!(data.dataMap.data.*field.member))
            out.errors.push_back(std::string("maps.json ") + field.name +
                                 ": names no registered template");
    for (std::size_t i = 0; i < data.dataLevel.entitys.size(); ++i)
        if (!data.dataLevel.entitys[i])
            out.errors.push_back("levels.json entitys[" + std::to_string(i) +
                                 "]: names no registered template");
    // The four looks share one list of fields, and an empty one is counted without being an error.
    // The same field empty in all four adds 4.
    for (const Data_Magic* look :
         {&data.dataRagdoll, &data.dataAndroid, &data.dataBone, &data.dataBambo})
        for (const auto& field : Magic::Fields())
            if (!(look->data.*field.member)) ++out.pending["fighter looks"];
}

// Starts from an empty report on each call, so results of earlier runs do not pile up.
CatalogReport CatalogCheck::Run(const DataAssets& data, const TemplateRegistry& templates) {
    CatalogReport report;
    Rows(templates, report);
    Data(data, templates, report);
    return report;
}

// Writes one log line per error, prefixed with `where`, and a single warning for everything
// pending. Pending names alone still give true, so a build with unfinished subsystems passes.
bool CatalogCheck::Report(const CatalogReport& report, const std::string& where) {
    for (const std::string& e : report.errors)
        RF_LOG_ERROR(where << ": " << e);
    if (!report.pending.empty())
        RF_LOG_WARN(where << ": names in the data assets whose subsystem is not built yet stay "
                             "empty ("
                          << report.PendingLine() << ")");
    return report.errors.empty();
}

}  // namespace rf
