/*
 * Assembles the arena around a given camera: its bounds, the sky and its manager, the spawner, and
 * the background chooser with five tiles. Build returns the main components in a Parts value for
 * the caller to use. Much of the painting is deferred: backdrops, thumbnails and panels carry
 * callables that paint them later. The chooser relies on parallel arrays of five, in the order
 * default, City, Arena, Space, Wild West. The preview scenes build the battle scene and add
 * fighters once it is running.
 */
#include "game/arena/ArenaSetup.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/BGLoop.h"
#include "game/arena/BackgroundImage.h"
#include "game/content/ArenaTemplates.h"
#include "game/content/BackdropArt.h"
#include "game/content/FighterBuilder.h"
#include "game/content/GroundArt.h"
#include "game/content/MapLayouts.h"
#include "game/content/PaintOnShow.h"
#include "game/content/Palette.h"
#include "game/core/DataAssets.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/sandbox/BattleScene.h"
#include "game/sandbox/GameController.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;

// Fractions of a rectangle with y pointing up, so {0, 1} is the upper left corner.
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// The chooser's tiles and pictures, canvas units.
constexpr Vector2 kTileSize{236.0f, 214.0f};
// 208 by 117 is 16:9, the same shape as the 1920 by 1080 reference size of the canvas.
constexpr Vector2 kThumbSize{208.0f, 117.0f};
constexpr Vector2 kPanelSize{1360.0f, 520.0f};

// A smaller copy of a backdrop, each pixel the average of the block it covers.
std::shared_ptr<Sprite> Thumbnail(const std::shared_ptr<Sprite>& source) {
    const int w = static_cast<int>(kThumbSize.x * UiArt::kScale);
    const int h = static_cast<int>(kThumbSize.y * UiArt::kScale);
    auto tex = Texture2D::Create(w, h);
    const Texture2D& src = *source->texture();
    // Source pixels per thumbnail pixel, worked out for each axis on its own, so a source of
    // another shape is squeezed to fit and not cropped.
    const float sx = static_cast<float>(src.width()) / static_cast<float>(w);
    const float sy = static_cast<float>(src.height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int x0 = static_cast<int>(static_cast<float>(x) * sx);
            int y0 = static_cast<int>(static_cast<float>(y) * sy);
            // The minimum of x0 + 1 keeps a block at least one pixel wide when the source is
            // narrower than the thumbnail; an empty block would leave n at 0 for the division
            // below. With sx = 4.6, x = 2 covers columns 9 up to but not including 13.
            int x1 = std::max(x0 + 1, static_cast<int>(static_cast<float>(x + 1) * sx));
            int y1 = std::max(y0 + 1, static_cast<int>(static_cast<float>(y + 1) * sy));
            float r = 0, g = 0, b = 0;
            int n = 0;
            // Steps of two read about a quarter of the block and still spread over all of it: for
            // x0 = 9 and x1 = 13 the columns read are 9 and 11.
            for (int v = y0; v < y1; v += 2) {
                for (int u = x0; u < x1; u += 2) {
                    Color32 c = src.GetPixel32(u, v);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            }
            // The source's alpha is not used; the thumbnail is opaque throughout.
            tex->SetPixel32(x, y,
                            {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                             static_cast<std::uint8_t>(b / n), 255});
        }
    }
    // A dark frame round the picture.
    Raster::StrokeRect(*tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 3.0f,
                       Palette::kOutline);
    return UiArt::Finish(tex);
}

