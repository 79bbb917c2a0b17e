#pragma once
// The shapes the queries (Physics2D's lines, points, boxes and circles) search: one tree of
// boxes per layer, beside Box2D's own broad phase, so a query walks only the layers of its
// mask. A line cast at one side's crowd through the middle of the other side's crowd tests
// none of the other side's boxes, however many there are.
//
// Each child shape of a collider's fixtures has one entry, whose box holds the fixture's
// current Box2D box with some room to spare: a move that stays inside it costs nothing. The
// physics world keeps the entries up to date (after each step, after teleports and rebuilt
// shapes, and when layers change) before any query reads them; the answers are the ones a walk
// of the whole broad phase gives, since every shape that can be hit has its box in its tree.

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace rf {

class Collider2D;

class QueryIndex {
  public:
    QueryIndex();
    ~QueryIndex();
    QueryIndex(const QueryIndex&) = delete;
    QueryIndex& operator=(const QueryIndex&) = delete;

    // Puts the collider's shapes in the tree of `layer`, or brings their boxes up to date.
    void Update(Collider2D& c, int layer);
    // Takes the collider's shapes out.
    void Remove(Collider2D& c);

    // The tree of a layer, or null when no shape of that layer was ever indexed. Its entries'
    // user data are the colliders' entries (Collider2D::QueryEntry).
    const b2DynamicTree* tree(int layer) const {
        return layer >= 0 && layer < 32 ? trees_[static_cast<std::size_t>(layer)].get() : nullptr;
    }
    // Calls `fn(tree)` for the tree of each layer in the mask `layers` that has one, the lowest
    // layer first.
    template <class Fn>
    void ForEachTree(std::uint32_t layers, Fn&& fn) const {
        for (; layers != 0; layers &= layers - 1)
            if (const b2DynamicTree* t = tree(std::countr_zero(layers))) fn(*t);
    }

  private:
    std::array<std::unique_ptr<b2DynamicTree>, 32> trees_;
};

}  // namespace rf
