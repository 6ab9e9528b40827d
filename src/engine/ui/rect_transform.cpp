/*
 * Works out a rectangle from its parent's rectangle and keeps the object's local position in step
 * with it. Compute derives the area and the resting position from the fields, and Place stores
 * them in m_placed, moves the object and passes a change of size on to the children. The setters
 * go through Edit, which places before and after the change. Since the local position may also be
 * set directly, Place compares it with the one it last stored and, if they differ, takes the new
 * one into m_position instead of overwriting it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/batcher.h"

namespace qv {
namespace {

const std::pair<std::string_view, Anchors> kStretchingAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},       {"FillTop", {{0, 1}, {1, 1}}},  {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}}, {"FillLeft", {{0, 0}, {0, 1}}}, {"FillCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

Anchors AnchorsAt(Align align) { return {ShareOf(align), ShareOf(align)}; }

std::pair<Vec2, Vec2> ReadTwoPairs(const Json& json) {
  const auto [a, b, c, d] = ReadContent<std::array<float, 4>>(json);
  return {{a, b}, {c, d}};
}

}  // namespace

Vec2 ShareOf(Align align) {
  const int index = static_cast<int>(align);
  // Relies on the order of Align, three to a row from the top: Right is 5, so its column is 2 and
  // its height 2 - 1 = 1, which gives (1, 0.5).
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

void FieldCodec<Anchors>::Load(const Json& json, Anchors& anchors, const FieldSource&) {
  if (json.IsArray()) {
    std::tie(anchors.Min, anchors.Max) = ReadTwoPairs(json);
    return;
  }
  for (const auto& [name, preset] : kStretchingAnchors) {
    if (name != json.AsString()) continue;
    anchors = preset;
    return;
  }
  // Any other text is read as an Align, which puts both anchors on one point, so neither axis
  // stretches.
  anchors = AnchorsAt(ReadContent<Align>(json));
}

void FieldCodec<Insets>::Load(const Json& json, Insets& insets, const FieldSource&) {
  if (json.IsNumber()) {
    insets.Low = insets.High = Vec2(json.AsFloat());
  } else if (json.Items().size() == 2) {
    insets.Low = insets.High = json.AsVec2();
  } else {
    std::tie(insets.Low, insets.High) = ReadTwoPairs(json);
  }
}

void RectTransform::Describe(Fields& fields) {
  fields("Anchor", m_anchors);
  fields("Pivot", m_pivot);
  fields("Pos", m_position);
  fields("Size", m_size);
  fields("Margin", m_margin);
}

Rect RectTransform::Area() const { return m_placed ? m_placed->Area : Compute().Area; }

Rect RectTransform::WorldBounds() const { return BoundsAfter(Object().Matrix(), Area()); }

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  const Affine& matrix = Object().Matrix();
  // A matrix squashed flat, as by a scale of 0 on one axis, cannot be inverted, so the point would
  // have no local position.
  const bool isFlat = Cross(matrix.AxisX, matrix.AxisY) == 0;
  return !isFlat && Area().Contains(Object().PointToLocal(point));
}

Anchors RectTransform::GetAnchors() const {
  // A size on one axis is enough to be centred: (100, 0) does not fill the parent.
  return m_anchors.value_or(m_size == Vec2() ? Anchors() : AnchorsAt(Align::Center));
}

Vec2 RectTransform::Pivot() const {
  const Anchors anchors = GetAnchors();
  return m_pivot.value_or((anchors.Min + anchors.Max) * 0.5f);
}

Vec2 RectTransform::AnchoredPosition() const {
  return WasMovedByHand() ? Object().LocalPosition() - m_placed->Rest : m_position;
}

// The defaults follow from other fields, so they are pinned before any of those changes.
template <class Change>
void RectTransform::Edit(Change change) {
  // Placing first takes in a move made by hand, measured against the old resting position, before
  // the change shifts that position.
  Place();
  m_pivot = Pivot();
  m_anchors = GetAnchors();
  change();
  Place();
}

void RectTransform::SetExtent(Axis axis, float extent) {
  Edit([&] {
    m_size[axis] = extent;
    if (!m_anchors->Stretches(axis)) return;
    // The surplus goes into the margins by the pivot's share, so the pivot stays where it is.
    // Shrinking 200 to 120 with a pivot of 0.25 adds 20 to the low margin and 60 to the high one,
    // and the pivot is at 50 from the low edge before and after.
    const float excess = Size()[axis] - extent;
    m_margin.Low[axis] += excess * (*m_pivot)[axis];
    m_margin.High[axis] += excess * (1 - (*m_pivot)[axis]);
  });
}

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Edit([&] { m_position = position; });
}

void RectTransform::SetAnchors(const Anchors& anchors) {
  Edit([&] { m_anchors = anchors; });
}

void RectTransform::SetPivot(Vec2 pivot) {
  // The anchored position is kept, so on an axis that does not stretch the rectangle shifts about
  // its new pivot. On one that stretches, the edges stay and only the pivot moves between them.
  Edit([&] { m_pivot = pivot; });
}

void RectTransform::FillParent() {
  Edit([&] {
    m_anchors = Anchors();
    m_pivot = ShareOf(Align::Center);
    m_position = {};
    m_margin = {};
  });
}

void RectTransform::SetSpan(Axis axis, float inset, float extent) {
  Edit([&] {
    m_anchors->Min[axis] = m_anchors->Max[axis] = 0;
    m_size[axis] = extent;
    // With an inset of 10, an extent of 50 and a pivot of 0.5 the position is 35, which puts the
    // low edge at 35 - 25 = 10.
    m_position[axis] = inset + extent * (*m_pivot)[axis];
  });
}

void RectTransform::Place() {
  Placement placement = Compute();
  if (ParentRect()) {
    // Here m_placed is still the previous placement. An object moved by hand keeps its local
    // position even if the parent has changed; any other keeps its anchored position and follows
    // the parent.
    if (WasMovedByHand()) {
      m_position = Object().LocalPosition() - placement.Rest;
    } else {
      Object().SetLocalPosition(placement.Rest + m_position);
    }
    placement.LocalPosition = Object().LocalPosition();
  }
  const bool resized = !m_placed || m_placed->Area != placement.Area;
  // Stored before the children are placed, because they read this area through ParentRect. A mere
  // move skips them, as their positions are relative to this object.
  m_placed = placement;
  if (!resized) return;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (auto* child = Object().Child(i).Find<RectTransform>()) child->Place();
  }
}

const RectTransform* RectTransform::ParentRect() const {
  return Object().Parent() ? Object().Parent()->Find<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::Compute() const {
  const RectTransform* parent = ParentRect();
  const Rect frame = parent ? parent->Area() : Rect();
  const Anchors anchors = GetAnchors();
  const Rect anchored{frame.Min + frame.Size() * anchors.Min, frame.Min + frame.Size() * anchors.Max};
  const Rect stretched = m_margin.Inside(anchored);
  const Vec2 pivot = Pivot();

  Vec2 size = m_size;
  Vec2 rest = anchored.Min;
  for (const Axis axis : {kAxisX, kAxisY}) {
    // On an axis that does not stretch, the margins are ignored and the pivot rests on the anchor
    // itself: a TopLeft child of a 200 by 100 parent with a central pivot rests at (-100, 50).
    if (!anchors.Stretches(axis)) continue;
    size[axis] = stretched.Size()[axis];
    rest[axis] = stretched.Min[axis] + size[axis] * pivot[axis];
  }
  // The area is laid around the pivot as origin: a size of (100, 40) with pivot (0, 1) runs from
  // (0, -40) to (100, 0).
  return {{-size * pivot, size * (1.f - pivot)}, rest};
}

bool RectTransform::WasMovedByHand() const {
  // False before the first placement, and for an object whose parent has no rectangle, as Place
  // stores no position for it.
  return m_placed && m_placed->LocalPosition && *m_placed->LocalPosition != Object().LocalPosition();
}

}  // namespace qv
