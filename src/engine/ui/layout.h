// Rows, columns and grids, and rectangles that take the size of what they hold. Every canvas is laid out before each
// frame is drawn.
#pragma once

#include "engine/ui/widget.h"

namespace qv {

// Lays out the object and its active descendants now, for code that needs the sizes at once.
void RebuildLayout(SceneObject& object);
// Gives a rectangle with a SizeFitter the extent that its content asks for now, and lays out nothing.
void FitToContent(const SceneObject& object, Axis axis);

QV_ENUM(LayoutKind, Column, Row, Grid);

// Lines up the active children, from the top or the left. They keep their own sizes unless stretched or grown.
class LayoutGroup : public Widget {
 public:
  LayoutKind Kind = LayoutKind::Column;
  float Spacing = 8;
  Insets Padding;
  // Where the children go when there is room to spare.
  Align Alignment = Align::Center;
  // The children of a column take its whole width, those of a row its whole height.
  bool Stretch = false;
  // A grid's cells are as large as its largest child. With 0 columns it has as many as fit.
  int Columns = 0;

  float PreferredExtent(Axis axis) override;
  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;

 private:
  struct Entry {
    RectTransform* Frame;
    float Extent;
    float Grow;
  };

  bool RunsAlong(Axis axis) const { return Kind == (axis == kAxisX ? LayoutKind::Row : LayoutKind::Column); }
  bool StretchesAlong(Axis axis) const { return Stretch && Kind != LayoutKind::Grid && !RunsAlong(axis); }
  float Room(Axis axis) const { return Padding.Inside(Frame().Area()).Size()[axis]; }
  // Fills m_entries, and answers the extent of them all.
  float Measure(Axis axis);
  float LargestEntry() const;
  float Gaps(int count) const { return Spacing * static_cast<float>(std::max(count - 1, 0)); }
  // How far from the left or the top the alignment starts something that leaves this much room.
  float LeadIn(Axis axis, float spareRoom) const;
  void Put(const Entry& entry, Axis axis, float fromStart, float extent) const;
  void ArrangeInLine(Axis axis, float total);
  void ArrangeAcross(Axis axis);
  void ArrangeInGrid(Axis axis, float total);

  std::vector<Entry> m_entries;
  int m_columns = 1;
};

// How a child takes part in its parent's LayoutGroup.
class LayoutItem : public Widget {
 public:
  bool Ignore = false;
  // Children that grow share the room that the others leave in a row or column, in these proportions.
  float Grow = 0;

  void Describe(Fields& fields) override;
};

// Gives the rectangle the size that its text, image or layout group prefers.
class SizeFitter : public Widget {
 public:
  bool FitWidth = false;
  bool FitHeight = false;

  bool Fits(Axis axis) const { return IsEnabled() && (axis == kAxisX ? FitWidth : FitHeight); }
  void Describe(Fields& fields) override;
};

}  // namespace qv
