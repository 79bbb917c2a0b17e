#include "game/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/ui/LazyPicture.h"
#include "game/ui/UiArt.h"

namespace rf {

RectTransform* UiBuilder::Element(Transform* parent, const std::string& name, Vector2 anchor,
                                  Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* UiBuilder::Stretched(Transform* parent, const std::string& name, Vector2 anchorMin,
                                    Vector2 anchorMax, float inset) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

Image* UiBuilder::Picture(RectTransform* element, std::shared_ptr<Sprite> sprite,
                          bool blocksPointer, Color color) {
    Image* image = element->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = blocksPointer;
    return image;
}

Image* UiBuilder::LazyPicture(RectTransform* element,
                              std::function<std::shared_ptr<Sprite>()> paint, bool blocksPointer,
                              Color color) {
    Image* image = Picture(element, nullptr, blocksPointer, color);
    // Until painted the image shows nothing.
    image->color = Color::clear();
    auto* lazy = element->gameObject()->AddComponent<rf::LazyPicture>();
    lazy->image = image;
    lazy->paint = [image = Ref<Image>(image), color, paint = std::move(paint)] {
        // A colour set meanwhile (a tab marked chosen) is kept.
        if (image && image->color == Color::clear()) image->color = color;
        return paint();
    };
    // Showing already (outside a scene's build): painted at once.
    if (lazy->isActiveAndEnabled()) lazy->Paint();
    return image;
}

Text* UiBuilder::Label(RectTransform* element, const std::string& text, float fontSize,
                       FontStyle style, TextAnchor alignment) {
    Text* label = element->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->alignment = alignment;
    label->color = Color::white();
    label->outlineWidth = fontSize >= 30.0f ? 3.0f : 2.0f;
    label->outlineColor = Palette::kOutline;
    return label;
}

Text* UiBuilder::ChildLabel(Transform* parent, const std::string& name, const std::string& text,
                            float fontSize, FontStyle style) {
    return Label(Stretched(parent, name, {0, 0}, {1, 1}), text, fontSize, style);
}

Button* UiBuilder::MakeButton(RectTransform* element, Color color, float radius) {
    // A button built where nothing shows yet (a hidden popup, or anything in a scene's build,
    // which may still close it) is painted when first shown.
    if (element->gameObject()->activeInHierarchy() && !World::Current().building()) {
        Picture(element, UiArt::ButtonFace(element->sizeDelta(), color, radius));
    } else {
        LazyPicture(element, [size = element->sizeDelta(), color, radius] {
            return UiArt::ButtonFace(size, color, radius);
        });
    }
    Button* button = element->gameObject()->AddComponent<Button>();
    button->pressedOffset = {0.0f, -4.0f};
    return button;
}

Image* UiBuilder::Symbol(Transform* parent, std::shared_ptr<Sprite> sprite, float size,
                         Vector2 offset) {
    RectTransform* rt = Element(parent, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, offset, {size, size});
    return Picture(rt, std::move(sprite), false);
}

}  // namespace rf