// The list button's symbol: a little landscape in a frame (mountains under a sun).
std::shared_ptr<Sprite> LandscapeIcon(float size) {
    auto tex = UiArt::Canvas({size, size});
    // Measures are fractions of the texture's real width, so the drawing keeps its proportions
    // whatever pixel size the canvas gets.
    const float s = static_cast<float>(tex->width());
    const Color white = Color::white();
    Rect frame(s * 0.1f, s * 0.2f, s * 0.8f, s * 0.6f);
    Raster::StrokeRoundedRect(*tex, frame, s * 0.06f, s * 0.07f, white);
    // The mountains' outline runs along the outer frame, so it is cut to this smaller shape to
    // keep it from showing outside the rounded corners.
    Shape inside = Shape::RoundedRectangle(frame, s * 0.06f).Grow(-s * 0.07f);
    Raster::Fill(*tex,
                 Shape::Polygon({{frame.x, frame.y},
                                 {frame.x + s * 0.28f, frame.y + s * 0.34f},
                                 {frame.x + s * 0.44f, frame.y + s * 0.18f},
                                 {frame.x + s * 0.58f, frame.y + s * 0.3f},
                                 {frame.xMax(), frame.y + s * 0.08f},
                                 {frame.xMax(), frame.y}})
                     .Intersect(inside),
                 white);
    // For s = 100 the sun is centred at (70, 64) with radius 7, so its lowest point, 57, stays
    // above the higher peak at 54.
    Raster::FillCircle(*tex, {frame.x + s * 0.6f, frame.y + s * 0.44f}, s * 0.07f, white);
    return UiArt::Finish(tex);
}

// One of the chooser's backdrops, hidden until chosen and painted when first shown.
GameObject* ExtraBackdrop(const char* name, BackdropArt::Extra which) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<BackgroundImage>()->paintMissing = [which](BackgroundImage& image) {
        // The test keeps a picture that is already there, so running the callback again paints
        // nothing.
        if (!image.sprite) image.sprite = BackdropArt::ExtraSky(which);
    };
    go->SetActive(false);
    return go;
}

// One row of the chooser. The handler is a method of ChoseBackground, called on the chooser when
// the tile is clicked; video only adds a badge to the tile here.
struct TileSpec {
    const char* name;
    const char* label;
    void (ChoseBackground::*handler)();
    bool video;
};

