#pragma once
// The pictures of the pets and mounts, painted in code as pieces that move on their own (legs,
// wings, heads, tails, wheels) so their animations can step, beat and turn them. Every look
// faces +x, in pixels of 0.1 world units around the body's centre; side colours are trim that
// SideTrim tints.

#include <vector>

#include "engine/math/Vector2.h"
#include "game/content/PiecePainter.h"

namespace rf {

// How an animation moves a piece.
enum class PieceMotion { None, Leg, Wing, Head, Tail, Wheel, Body };

struct PetPiece {
    const char* name;
    PieceLook look;
    Vector2 at;  // where its pivot sits, pixels from the body's centre
    int order;   // sorting order in front of the others' (higher is nearer)
    PieceMotion motion;
    float phase;  // 0..1 of the step cycle (legs: diagonal pairs move together)
};

struct PetLook {
    std::vector<PetPiece> pieces;
    Vector2 half;   // half the size of the body's box, pixels
    float feet;     // how far below the centre the feet stand, pixels
    Vector2 mouth;  // where a bite, a sting or a shot leaves, pixels from the centre
    Vector2 seat;   // where a rider sits (mounts)
};

// The looks, one per picture kind; the toilet rows share a kind with different pictures.
enum class PetArtKind {
    Dragon,
    Horse,
    Camel,
    Wolf,
    Elephants,
    Saber,
    Eagle,
    KingKong,
    Ducati,
    Tiger,
    Car,
    Reindeer,
    Kamikaze,
    Fish,
    Bee,
    Toilet,
    ToiletAndroid,
    Toilet3,
    BonCau,
    BonCauAndroid,
    ThungRac,
    ThungRacAndroid,
};

class PetArt {
  public:
    static const PetLook& Look(PetArtKind kind);
};

}  // namespace rf
