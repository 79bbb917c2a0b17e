#pragma once
// The interface's pictures, painted in code in the house style: flat shapes with a dark
// outline, a lighter band on the upper third, buttons with a darker bottom edge. Sizes are
// canvas units at the 1920x1080 reference; pictures are painted at twice that for sharp
// scaling. Every picture here is kept for the run by what it is drawn from (PictureCache):
// the many tiles of the drawer share one picture, and a later world paints none again.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace rf {

class Sprite;
class Texture2D;

class UiArt {
  public:
    // Pixels painted per canvas unit.
    static constexpr float kScale = 1.5f;

    // `c` moved toward white, or black, by `t` (0 to 1).
    static Color Lighter(Color c, float t) { return Color::Lerp(c, Color::white(), t); }
    static Color Darker(Color c, float t) { return Color::Lerp(c, Color::black(), t); }

    // A button face: rounded, outlined, a lighter upper band and a darker bottom edge.
    static std::shared_ptr<Sprite> ButtonFace(Vector2 size, Color color, float radius = 22.0f);
    // A flat rounded panel, optionally outlined.
    static std::shared_ptr<Sprite> Panel(Vector2 size, Color color, float radius = 24.0f,
                                         bool outlined = true);
    // A rounded frame (the selection mark of an item tile).
    static std::shared_ptr<Sprite> Frame(Vector2 size, Color color, float width,
                                         float radius = 20.0f);
    // A disc with an outline (badges, count bubbles).
    static std::shared_ptr<Sprite> Disc(float diameter, Color color);

    // Button symbols, white on clear, `size` square.
    enum class Symbol {
        Trash,      // clear a side
        Reset,      // a circular arrow
        Exit,       // a door with an arrow
        ArrowUp,    // open the drawer
        ArrowDown,  // close the drawer
        Lock,       // a padlock
        Video,      // a film camera (a video unlocks it)
        Coin,       // a gold coin
        Hand,       // a pointing hand
        Person,     // a person's head and shoulders
        Close,      // a cross
    };
    static std::shared_ptr<Sprite> Icon(Symbol symbol, float size);
    // The speed button's picture for a step: "x1", "x1.3" or "x1.6" with a play arrow.
    static std::shared_ptr<Sprite> SpeedPicture(int step, Vector2 size);

    // A texture of that canvas size at kScale, cleared.
    static std::shared_ptr<Texture2D> Canvas(Vector2 size);
    static std::shared_ptr<Sprite> Finish(const std::shared_ptr<Texture2D>& texture);

  private:
    static std::shared_ptr<Sprite> PaintButtonFace(Vector2 size, Color color, float radius);
    static std::shared_ptr<Sprite> PaintPanel(Vector2 size, Color color, float radius,
                                              bool outlined);
    static std::shared_ptr<Sprite> PaintFrame(Vector2 size, Color color, float width, float radius);
    static std::shared_ptr<Sprite> PaintDisc(float diameter, Color color);
    static std::shared_ptr<Sprite> PaintIcon(Symbol symbol, float size);
    static std::shared_ptr<Sprite> PaintSpeedPicture(int step, Vector2 size);
};

}  // namespace rf
