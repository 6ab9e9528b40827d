/*
 * Sizes and places rectangles from the top of a tree downward, one axis at a time. On each object
 * LayOut first fits the frame to its content, then lets its widgets arrange the children, and only
 * then goes down to those children, so a parent's size is settled before its children share it
 * out. A LayoutGroup works in two steps: Measure collects the children in m_entries, and one of
 * the Arrange methods hands out places from that list. The list holds a single axis at a time, and
 * m_columns carries the grid's column count from the horizontal pass to the vertical one.
 */
#include "engine/ui/layout.h"

#include "engine/ui/controls/scroll_view.h"

namespace qv {
namespace {

float PreferredExtentOf(const SceneObject& object, Axis axis) {
  float extent = 0;
  // The widget that asks for the most decides; an object with no enabled widget asks for 0.
  ForEachEnabled<Widget>(object, [&](Widget& widget) { extent = std::max(extent, widget.PreferredExtent(axis)); });
  return extent;
}

bool IsFitted(const SceneObject& object, Axis axis) {
  const SizeFitter* fitter = object.Find<SizeFitter>();
  return fitter && fitter->Fits(axis);
}

void Fit(const SceneObject& object, RectTransform& frame, Axis axis) {
  if (IsFitted(object, axis)) frame.SetExtent(axis, PreferredExtentOf(object, axis));
}

// `list` is the nearest scroll list above, whose rows far out of its view are passed by.
void LayOut(const SceneObject& object, Axis axis, const ScrollView* list) {
  if (auto* frame = object.Find<RectTransform>()) {
    Fit(object, *frame, axis);
    if (axis == kAxisX) frame->Place();
  }
  // This comes after the fit, because a group divides the room of its own frame, and before the
  // children, which need their sizes to arrange what they hold.
  ForEachEnabled<Widget>(object, [&](Widget& widget) { widget.Arrange(axis); });
  list = ListAt(object, list);
  const RowsInView rows(list, object);
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (!child.IsActiveSelf() || rows.LeavesOut(child)) continue;
    // Widths come first here too, since what a row asks for in height may depend on its width.
    if (rows.ArrangesAcrossAgain(axis)) LayOut(child, kAxisX, list);
    LayOut(child, axis, list);
  }
}

}  // namespace

void FitToContent(const SceneObject& object, Axis axis) {
  if (auto* frame = object.Find<RectTransform>()) Fit(object, *frame, axis);
}

void RebuildLayout(SceneObject& object) {
  const ScrollView* list = ListAbove(object);
  // The horizontal pass must run first: a grid counts its rows with the columns found there.
  LayOut(object, kAxisX, list);
  LayOut(object, kAxisY, list);
}

float LayoutGroup::PreferredExtent(Axis axis) { return Measure(axis) + Padding.Low[axis] + Padding.High[axis]; }

void LayoutGroup::Arrange(Axis axis) {
  // Measured anew even if PreferredExtent has just run, since that may have left the entries of
  // the other axis behind.
  const float total = Measure(axis);
  if (Kind == LayoutKind::Grid) return ArrangeInGrid(axis, total);
  RunsAlong(axis) ? ArrangeInLine(axis, total) : ArrangeAcross(axis);
}

