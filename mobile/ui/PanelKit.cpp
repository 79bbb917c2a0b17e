#include "mobile/ui/PanelKit.h"

#include <algorithm>
#include <utility>

#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasScaler.h"

namespace rf {
namespace {

RectTransform* Place(GameObject* go, Transform* parent, Vector2 anchor, Vector2 pivot,
                     Vector2 position, Vector2 size) {
    go->transform()->SetParent(parent, false);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* AddLabel(GameObject* go, const std::string& text, float fontSize, FontStyle style,
               TextAnchor alignment) {
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->alignment = alignment;
    return label;
}

}  // namespace

Canvas* PanelKit::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

Image* PanelKit::MakeImage(Transform* parent, const std::string& name, Vector2 anchor,
                           Vector2 pivot, Vector2 position, Vector2 size, Color color) {
    GameObject* go = GameObject::Create(name);
    Place(go, parent, anchor, pivot, position, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
}

Image* PanelKit::MakeBackdrop(Transform* parent, const std::string& name, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    RectTransform::Of(go)->Stretch();
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
}

Image* PanelKit::MakeCard(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                          Vector2 position, Vector2 size, Color color) {
    Image* card = MakeImage(parent, name, anchor, pivot, position, size, color);
    card->sprite = RoundedSprite(size, false);
    return card;
}

Text* PanelKit::MakeLabel(Transform* parent, const std::string& text, float fontSize,
                          FontStyle style, TextAnchor alignment) {
    GameObject* go = GameObject::Create("Label");
    go->transform()->SetParent(parent, false);
    RectTransform::Of(go)->Stretch();
    return AddLabel(go, text, fontSize, style, alignment);
}

Text* PanelKit::MakeLabel(Transform* parent, const std::string& text, float fontSize,
                          FontStyle style, Vector2 anchor, Vector2 position, Vector2 size,
                          TextAnchor alignment) {
    GameObject* go = GameObject::Create("Label");
    Place(go, parent, anchor, {0.5f, 0.5f}, position, size);
    return AddLabel(go, text, fontSize, style, alignment);
}

Button* PanelKit::MakeButton(Transform* parent, const std::string& name, const std::string& label,
                             Color accent, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size, std::function<void()> click, const Object* owner) {
    Image* face = MakeImage(parent, name, anchor, pivot, position, size, accent);
    face->sprite = RoundedSprite(size, true);
    auto* button = face->gameObject()->AddComponent<Button>();
    button->pressedOffset = {0.0f, -2.0f};
    Text* text = MakeLabel(face->transform(), label, size.y * 0.42f, FontStyle::Bold);
    text->outlineWidth = 2.0f;
    if (click) button->onClick.AddListener(std::move(click), owner);
    return button;
}

std::shared_ptr<Sprite> PanelKit::RoundedSprite(Vector2 size, bool raised) {
    const int w = std::max(8, static_cast<int>(size.x));
    const int h = std::max(8, static_cast<int>(size.y));
    auto tex = Texture2D::Create(w, h);
    const float radius = std::min(24.0f, h * 0.3f);
    const Rect all(0, 0, static_cast<float>(w), static_cast<float>(h));
    if (raised) {
        // The face sits 6 px above a darker bottom edge.
        Raster::FillRoundedRect(*tex, all, radius, Color(0.6f, 0.6f, 0.6f, 1));
        Raster::FillRoundedRect(*tex, Rect(0, 6, all.width, all.height - 6), radius,
                                Color::white());
        Raster::StrokeRoundedRect(*tex, all, radius, 2.0f, Color::Hex(kOutline));
    } else {
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(all, radius), Color::white(),
                             Color::Hex(kOutline), 3.0f);
    }
    tex->Apply();
    return Sprite::Create(tex);
}

}  // namespace rf