// Builds the list button, the panel and the tiles, and returns the two components through the
// reference parameters. Entry i of backdrops and of pictures must belong to tile i. The components
// are added before the listeners that are bound to them.
void BuildChooser(Transform* canvas, ChoseBackground*& chooserOut, FeatureManager*& buttonOut,
                  const std::array<GameObject*, 5>& backdrops,
                  const std::array<std::function<std::shared_ptr<Sprite>()>, 5>& pictures) {
    // The list button, under the in-game panel's exit button.
    RectTransform* listRt =
        B::Element(canvas, "Btn_ListBackground", kTopLeft, kTopLeft, {40, -284}, {104, 104});
    Button* list = B::MakeButton(listRt, Palette::kSlate);
    B::Symbol(listRt->transform(), LandscapeIcon(72), 72, {0, 3});
    auto* feature = listRt->gameObject()->AddComponent<FeatureManager>();
    list->onClick.AddListener(feature, &FeatureManager::Btn_ListBackground);
    buttonOut = feature;

    // The panel: a dimmed screen that takes the pointer, and the box with its tiles.
    RectTransform* panelRt = B::Stretched(canvas, "ListBackground", {0, 0}, {1, 1});
    B::Picture(panelRt, nullptr, true, Color(0.05f, 0.06f, 0.1f, 0.55f));
    auto* chooser = panelRt->gameObject()->AddComponent<ChoseBackground>();
    // The button is given the whole panel object, so the dimmed screen and the box open and close
    // together.
    feature->listBackground = panelRt->gameObject();
    chooserOut = chooser;

    // The tiles lie below the band the battle's banner takes at the right edge's middle.
    RectTransform* box =
        B::Element(panelRt->transform(), "Box", kCentre, kCentre, {0, -40}, kPanelSize);
    // This painter captures nothing and reads only constants, so it can run long after this
    // function has returned.
    B::LazyPicture(box, [] { return UiArt::Panel(kPanelSize, Palette::kPanel, 36); });
    B::Label(B::Element(box->transform(), "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -30}, {900, 90}),
             "Backgrounds", 64.0f);
    RectTransform* close =
        B::Element(box->transform(), "BtnExit", {1, 1}, {0.5f, 0.5f}, {-24, -24}, {86, 86});
    B::MakeButton(close, Palette::kRed)->onClick.AddListener(chooser, &ChoseBackground::BtnExit);
    B::Symbol(close->transform(), UiArt::Icon(UiArt::Symbol::Close, 56), 56, {0, 3});

    // The row order is shared with marks, pictures and backdrops. Moving a row here moves only its
    // name, label, handler and badge, so the other arrays must be reordered with it.
    const TileSpec tiles[] = {
        {"Btn_B_Defaul", "Default", &ChoseBackground::Btn_B_Defaul, false},
        {"Btn_B_City", "City", &ChoseBackground::Btn_B_City, false},
        {"Btn_B_Arena", "Arena", &ChoseBackground::Btn_B_Arena, false},
        {"Btn_B_Space", "Space", &ChoseBackground::Btn_B_Space, true},
        {"Btn_B_WildWest", "Wild West", &ChoseBackground::Btn_B_WildWest, true},
    };
    // Addresses of the chooser's own fields, so the loop can fill select1 to select5 by index.
    Ref<GameObject>* marks[] = {&chooser->select1, &chooser->select2, &chooser->select3,
                                &chooser->select4, &chooser->select5};
    const float gap = 24.0f;
    // 5 * 236 + 4 * 24 = 1276, which leaves 42 units on each side of the 1360-wide panel. The tile
    // centres come out at x = -520, -260, 0, 260 and 520. A larger tile or gap has to fit the same
    // panel.
    const float rowWidth = 5.0f * kTileSize.x + 4.0f * gap;
    for (int i = 0; i < 5; ++i) {
        const TileSpec& t = tiles[i];
        float x =
            -rowWidth * 0.5f + kTileSize.x * 0.5f + static_cast<float>(i) * (kTileSize.x + gap);
        RectTransform* tile =
            B::Element(box->transform(), t.name, kCentre, kCentre, {x, -125}, kTileSize);
        Button* button = B::MakeButton(tile, Palette::kTile, 20.0f);
        button->onClick.AddListener(chooser, t.handler);
        RectTransform* thumb = B::Element(tile->transform(), "Picture", {0.5f, 1.0f}, {0.5f, 1.0f},
                                          {0, -14}, kThumbSize);
        Image* picture = B::Picture(thumb, nullptr, false);
        Ref<Image> pictureRef = picture;
        // Copied, because the array belongs to the caller and is gone by the time the thumbnail is
        // painted. The picture is held by a Ref and tested then, since it may be gone as well.
        auto source = pictures[static_cast<std::size_t>(i)];
        thumb->gameObject()->AddComponent<PaintOnShow>()->paint = [pictureRef, source] {
            if (pictureRef) pictureRef->sprite = Thumbnail(source());
        };
        B::Label(B::Element(tile->transform(), "Name", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 18},
                            {kTileSize.x - 20, 60}),
                 t.label, 34.0f);
        if (t.video) {
            RectTransform* badge =
                B::Element(tile->transform(), "Video", {1, 1}, kCentre, {-14, -14}, {60, 60});
            B::LazyPicture(
                badge, [] { return UiArt::Disc(60, Palette::kGreen); }, false);
            B::Symbol(badge->transform(), UiArt::Icon(UiArt::Symbol::Video, 40), 40);
        }
        // 16 units larger than the tile and centred on it, so the frame reaches 8 units past each
        // edge. With gaps of 24, the marks of two neighbours stay 8 units apart.
        RectTransform* mark = B::Element(tile->transform(), "Select", kCentre, kCentre, {0, 0},
                                         kTileSize + Vector2(16, 16));
        B::LazyPicture(
            mark,
            [] { return UiArt::Frame(kTileSize + Vector2(16, 16), Palette::kGold, 8.0f, 26.0f); },
            false);
        *marks[i] = mark->gameObject();
    }
    // The numbering is one off from the marks: tile 0 goes with select1 and bgDefaul, tile 4 with
    // select5 and bg4.
    chooser->bgDefaul = backdrops[0];
    chooser->bg1 = backdrops[1];
    chooser->bg2 = backdrops[2];
    chooser->bg3 = backdrops[3];
    chooser->bg4 = backdrops[4];
    // Hidden last, so the chooser starts closed with its tiles and marks already wired.
    panelRt->gameObject()->SetActive(false);
}