float LayoutGroup::Measure(Axis axis) {
  m_entries.clear();
  float sum = 0;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& child = Object().Child(i);
    auto* frame = child.Find<RectTransform>();
    const auto* item = child.Find<LayoutItem>();
    if (!frame || !child.IsActiveSelf() || (item && item->Ignore)) continue;
    const float grow = item && RunsAlong(axis) ? item->Grow : 0;
    // A stretched child's own size is our doing, and says nothing about what it needs.
    const bool asksContent = IsFitted(child, axis) || StretchesAlong(axis);
    // A growing child counts as 0, as its extent is cut from the room that the others leave.
    const float extent = grow > 0 ? 0 : asksContent ? PreferredExtentOf(child, axis) : frame->Size()[axis];
    m_entries.push_back({frame, extent, grow});
    sum += extent;
  }

  const int count = static_cast<int>(m_entries.size());
  if (RunsAlong(axis)) return sum + Gaps(count);
  if (Kind != LayoutKind::Grid) return LargestEntry();
  if (axis == kAxisX) {
    // The last column has no gap after it, so one Spacing is added to the room: with room 300,
    // spacing 8 and a largest child of 70, 308 / 78 gives 3 columns. The clamp keeps at least one,
    // as the count is divided by later.
    const int fitting = FloorToInt((Room(kAxisX) + Spacing) / (LargestEntry() + Spacing));
    m_columns = Columns > 0 ? Columns : Clamp(fitting, 1, std::numeric_limits<short>::max());
  }
  // Rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  const int cells = axis == kAxisX ? m_columns : (count + m_columns - 1) / m_columns;
  return LargestEntry() * static_cast<float>(cells) + Gaps(cells);
}

float LayoutGroup::LargestEntry() const {
  return m_entries.empty() ? 0 : std::ranges::max(m_entries, {}, &Entry::Extent).Extent;
}

float LayoutGroup::LeadIn(Axis axis, float spareRoom) const {
  const float share = ShareOf(Alignment)[axis];
  // ShareOf counts upward from the bottom, but children run down from the top, so the vertical
  // share is turned round. If the children overflow, the spare room is negative and a centred
  // group sticks out equally at both ends.
  return spareRoom * (axis == kAxisX ? share : 1 - share);
}

void LayoutGroup::Put(const Entry& entry, Axis axis, float fromStart, float extent) const {
  // SetSpan counts from the bottom edge: in a room of 200, a child of 50 at the very top gets an
  // inset of 150.
  const float inset = axis == kAxisX ? fromStart : Room(axis) - fromStart - extent;
  entry.Frame->SetSpan(axis, Padding.Low[axis] + inset, extent);
}

void LayoutGroup::ArrangeInLine(Axis axis, float total) {
  float growth = 0;
  for (const Entry& entry : m_entries) growth += entry.Grow;
  const float spareRoom = Room(axis) - total;
  float at = growth > 0 ? 0 : LeadIn(axis, spareRoom);
  for (const Entry& entry : m_entries) {
    // A spare room of 90 shared by Grow 1 and 2 gives 30 and 60. When the others already overflow,
    // growing children shrink to 0 rather than below it.
    const float extent = entry.Grow > 0 ? std::max(spareRoom, 0.f) * entry.Grow / growth : entry.Extent;
    Put(entry, axis, at, extent);
    at += extent + Spacing;
  }
}

void LayoutGroup::ArrangeAcross(Axis axis) {
  for (const Entry& entry : m_entries) {
    const float extent = Stretch ? Room(axis) : entry.Extent;
    Put(entry, axis, LeadIn(axis, Room(axis) - extent), extent);
  }
}

void LayoutGroup::ArrangeInGrid(Axis axis, float total) {
  // The grid is aligned as one block; within its cell a child starts at the left or the top. With
  // 3 columns, child 4 lands in column 1 of row 1, both counted from 0.
  const float start = LeadIn(axis, Room(axis) - total);
  const float pitch = LargestEntry() + Spacing;
  for (int i = 0; const Entry& entry : m_entries) {
    const int cell = axis == kAxisX ? i % m_columns : i / m_columns;
    Put(entry, axis, start + pitch * static_cast<float>(cell), entry.Extent);
    ++i;
  }
}

void LayoutGroup::Describe(Fields& fields) {
  fields("Kind", Kind);
  fields("Spacing", Spacing);
  fields("Padding", Padding);
  fields("Align", Alignment);
  fields("Stretch", Stretch);
  fields("Columns", Columns);
}

void LayoutItem::Describe(Fields& fields) {
  fields("Ignore", Ignore);
  fields("Grow", Grow);
}

void SizeFitter::Describe(Fields& fields) {
  fields("FitWidth", FitWidth);
  fields("FitHeight", FitHeight);
}

}  // namespace qv
