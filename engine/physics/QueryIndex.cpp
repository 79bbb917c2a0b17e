#include "engine/physics/QueryIndex.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"

namespace rf {
namespace {

// Room around a shape's box: a walking fighter's part stays in its box for a few steps.
constexpr float kMargin = 0.25f;

b2AABB Grown(const b2AABB& box) {
    b2AABB out;
    out.lowerBound = box.lowerBound - b2Vec2(kMargin, kMargin);
    out.upperBound = box.upperBound + b2Vec2(kMargin, kMargin);
    return out;
}

}  // namespace

QueryIndex::QueryIndex() = default;
QueryIndex::~QueryIndex() = default;

void QueryIndex::Update(Collider2D& c, int layer) {
    if (layer < 0 || layer >= 32) layer = 0;
    if (c.queryLayer_ == layer && !c.queryEntries_.empty()) {
        // Indexed already (rebuilt shapes are taken out first): only the boxes may be behind.
        b2DynamicTree& tree = *trees_[static_cast<std::size_t>(layer)];
        for (const Collider2D::QueryEntry& e : c.queryEntries_) {
            const b2AABB& box = e.fixture->GetAABB(e.child);
            if (!tree.GetFatAABB(e.id).Contains(box)) tree.MoveProxy(e.id, Grown(box), b2Vec2_zero);
        }
        return;
    }
    Remove(c);
    std::size_t children = 0;
    for (b2Fixture* f : c.fixtures_)
        children += static_cast<std::size_t>(f->GetShape()->GetChildCount());
    if (children == 0) return;
    auto& tree = trees_[static_cast<std::size_t>(layer)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    // Filled first, then entered: the tree keeps pointers to the entries.
    c.queryEntries_.reserve(children);
    for (b2Fixture* f : c.fixtures_)
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            c.queryEntries_.push_back({f, i, -1});
    for (Collider2D::QueryEntry& e : c.queryEntries_)
        e.id = tree->CreateProxy(Grown(e.fixture->GetAABB(e.child)), &e);
    c.queryLayer_ = layer;
}

void QueryIndex::Remove(Collider2D& c) {
    if (c.queryLayer_ >= 0)
        if (auto& tree = trees_[static_cast<std::size_t>(c.queryLayer_)])
            for (const Collider2D::QueryEntry& e : c.queryEntries_)
                tree->DestroyProxy(e.id);
    c.queryEntries_.clear();
    c.queryLayer_ = -1;
}

}  // namespace rf
