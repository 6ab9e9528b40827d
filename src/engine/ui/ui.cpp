/*
 * Finds what lies under a point across the on-screen canvases, feeds the pointer trackers from it,
 * and lays the root canvases out once the world has settled. Pointers, the wheel, widget searches
 * and lost holds all go through the one hit test, ObjectAt, so they agree on what covers what.
 */
#include "engine/ui/ui.h"

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace qv {
namespace {

// Where a widget is tried, as shares of its rectangle: the middle may be covered while a corner is not.
constexpr Vec2 kProbePoints[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};

// The last name must be the object's own; the others are matched going up, and ancestors between
// them may be skipped. "Shop/Row2/Buy" fits a Buy under List under Row2 under Shop.
bool Answers(const SceneObject& object, std::span<const std::string_view> names) {
  if (object.Name != names.back()) return false;
  names = names.first(names.size() - 1);
  for (const SceneObject* above = object.Parent(); above && !names.empty(); above = above->Parent()) {
    if (above->Name == names.back()) names = names.first(names.size() - 1);
  }
  return names.empty();
}

}  // namespace

Ui::Ui() { World::Get().Settled.Add(this, &Ui::Settle); }

GlyphCache& Ui::Glyphs() { return m_glyphs ? *m_glyphs : m_glyphs.emplace(); }

SceneObject* Ui::ObjectAt(Vec2 screenPoint) const {
  const Canvas* top = nullptr;
  SceneObject* topHit = nullptr;
  for (const Canvas* canvas : m_canvases) {
    // A canvas becomes the top one only by being hit, so one in front with nothing at the point
    // lets those behind it answer.
    if (!canvas->OnScreen || !canvas->StandsAlone() || (top && canvas->IsDrawnBefore(*top))) continue;
    if (SceneObject* hit = canvas->ObjectAt(screenPoint)) {
      top = canvas;
      topHit = hit;
    }
  }
  return topHit;
}

std::optional<FoundWidget> Ui::FindWidget(std::string_view name) const {
  const std::vector<std::string_view> names = Split(name, '/');
  std::optional<FoundWidget> found;
  for (const Canvas* canvas : m_canvases) {
    if (!canvas->OnScreen || !canvas->IsRoot()) continue;
    for (RectTransform* frame : canvas->Object().FindAllInChildren<RectTransform>()) {
      if (!frame->Object().IsActiveInHierarchy() || !Answers(frame->Object(), names)) continue;
      // An unreachable match is kept while the search goes on, so without a reachable one the
      // caller gets the last that was tried.
      found = Probe(*frame);
      if (found->Reachable) return found;
    }
  }
  return found;
}

FoundWidget Ui::Probe(RectTransform& frame) const {
  const Screen& screen = Screen::Get();
  const Rect area = frame.Area();
  std::optional<FoundWidget> middle;
  for (const Vec2& share : kProbePoints) {
    const Vec2 point = frame.Object().PointToWorld(area.Min + area.Size() * share);
    SceneObject* hit = screen.SafeArea().Contains(point) ? ObjectAt(point) : nullptr;
    if (hit && hit->IsInside(frame.Object())) return {&frame.Object(), screen.ScreenToWindow(point), true};
    // The first probe point is the centre, so a failed search reports the centre and what covers
    // it.
    if (!middle) middle = {&frame.Object(), screen.ScreenToWindow(point), false, hit};
  }
  return *middle;
}

void Ui::HandleInput() {
  const Input& input = Input::Get();
  for (const TextInput& text : input.Typed()) Typed(text);
  for (const PointerInput& pointer : input.Pointers()) Handle(pointer);
  if (input.Wheel() != 0) {
    TrackerOf(kMousePointer).TurnWheel(input.Wheel(), ObjectAt(Screen::Get().WindowToScreen(input.MousePosition())));
  }
}

void Ui::Handle(const PointerInput& input) {
  const Vec2 position = Screen::Get().WindowToScreen(input.Position);
  PointerTracker& tracker = TrackerOf(input.Id);
  tracker.DropHidden();
  // Held by handle, because the Pressing callbacks run between this test and the press.
  const Ref<SceneObject> hit = ObjectAt(position);
  switch (input.Phase) {
    case PointerPhase::Down: Pressing(hit); return tracker.Press(position, hit);
    case PointerPhase::Move: return tracker.Move(position, hit);
    case PointerPhase::Up: return tracker.Lift(position, hit);
    case PointerPhase::Cancel: return tracker.Cancel();
  }
}

void Ui::Settle() {
  for (PointerTracker& tracker : m_pointers) {
    tracker.DropHidden();
    if (tracker.HasLostAHold()) tracker.TakeBackHeld(ObjectAt(tracker.Position()));
  }
  // Goes by index, since a canvas added while another is laid out may move the vector's storage.
  for (std::size_t i = 0; i < m_canvases.size(); ++i) {
    if (m_canvases[i]->IsRoot()) RebuildLayout(m_canvases[i]->Object());
  }
  if (m_glyphs) m_glyphs->Trim();
}

PointerTracker& Ui::TrackerOf(int id) {
  const auto known = std::ranges::find(m_pointers, id, &PointerTracker::Id);
  // Adding a tracker may move the others, so a returned reference holds only until the next new
  // id.
  return known != m_pointers.end() ? *known : m_pointers.emplace_back(id);
}

}  // namespace qv
