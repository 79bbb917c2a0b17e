#include "game/content/ArenaTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/content/GroundArt.h"
#include "game/content/LazySpriteRenderer.h"
#include "game/content/MapLayouts.h"
#include "game/core/GameTags.h"
#include "game/hazards/LimitDestroy.h"
#include "game/modes/campaign/CampaignLevelBuilder.h"

namespace rf {
namespace {

void AddPiece(Transform* parent, const MapPiece& piece) {
    GameObject* go = GameObject::Create(piece.name);
    go->transform()->SetParent(parent, false);
    if (piece.solid) {
        // Bullets strike sparks off metal (crates and containers); everything else solid is
        // the ground fighters land on.
        go->SetTag(piece.style == GroundStyle::Metal ? GameTags::Impact : GameTags::Ground);
        auto* collider = go->AddComponent<PolygonCollider2D>();
        collider->SetFriction(piece.friction);
        collider->SetPoints(piece.outline);
    }
    const std::vector<GroundArt::Tile>& tiles = GroundArt::TilesOf(piece);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        GameObject* t = GameObject::Create(piece.name + "_Tile" + std::to_string(i));
        t->transform()->SetParent(go->transform(), false);
        t->transform()->SetLocalPosition(Vector3(tiles[i].position.x, tiles[i].position.y, 0.0f));
        auto* sr = t->AddComponent<LazySpriteRenderer>();
        const MapPiece* source = &piece;
        sr->paint = [source, i] { return GroundArt::TileSprite(*source, i); };
        sr->sortingOrder = ArenaTemplates::kGroundSortingOrder + piece.drawOrder;
    }
}

void AddLimit(Transform* parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Vector3(centre.x, centre.y, 0.0f));
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    go->AddComponent<LimitDestroy>();
}

void AddLimits(Transform* parent) {
    using E = ArenaExtent;
    const float t = E::kLimitThickness;
    const float height = (E::kMaxY + 100.0f) - (E::kBottomLimitY - t);
    const float midY = ((E::kMaxY + 100.0f) + (E::kBottomLimitY - t)) * 0.5f;
    AddLimit(parent, "Limit_Left", {E::kMinX - E::kLimitMargin - t * 0.5f, midY}, {t, height});
    AddLimit(parent, "Limit_Right", {E::kMaxX + E::kLimitMargin + t * 0.5f, midY}, {t, height});
    const float width = (E::kMaxX - E::kMinX) + 2.0f * (E::kLimitMargin + t);
    AddLimit(parent, "Limit_Bottom", {0.0f, E::kBottomLimitY - t * 0.5f}, {width, t});
}

GameObject* BuildArena(const std::string& name, int layoutIndex) {
    const MapLayout& layout = MapLayouts::Get(layoutIndex);
    GameObject* root = GameObject::Create(name);
    for (const MapPiece& piece : layout.pieces)
        AddPiece(root->transform(), piece);
    AddLimits(root->transform());
    return root;
}

}  // namespace

std::string ArenaTemplates::MapName(int index) {
    return "Map_" + std::to_string(index + 1);
}

std::string ArenaTemplates::LevelName(int level) {
    return "Level_" + std::to_string(level + 1);
}

GameObject* ArenaTemplates::BuildMap(int index) {
    return BuildArena(MapName(index), index);
}

GameObject* ArenaTemplates::BuildLevel(int level) {
    GameObject* root = BuildArena(LevelName(level), MapLayouts::ForLevel(level));
    CampaignLevelBuilder::Fill(root, level);
    return root;
}

void ArenaTemplates::Register(TemplateRegistry& templates) {
    for (int i = 0; i < MapLayouts::kCount; ++i)
        templates.Register(MapName(i), [i] { return BuildMap(i); });
    for (int level = 0; level < kLevelCount; ++level)
        templates.Register(LevelName(level), [level] { return BuildLevel(level); });
}

}  // namespace rf
