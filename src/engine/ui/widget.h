// The base of every component that takes part in a canvas: its layout, its picture, or where pointers land.
#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace qv {

class Batcher;

// A canvas has this many units to a world unit, so a texel of the game's art covers two.
inline constexpr float kCanvasUnitsPerWorldUnit = 64;

// What an object inherits from the objects above it.
struct CanvasState {
  Color Tint;
  std::optional<Rect> Clip;  // in the world
  Vec2 Shift;                // in the world; moves the picture only
  float PixelsPerUnit = 1;   // how finely text is drawn
  bool OnScreen = false;
  bool TakesPointers = true;
};

class Widget : public Component {
 public:
  // The object's rectangle, added if it has none.
  RectTransform& Frame() const;

  // Changes the state for this object and everything below it.
  virtual void Affect(CanvasState& state) const {}
  // The batcher is set to the object's own space.
  virtual void Draw(Batcher& batcher, const CanvasState& state) {}
  // Whether a pointer inside the rectangle lands here and goes no further.
  virtual bool StopsPointers() const { return false; }

  // The width or height that the widget would like. Widths are settled before heights are asked for.
  virtual float PreferredExtent(Axis axis) { return 0; }
  // Sizes and places the object's children.
  virtual void Arrange(Axis axis) {}

 private:
  mutable Ref<RectTransform> m_frame;
};

// Calls `visit` with each enabled component of the object that is a T. Components may come and go meanwhile.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    T* match = component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr;
    if (match) visit(*match);
  }
}

// Fades everything below it, and can let pointers through.
class CanvasGroup : public Widget {
 public:
  float Alpha = 1;
  bool TakesPointers = true;

  void Affect(CanvasState& state) const override;
  void Describe(Fields& fields) override;
};

// Hides whatever leaves the rectangle, from the eye and from pointers.
class Mask : public Widget {
 public:
  void Affect(CanvasState& state) const override;
};

}  // namespace qv
