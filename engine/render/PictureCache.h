#pragma once
// Pictures kept for the whole run, keyed by what they are drawn from: a kind name and the
// numbers that shape the painting (sizes, colour channels, radii, a symbol's number). A
// picture that depends on nothing else (a button face, a panel, an icon) is painted once per
// process, and every later world's interface shares it: a scene's second start, or the first
// after the boot scene, paints none of them again.
//
// The pictures are shared read-only: nothing may write into a kept sprite or its texture.
// Inputs are compared exactly, so two colours or sizes that differ at all give two pictures.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace rf {

class Sprite;

class PictureCache {
  public:
    using Painter = std::function<std::shared_ptr<Sprite>()>;

    // The picture of `kind` drawn from `inputs`: painted by `paint` the first time these are
    // asked for, the same picture after. An empty picture (nullptr) is not kept.
    static std::shared_ptr<Sprite> Get(std::string_view kind, std::initializer_list<float> inputs,
                                       const Painter& paint);
    // How many pictures are kept.
    static std::size_t size();
};

}  // namespace rf
