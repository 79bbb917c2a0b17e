#pragma once
// The pictures and sounds of the magic weapons, drawn and synthesised in code: the floating
// magic book (its ribbon in the side's colour), the rainbow on its cloud (the cloud's band in
// the side's colour), the thrown pumpkin, the beam's colours by side and its zap, and the
// pictures of the head-gadget items lying on the field (their drawer icons).

#include <memory>

#include "engine/math/Color.h"

namespace rf {

class AudioClip;
class Sprite;

class MagicArt {
  public:
    static constexpr float kPixelsPerUnit = 20.0f;

    static std::shared_ptr<Sprite> Book(bool left);
    static std::shared_ptr<Sprite> Rainbow(bool left);
    static std::shared_ptr<Sprite> PumpkinShot();

    // The beam: a hot core in the side's light colour.
    static Color BeamColor(bool left);
    static Color BeamEdge(bool left);

    static std::shared_ptr<AudioClip> ZapClip();
    static std::shared_ptr<AudioClip> StrikeClip();
    static std::shared_ptr<AudioClip> SpellClip();
};

}  // namespace rf
