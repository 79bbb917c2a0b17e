#pragma once
// The painting tables: the wound limits and pixel bands of every body part and body kind, the
// lower-leg stump bands, and the fixed dead-body mark pictures. They are authored in
// assets/painting/ as JSON and loaded once per world:
//
//   wounds.json  {"flesh":  {"Head_Ragdoll": {"upper": 260, "lower": 130,
//                                              "first": {"x": [5, 13], "y": [41, 54]},
//                                              "leftOut": [[11, 41], ...], "drawnOnly": [...],
//                                              "second": {"x": [0, 13], "y": [41, 54]},
//                                              "transparent": [0, 1, 2, 12, 13]}, ...},
//                 "bamboo": {"everyHit": {"x": [..], "y": [..]},
//                            "Head_BamBo": {"upper": 390, "lower": 195,
//                                           "first": {...}, "second": {...}}, ...},
//                 "bone":   {"Head_Bone": 130, ...},
//                 "stumps": {"Leg_Bambo": {"damaged": {...}, "broken": {...},
//                                          "edges": [48, 60]}, ...}}
//   marks.json   {"Body1_Dead": {"left": 4, "top": 39, "rows": ["..222222.", ...]}, ...}
//
// Bands are inclusive pixel ranges of the fighter sheet (x from the left, y from the bottom).
// In a mark picture the rows run from the top row down, the characters from the left column
// rightward: 1, 2, 3 for the three wound colours, T for transparent, '.' for a pixel not
// written.
//
// Every entry is required (but "leftOut" and "drawnOnly") and no other key is allowed; a missing
// or malformed file or entry is an error naming the file and the key, and Load returns false
// (the program then stops). So is any band, cell, column or mark picture that does not lie
// wholly on the sheet of its kind (`sheets`; the torso marks on the ragdoll's and the
// android's), and a number outside the range of its type. The tables of a world that never loaded
// them explicitly (a test world) are read from the game's assets at their first use.

#include <array>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace rf {

// An inclusive rectangle of sheet pixels.
struct PixelBand {
    int xMin = 0, xMax = -1, yMin = 0, yMax = -1;
    bool Contains(int x, int y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    int Count() const { return (xMax - xMin + 1) * (yMax - yMin + 1); }
};

struct PixelCell {
    int x = 0, y = 0;
    bool operator==(const PixelCell&) const = default;
};

// A wound routine of the ragdoll and android kinds: two limits, a ragged first-stage band and a
// torn second-stage band.
struct FleshWound {
    float upper = 0.0f;  // first stage when lower < health <= upper
    float lower = 0.0f;  // second stage when health <= lower
    PixelBand first;
    std::vector<PixelCell> leftOut;    // first stage: no draw, no write
    std::vector<PixelCell> drawnOnly;  // first stage: the colour is drawn, nothing more
    PixelBand second;
    std::vector<int> transparent;  // columns of the second stage cleared outright
};

// A wound routine of the bamboo kind: two limits and two plain blocks of the third colour.
struct BlockWound {
    float upper = 0.0f;
    float lower = 0.0f;
    PixelBand first;
    PixelBand second;
};

// The band of a lower-leg stump painter: ragged when damaged, torn when broken off.
struct StumpBands {
    PixelBand damaged;
    PixelBand broken;
    std::vector<int> edges;  // columns of the broken stage cleared outright
};

// One fixed mark: each cell and its colour source.
struct MarkPattern {
    enum class Shade { Red1, Red2, Red3, Clear };
    struct Cell {
        int x = 0, y = 0;
        Shade shade = Shade::Red1;
    };
    // In writing order: column by column from the left, each from the bottom row up.
    std::vector<Cell> cells;
};

// The routines in the order of the tables; the names are the JSON keys.
enum class FleshWoundId {
    Head_Ragdoll,
    Body1_Ragdoll,
    Body2_Ragdoll,
    Body3_Ragdoll,
    UpHand_Ragdoll,
    LowerHand_Ragdoll,
    UpLeg_Ragdoll,
    LowLeg_Ragdoll,
    Head_Anroid,
    Body1_Anroid,
    Body2_Anroid,
    Body3_Anroid,
    UpHand_Android,
    LowHand_Androi,
    UpLeg_Android,
    LowLeg_Android,
};
enum class BlockWoundId {
    Head_BamBo,
    Body1_Bambo,
    Body2_Bambo,
    Body3_Bambo,
    UpHand_Bambo,
    LowHand_Bambo,
    UpLeg_Bambo,
    LowLeg_Bambo,
};
enum class BoneWoundId {
    Head_Bone,
    Body1_Bone,
    Body2_Bone,
    Body3_Bone,
    UpHand_Bone,
    LowerHand_Bone,
    UpLeg_Bone,
    LowLeg_Bone,
};
enum class StumpId { Leg_Bambo, Leg_Android, LowLeg_Ragdoll };
enum class MarkId { Body1_Dead, Body1_Dead1, Body2_Dead, Body2_Dead1, Body3_Dead, Body3_Dead1 };

// The fighter kinds whose sheets the tables paint on.
enum class SheetKind { Ragdoll, Android, Bamboo };

// The size of a fighter sheet in pixels.
struct SheetSize {
    int width = 64;
    int height = 64;
};

class PaintingTables : public EngineSystem {
  public:
    // The sheet of each painted kind (as the fighter art draws them), by SheetKind; what the
    // tables are checked against.
    static constexpr std::array<SheetSize, 3> sheets{};

    std::array<FleshWound, 16> flesh{};
    std::array<BlockWound, 8> bamboo{};
    PixelBand bambooEveryHit;  // the bamboo head's block painted on every hit
    std::array<float, 8> bone{};
    std::array<StumpBands, 3> stumps{};
    std::array<MarkPattern, 6> marks{};

    const FleshWound& operator[](FleshWoundId id) const { return flesh[Index(id)]; }
    const BlockWound& operator[](BlockWoundId id) const { return bamboo[Index(id)]; }
    float operator[](BoneWoundId id) const { return bone[Index(id)]; }
    const StumpBands& operator[](StumpId id) const { return stumps[Index(id)]; }
    const MarkPattern& operator[](MarkId id) const { return marks[Index(id)]; }

    // The tables of the running world, read from the game's assets at the first use when
    // nothing loaded them before.
    static const PaintingTables& Current();
    // Where the game's painting tables live.
    static std::string DefaultDirectory();

    // Loads wounds.json and marks.json from `dir`. On an error every table keeps its previous
    // contents and false is returned.
    bool Load(const std::string& dir);
    bool loaded() const { return loaded_; }

    // One file's text; `file` names it in messages. The tables change only when it succeeds.
    bool ParseWounds(const std::string& file, const std::string& text);
    bool ParseMarks(const std::string& file, const std::string& text);

  private:
    template <class E>
    static std::size_t Index(E id) {
        return static_cast<std::size_t>(id);
    }
    bool loaded_ = false;
    bool tried_ = false;
};

}  // namespace rf
