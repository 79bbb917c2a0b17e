#pragma once
// The front end's pictures, painted in code in the house style (flat shapes, dark outline, a
// lighter upper band): the landscape behind the boot, home and loading screens, the poster
// fighters of the boot screen, the map pictures of the home screen, the spinner, the loading
// bar, the mode and settings symbols and the selection marks.
//
// Sizes are canvas units at the 1920x1080 reference, painted at UiArt::kScale pixels per unit.
// Every picture is kept for the run by what it is drawn from (PictureCache), so coming back
// home, or a later world, paints nothing again.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace rf {

class Sprite;

class FrontEndArt {
  public:
    // The full-screen landscape: a meadow at dusk with hills and a green and a red banner.
    static std::shared_ptr<Sprite> Backdrop();
    // A poster fighter of one side holding a sword, `height` canvas units tall, facing right
    // (or left, mirrored).
    static std::shared_ptr<Sprite> Fighter(bool green, bool facingRight, float height);
    // A picture of sandbox map `index` (its sky and the shape of its ground), rounded corners.
    static std::shared_ptr<Sprite> MapPicture(int index, Vector2 size);
    // The outline laid over every map picture, and the gold mark of the chosen map.
    static std::shared_ptr<Sprite> MapFrame(Vector2 size);
    static std::shared_ptr<Sprite> MapMark(Vector2 size);
    // A three-quarter ring that turns while something loads.
    static std::shared_ptr<Sprite> Spinner(float size, Color color);
    // The loading bar's track and its fill.
    static std::shared_ptr<Sprite> BarTrack(Vector2 size);
    static std::shared_ptr<Sprite> BarFill(Vector2 size);
    // A soft dark plate behind titles and content.
    static std::shared_ptr<Sprite> Plate(Vector2 size, float alpha);

    enum class Symbol {
        Sandbox,   // two crossed swords
        Campaign,  // a flag on a pole
        Endless,   // a tower
        Play,      // a play triangle
        Gear,      // settings
        SoundOn,   // a speaker with waves
        SoundOff,  // a speaker with a cross
        Home,      // a house
        Star,      // a five-pointed star
        Check,     // a tick
    };
    // White symbols on clear, `size` square (the star and the tick come in gold and white).
    static std::shared_ptr<Sprite> Icon(Symbol symbol, float size);
};

}  // namespace rf
