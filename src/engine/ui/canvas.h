// A canvas draws the widgets below it, parents before children. Below a CanvasScaler it lies on the screen, where
// world positions are screen pixels; anywhere else it stands in the world and takes no pointers.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace qv {

class Canvas : public Drawable {
 public:
  // A nested canvas with its own sorting is drawn at its SortingOrder; one without, in its place in the tree.
  bool OverrideSorting = true;

  // Whether it draws its tree itself.
  bool StandsAlone() const { return OverrideSorting || IsRoot(); }
  bool IsRoot() const;
  // The topmost object of this canvas that stops a pointer at that point.
  SceneObject* ObjectAt(Vec2 worldPoint) const;

  void Draw(Batcher& batcher) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnReparented() override;
};

// Spreads its object over the screen, scaled so that the screen measures ReferenceResolution along the matched side.
class CanvasScaler : public Widget {
 public:
  Vec2 ReferenceResolution{1280, 640};
  // 0 matches the width and 1 the height. Left empty, the whole reference resolution stays in view.
  std::optional<float> MatchWidthOrHeight;

  // Screen pixels to a canvas unit.
  float ScaleFactor() const;
  // Takes effect now what would otherwise take effect at the end of the frame.
  void Apply();

  void Affect(CanvasState& state) const override;
  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override { Apply(); }
};

// The state that an object's widgets are drawn with.
CanvasState CanvasStateOf(const SceneObject& object);

}  // namespace qv