// The preview: the battle scene with fighters of every look standing on the arena.
// Three fighters a side on the arena, counted in as placed ones are. They are placed on the
// first frame, after the controller's own start has reset its counters.
void PlacePreviewFighters() {
    const int arena = ArenaSetup::CurrentArenaIndex();
    const FighterKind green[] = {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bone};
    const FighterKind red[] = {FighterKind::Ragdoll, FighterKind::Bambo, FighterKind::Titan};
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        for (int k = 0; k < 3; ++k) {
            FighterKind kind = left ? green[k] : red[k];
            // k = 0, 1, 2 gives distances of 9, 17 and 25 from the centre: the left side stands at
            // -9, -17 and -25, and the right side mirrors it.
            float x = (left ? -1.0f : 1.0f) * (9.0f + 8.0f * static_cast<float>(k));
            // Looked up for each fighter, so on uneven ground each one starts at the surface under
            // its own x. The root height lifts the body onto it, and the extra 0.05 leaves a small
            // gap above the ground.
            float ground = MapLayouts::SurfaceY(arena, x, 0.0f);
            GameObject* f = Instantiate(FighterKinds::TemplateName(kind, left),
                                        {x, ground + FighterBuilder::RootHeight(kind) + 0.05f, 0});
            // Without a controller the fighter still stands in the scene but is not counted.
            if (!f || !GameController::Instance) continue;
            if (left) {
                GameController::Instance->Addpeople_Left(f, 1);
            } else {
                GameController::Instance->Addpeople_Right(f, 1);
            }
        }
    }
}

void BuildPreview() {
    BattleScene::Build();
    // An otherwise empty object that serves as the owner of the scheduled call.
    GameObject* placer = GameObject::Create("PreviewFighters");
    Scheduler::Current().Schedule(placer, 0.0f, PlacePreviewFighters);
}

}  // namespace

int ArenaSetup::CurrentArenaIndex() {
    // In the campaign the level decides the map and the selected map is ignored; in other modes
    // the selection counts.
    if (RootManager::Campaign()) return MapLayouts::ForLevel(GameData::CurrentLevel());
    return GameData::SelectedMap();
}

void ArenaSetup::Register(World& world) {
    // The templates are registered right away, while the scene bodies below are only stored to be
    // run later.
    ArenaTemplates::Register(world.templates());
    world.RegisterScene(kPreviewScene, [] { BuildPreview(); });
    world.RegisterScene(kChooserPreviewScene, [] {
        // The scene has to be built first, since the search finds only buttons that exist. Opening
        // through the button's own method takes the same path as a click on it.
        BuildPreview();
        for (FeatureManager* button : GameObject::FindObjectsOfType<FeatureManager>())
            button->Btn_ListBackground();
    });
}

