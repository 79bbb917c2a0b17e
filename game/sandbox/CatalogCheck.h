#pragma once
// The start-up check of the kinds, the catalogue and the data assets' names.
//
// Errors, each naming the kind: a row with an empty name, a damage range whose minimum is not
// below its maximum, a row naming a catalogue row that does not exist; a kind whose field items
// are registered but lack what their builder reads (both sides, a melee damage range, a gun's
// fire time, a shield's health); a head gadget or bomb kind without its worn pieces; a catalogue
// row without its button name or template names; and a data-asset name that stays empty
// although its kind's template is registered (a misspelt or missing name in the file). An error
// fails the start.
//
// Names of the data assets whose kind has no template yet are no error: they are counted by the
// subsystem that will bring them, for one start-up warning.

#include <map>
#include <string>
#include <vector>

#include "game/core/Kinds.h"

namespace rf {

class DataAssets;
class TemplateRegistry;

struct CatalogReport {
    std::vector<std::string> errors;
    // Data names that found nothing, by subsystem ("ranged", "melee", "pets", ...).
    std::map<std::string, int> pending;

    // "ranged 27, melee 50, ...", in the subsystems' order of name.
    std::string PendingLine() const;
};

class CatalogCheck {
  public:
    // One row of a family.
    static void Row(const RangedKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const StabbingKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const ShieldKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const ArmorKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const GadgetKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const BombKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const PetKind& row, const TemplateRegistry& templates, CatalogReport& out);
    static void Row(const MachineKind& row, const TemplateRegistry& templates, CatalogReport& out);
    // Every row of every family and every catalogue row.
    static void Rows(const TemplateRegistry& templates, CatalogReport& out);
    // Every template name the loaded assets hold.
    static void Data(const DataAssets& data, const TemplateRegistry& templates, CatalogReport& out);
    static CatalogReport Run(const DataAssets& data, const TemplateRegistry& templates);

    // Logs the errors and the one pending line (`where` names the data folder); false when
    // there was an error.
    static bool Report(const CatalogReport& report, const std::string& where);
};

}  // namespace rf
