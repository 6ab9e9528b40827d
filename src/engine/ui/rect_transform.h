// A rectangle that hangs in its parent's rectangle by anchors. The object's local position is the rectangle's pivot,
// and may be set directly as well. Canvas units have y up.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qv {

// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

// One of nine places in a rectangle.
QV_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// That place as shares of the rectangle, from (0, 0) at the bottom left to (1, 1).
Vec2 ShareOf(Align align);

// Shares of the parent's rectangle. On an axis where the two differ, the child stretches with its parent.
// Written as an Align, as "Fill", "FillTop", "FillMiddle", "FillBottom", "FillLeft", "FillCenter" or "FillRight",
// or as [minX, minY, maxX, maxY].
struct Anchors {
  Vec2 Min{0, 0};
  Vec2 Max{1, 1};

  bool Stretches(Axis axis) const { return Min[axis] != Max[axis]; }
};

// Room on four sides. Written as one number, [x, y] or [left, bottom, right, top].
struct Insets {
  Vec2 Low;
  Vec2 High;

  Rect Inside(const Rect& area) const { return {area.Min + Low, area.Max - High}; }
};

template <>
struct FieldCodec<Anchors> {
  static void Load(const Json& json, Anchors& anchors, const FieldSource&);
};

template <>
struct FieldCodec<Insets> {
  static void Load(const Json& json, Insets& insets, const FieldSource&);
};

// An object whose parent has no rectangle keeps the position it has.
class RectTransform : public Component {
 public:
  // In the object's own space, around the pivot.
  Rect Area() const;
  Vec2 Size() const { return Area().Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // On a screen canvas the world is the screen, in pixels.
  Rect WorldBounds() const;
  bool ContainsWorldPoint(Vec2 point) const;

  // These keep the anchors and the pivot.
  void SetExtent(Axis axis, float extent);
  void SetWidth(float width) { SetExtent(kAxisX, width); }
  void SetHeight(float height) { SetExtent(kAxisY, height); }
  void SetSize(Vec2 size);

  // How far the pivot is from where the anchors and margins put it.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Unless set, a rectangle with a size is centred and one without fills its parent.
  Anchors GetAnchors() const;
  void SetAnchors(const Anchors& anchors);
  // Unless set, it lies where the anchors do: a "TopLeft" rectangle hangs by its top left corner.
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);

  // Covers the parent exactly, with the pivot in the middle.
  void FillParent();
  // Anchors the rectangle `inset` from the parent's left or bottom edge.
  void SetSpan(Axis axis, float inset, float extent);

  // Puts the object where the fields say, and its children after it. The setters and the canvas do this already.
  void Place();

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override { Place(); }
  void OnReparented() override { Place(); }

 private:
  struct Placement {
    Rect Area;
    Vec2 Rest;  // the local position at anchored position zero
    std::optional<Vec2> LocalPosition;
  };

  const RectTransform* ParentRect() const;
  Placement Compute() const;
  bool WasMovedByHand() const;
  template <class Change>
  void Edit(Change change);

  std::optional<Anchors> m_anchors;
  std::optional<Vec2> m_pivot;
  Vec2 m_position;
  Vec2 m_size;      // counts on an axis that does not stretch
  Insets m_margin;  // counts on an axis that does
  std::optional<Placement> m_placed;
};

}  // namespace qv
