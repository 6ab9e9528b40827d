#include "game/ui/controls/input_panels.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/status/hero_status_main_ui_form.h"

namespace qv {

float InputPanelScale(float size) {
  return Lerp(MyGameEntry::MyGameData->MinPlayerInputSize, MyGameEntry::MyGameData->MaxPlayerInputSize, size);
}

namespace {

// Edges that only touch do not cover, nor do those that part by a rounding error.
constexpr float kTouch = 1e-3f;

bool Covers(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x - kTouch && b.Min.x < a.Max.x - kTouch && a.Min.y < b.Max.y - kTouch &&
         b.Min.y < a.Max.y - kTouch;
}

// Screen pixels to a layout unit.
float PixelsPerUnit(const RectTransform& area) {
  return area.Width() > 0 ? area.WorldBounds().Size().x / area.Width() : 1;
}

}  // namespace

std::vector<Rect> ControlsKeepOut(const RectTransform& area) {
  std::vector<Rect> areas;
  if (const auto* hud =
          dynamic_cast<const HeroStatusMainUIForm*>(UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm))) {
    areas = hud->PartAreasInView();
  }
  const Rect bounds = area.WorldBounds();
  const Vec2 topMiddle(bounds.Center().x, bounds.Max.y);
  const float scale = PixelsPerUnit(area);
  areas.push_back({topMiddle + kLayoutToolbar.Min * scale, topMiddle + kLayoutToolbar.Max * scale});
  // What lies inside another adds nothing.
  std::vector<Rect> kept;
  for (size_t i = 0; i < areas.size(); ++i) {
    const auto inside = [&](size_t j) {
      const Rect& other = areas[j];
      const bool contains = other.Contains(areas[i].Min) && other.Contains(areas[i].Max);
      return j != i && contains && (areas[i] != other || j < i);
    };
    bool isInside = false;
    for (size_t j = 0; j < areas.size() && !isInside; ++j) isInside = inside(j);
    if (!isInside) kept.push_back(areas[i]);
  }
  return kept;
}

Vec2 FromOwnCorner(Vec2 point, Vec2 from, Vec2 to, Vec2 own, Vec2 half) {
  Vec2 carried = point;
  for (int axis = 0; axis < 2; ++axis) {
    const float middle = from[axis] / 2;
    const bool byFarEdge = own[axis] > 0.5f ? point[axis] + half[axis] > middle : point[axis] - half[axis] >= middle;
    if (byFarEdge) carried[axis] = to[axis] - (from[axis] - point[axis]);
  }
  return carried;
}

// The nearest place is where the wanted one is, or else against an edge of the screen or of something taken, on one
// axis or on both: every pair of those is tried, nearest first.
Rect NearestClear(const Rect& wanted, const Rect& screen, std::span<const Rect> taken) {
  const Vec2 size = wanted.Size();
  Vec2 low = screen.Min;
  Vec2 high = screen.Max - size;
  for (int axis = 0; axis < 2; ++axis) {
    // Larger than the screen, it is at least centred on it.
    if (high[axis] < low[axis]) low[axis] = high[axis] = (low[axis] + high[axis]) / 2;
  }
  const auto within = [&](int axis, float at) { return Clamp(at, low[axis], high[axis]); };
  std::array<std::vector<float>, 2> starts;
  for (int axis = 0; axis < 2; ++axis) {
    std::vector<float>& on = starts[axis];
    on.push_back(within(axis, wanted.Min[axis]));
    for (const Rect& other : taken) {
      on.push_back(within(axis, other.Min[axis] - size[axis]));
      on.push_back(within(axis, other.Max[axis]));
    }
    std::ranges::sort(on);
    on.erase(std::ranges::unique(on).begin(), on.end());
  }
  std::vector<std::pair<float, Vec2>> tries;
  tries.reserve(starts[0].size() * starts[1].size());
  for (const float x : starts[0]) {
    for (const float y : starts[1]) {
      const Vec2 way = Vec2(x, y) - wanted.Min;
      tries.emplace_back(way.x * way.x + way.y * way.y, Vec2(x, y));
    }
  }
  std::ranges::sort(tries, [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.y, a.second.x) < std::tie(b.first, b.second.y, b.second.x);
  });
  for (const auto& [distance, at] : tries) {
    const Rect moved{at, at + size};
    if (std::ranges::none_of(taken, [&](const Rect& other) { return Covers(moved, other); })) return moved;
  }
  const Vec2 at(within(0, wanted.Min.x), within(1, wanted.Min.y));
  return {at, at + size};
}

