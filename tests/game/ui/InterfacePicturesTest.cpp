#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/content/Palette.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/UiArt.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

using Picture = std::function<std::shared_ptr<Sprite>()>;
using Sym = UiArt::Symbol;
using FSym = FrontEndArt::Symbol;

// A picture, and the same picture with one of the things it is drawn from changed.
struct Variant {
    const char* what;
    Picture base, changed;
};

const Color kBlue = Palette::kGreen;
const Color kNearBlue{kBlue.r + 0.001f, kBlue.g, kBlue.b, kBlue.a};

std::vector<Variant> Variants() {
    return {
        {"button face colour",
         [] {
             return UiArt::ButtonFace({200, 80}, kBlue);
         },
         [] {
             return UiArt::ButtonFace({200, 80}, kNearBlue);
         }},
        {"button face radius",
         [] {
             return UiArt::ButtonFace({200, 80}, kBlue);
         },
         [] {
             return UiArt::ButtonFace({200, 80}, kBlue, 10.0f);
         }},
        {"panel outline",
         [] {
             return UiArt::Panel({300, 200}, kBlue);
         },
         [] {
             return UiArt::Panel({300, 200}, kBlue, 24.0f, false);
         }},
        {"frame width",
         [] {
             return UiArt::Frame({120, 120}, kBlue, 8.0f);
         },
         [] {
             return UiArt::Frame({120, 120}, kBlue, 10.0f);
         }},
        {"disc size", [] { return UiArt::Disc(40, kBlue); },
         [] { return UiArt::Disc(40.4f, kBlue); }},
        {"icon symbol", [] { return UiArt::Icon(Sym::Lock, 60); },
         [] { return UiArt::Icon(Sym::Coin, 60); }},
        {"spinner alpha", [] { return FrontEndArt::Spinner(80, kBlue); },
         [] { return FrontEndArt::Spinner(80, kBlue.WithAlpha(0.5f)); }},
        {"map frame size",
         [] {
             return FrontEndArt::MapFrame({300.0f, 200.0f});
         },
         [] {
             return FrontEndArt::MapFrame({300.6f, 200.0f});
         }},
        {"plate alpha",
         [] {
             return FrontEndArt::Plate({400, 300}, 0.9f);
         },
         [] {
             return FrontEndArt::Plate({400, 300}, 0.905f);
         }},
        {"poster side", [] { return FrontEndArt::Fighter(true, true, 140); },
         [] { return FrontEndArt::Fighter(false, true, 140); }},
        {"front end icon", [] { return FrontEndArt::Icon(FSym::Play, 60); },
         [] { return FrontEndArt::Icon(FSym::Gear, 60); }},
    };
}

// The interface's pictures are painted once for the run: a later world gets the very picture an
// earlier one painted, and anything they are drawn from, changed at all, gives a picture of its
// own.
TEST(InterfacePictures, AreKeptForTheRunByEverythingTheyAreDrawnFrom) {
    std::vector<std::shared_ptr<Sprite>> first;
    {
        World world;
        for (const Variant& v : Variants())
            first.push_back(v.base());
    }
    World later;
    std::size_t i = 0;
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.what);
        std::shared_ptr<Sprite> again = v.base(), changed = v.changed();
        ASSERT_NE(again, nullptr);
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(again, first[i++]);
        EXPECT_NE(changed, again);
        EXPECT_EQ(changed, v.changed());
    }
}

}  // namespace
}  // namespace rf::test