ArenaSetup::Parts ArenaSetup::Build(Camera& camera) {
    Parts parts;

    // A world that draws every frame shows the arena at once: its sky and ground are painted
    // on threads while the rest of the scene (the interface above all) is built.
    const int arena = CurrentArenaIndex();
    if (World::Current().System<RenderSystem>().drawEveryFrame) {
        BackdropArt::PaintSkyAhead(arena);
        GroundArt::PaintAhead(MapLayouts::Get(arena).pieces);
    }

    // The camera and its pan and zoom, inside the arena.
    camera.orthographicSize = kViewSize;
    Transform* camT = camera.transform();
    // Only x and y are set; the camera keeps its own depth.
    camT->SetPosition({0.0f, kViewCentreY, camT->position().z});
    auto* controller = camera.gameObject()->AddComponent<CameraController>();
    controller->cam = &camera;
    controller->useBounds = true;
    controller->boundMinX = ArenaExtent::kMinX;
    controller->boundMaxX = ArenaExtent::kMaxX;
    controller->boundMinY = kCameraMinY;
    controller->boundMaxY = kCameraMaxY;
    parts.cameraController = controller;

    // The arena's own backdrop and the background manager.
    GameObject* bgObj = GameObject::Create("Background");
    auto* image = bgObj->AddComponent<BackgroundImage>();
    // The sky and, once the manager has made it loop, the looping material's picture are
    // painted at the first draw.
    image->paintMissing = [arena](BackgroundImage& bg) {
        // Each part is painted only when it is absent, so the callback may run more than once. A
        // later run, with the sky present and a material set, fills in just the looping picture.
        if (!bg.sprite) bg.sprite = BackdropArt::MapSky(arena);
        if (bg.sharedMaterial && !bg.sharedMaterial->mainTexture)
            bg.sharedMaterial->mainTexture = BackdropArt::LoopingSky();
    };
    auto* loop = bgObj->AddComponent<BGLoop>();
    // Off from the start, so the sky stands still; the manager receives the loop through Configure
    // below.
    loop->SetEnabled(false);
    // Made without a picture. The painter above supplies one once this is the image's shared
    // material.
    auto loopMaterial = Material::Create();
    loopMaterial->name = "Looping sky";
    auto* manager = GameObject::Create("BGManager")->AddComponent<BGManager>();
    manager->Configure(BackdropArt::kTint, image, loop, loopMaterial);
    parts.backgrounds = manager;

    // The chooser's other backdrops.
    using X = BackdropArt::Extra;
    // Slot 0 is the arena's own backdrop, which is why the Default tile leads back to it. It is
    // the only one of the five left active here.
    const std::array<GameObject*, 5> backdrops{bgObj, ExtraBackdrop("Background City", X::City),
                                               ExtraBackdrop("Background Arena", X::Arena),
                                               ExtraBackdrop("Background Space", X::Space),
                                               ExtraBackdrop("Background Wild West", X::WildWest)};
    // Callables and not sprites, so listing the pictures paints none of them; a sky is asked for
    // when its thumbnail is made.
    const std::array<std::function<std::shared_ptr<Sprite>()>, 5> pictures{
        [arena] { return BackdropArt::MapSky(arena); },
        [] { return BackdropArt::ExtraSky(X::City); },
        [] { return BackdropArt::ExtraSky(X::Arena); },
        [] { return BackdropArt::ExtraSky(X::Space); },
        [] { return BackdropArt::ExtraSky(X::WildWest); }};

    // The spawner.
    auto* spawner = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
    // The spawner gets pointers into the shared assets and not copies, so those assets have to
    // outlive it.
    spawner->dataMap = &DataAssets::Current().dataMap;
    spawner->dataLevel = &DataAssets::Current().dataLevel;
    parts.spawner = spawner;

    // The interface: above the in-game panel, so the open chooser covers it.
    GameObject* canvasObj = GameObject::Create("ArenaCanvas");
    auto* scaler = canvasObj->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1.0f;
    canvasObj->AddComponent<Canvas>()->SetSortingOrder(12);
    RectTransform::Of(canvasObj);
    // Comes after the backdrops, because the chooser stores all five, and fills parts.chooser and
    // parts.listButton by reference.
    BuildChooser(canvasObj->transform(), parts.chooser, parts.listButton, backdrops, pictures);
    return parts;
}

}  // namespace rf
