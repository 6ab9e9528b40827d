// Runs the canvases: hands them the pointers at the start of a frame, and lays them out before it is drawn.
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_tracker.h"
#include "engine/ui/text/glyph_cache.h"

namespace qv {

struct FoundWidget {
  Ref<SceneObject> Object;
  // Where to tap it, in window pixels.
  Vec2 WindowPoint;
  // False when it is off the screen, masked away, covered or deaf to pointers.
  bool Reachable = false;
  // What a tap would land on instead, if anything.
  Ref<SceneObject> CoveredBy;
};

// Needs the World, the Screen and Input.
class Ui : public Service<Ui> {
 public:
  Ui();

  // Delivers what Input has gathered for this frame.
  void HandleInput();

  // The topmost object on the screen that stops a pointer there.
  SceneObject* ObjectAt(Vec2 screenPoint) const;
  // An active object of that name on a screen canvas, a reachable one first. "Shop/Row2/Buy" also names some of the
  // objects above it.
  std::optional<FoundWidget> FindWidget(std::string_view name) const;

  GlyphCache& Glyphs();

  // A pointer is about to press that object, or nothing.
  CallbackList<SceneObject*> Pressing;
  CallbackList<const TextInput&> Typed;

  // For Canvas.
  void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

 private:
  void Handle(const PointerInput& input);
  void Settle();
  PointerTracker& TrackerOf(int id);
  FoundWidget Probe(RectTransform& frame) const;

  std::vector<Canvas*> m_canvases;
  std::vector<PointerTracker> m_pointers;
  std::optional<GlyphCache> m_glyphs;
};

// Makes the components of this folder known to content.
void RegisterUiComponents();

}  // namespace qv