Vec2 LayoutArea(const SceneObject& panel) {
  const SceneObject* corner = panel.Parent();
  const SceneObject* area = corner ? corner->Parent() : nullptr;
  const RectTransform* frame = area ? area->Find<RectTransform>() : nullptr;
  return frame ? frame->Size() : Vec2(0);
}

// The panel hangs from a corner object, anchored to its corner of the area: its place from the area's bottom left
// corner in another area is its place from the corner object, and where that object would be there.
Vec2 CarriedPlace(const SceneObject& panel, Vec2 place, Vec2 from) {
  const SceneObject* corner = panel.Parent();
  const SceneObject* area = corner ? corner->Parent() : nullptr;
  const RectTransform* frame = area ? area->Find<RectTransform>() : nullptr;
  const RectTransform* hangs = corner ? corner->Find<RectTransform>() : nullptr;
  if (!frame || !hangs) return place;
  const Vec2 now = frame->Size();
  const Vec2 cornerNow = (corner->Position() - frame->WorldBounds().Min) / PixelsPerUnit(*frame);
  const Vec2 own = hangs->GetAnchors().Min;
  const Vec2 cornerThen = cornerNow + own * (from - now);
  const RectTransform* shape = panel.Find<RectTransform>();
  const Vec2 half = shape ? shape->Size() * panel.LocalScale() / 2.f : Vec2(0);
  return FromOwnCorner(place + cornerThen, from, now, own, half) - cornerNow;
}

void MoveClear(SceneObject& panel, std::span<const Rect> taken) {
  const RectTransform* frame = panel.Find<RectTransform>();
  if (!frame) return;
  const Rect area = frame->WorldBounds();
  const Vec2 shift = NearestClear(area, Screen::Get().SafeArea(), taken).Min - area.Min;
  if (shift != Vec2(0)) panel.SetPosition(panel.Position() + shift);
}

// How far in from the nearest corner of the screen a control lies, along both axes.
float DepthIn(const Rect& area, const Rect& screen) {
  float depth = 0;
  for (int axis = 0; axis < 2; ++axis) {
    depth += std::max(0.f, std::min(area.Min[axis] - screen.Min[axis], screen.Max[axis] - area.Max[axis]));
  }
  return depth;
}

// Those nearest their corners keep their places, and those laid out further in make way for them: a stick dropped in
// the middle moves aside for the buttons of the corner, rather than sending them across the screen.
void PlacePanels(std::span<SceneObject* const> panels, std::span<const Vec2> places, Vec2 from,
                 std::span<const Rect> keepOut) {
  const Rect screen = Screen::Get().SafeArea();
  std::vector<std::pair<float, SceneObject*>> order;
  for (size_t i = 0; i < panels.size() && i < places.size(); ++i) {
    SceneObject* panel = panels[i];
    const RectTransform* frame = panel ? panel->Find<RectTransform>() : nullptr;
    if (!frame) continue;
    panel->SetLocalPosition(CarriedPlace(*panel, places[i], from));
    order.emplace_back(DepthIn(frame->WorldBounds(), screen), panel);
  }
  std::ranges::stable_sort(order, {}, &std::pair<float, SceneObject*>::first);
  std::vector<Rect> taken(keepOut.begin(), keepOut.end());
  for (const auto& [depth, panel] : order) {
    MoveClear(*panel, taken);
    taken.push_back(panel->Get<RectTransform>().WorldBounds());
  }
}

}  // namespace qv
