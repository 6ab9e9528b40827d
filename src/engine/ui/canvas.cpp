/*
 * Draws the widget trees of canvases, finds the object under a point, and scales a canvas to the
 * screen. Both walks hand a CanvasState down by value, so what a widget changes holds for its own
 * object and those below it, not for siblings. Drawing goes parent first and in child order, while
 * the search goes the opposite way, so its first hit is the one latest in drawing order. Both
 * leave out children through BelongsToParentCanvas and RowsInView.
 */
#include "engine/ui/canvas.h"

#include "engine/render/batcher.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

CanvasState Affected(CanvasState state, const SceneObject& object) {
  ForEachEnabled<Widget>(object, [&](const Widget& widget) { widget.Affect(state); });
  return state;
}

bool BelongsToParentCanvas(const SceneObject& child) {
  if (!child.IsActiveSelf()) return false;
  const Canvas* own = child.Find<Canvas>();
  // A disabled canvas hides its whole subtree, and one that overrides sorting is left to draw
  // itself.
  return !own || (own->IsEnabled() && !own->OverrideSorting);
}

void DrawTree(const SceneObject& object, Batcher& batcher, const CanvasState& state, const ScrollView* list) {
  if (state.Tint.a <= 0) return;
  Affine toWorld = object.Matrix();
  toWorld.Origin += state.Shift;
  const RectTransform* frame = object.Find<RectTransform>();
  // Culling skips just the object's own widgets: children may lie outside its frame, so the walk
  // goes on. An object without a frame is not culled.
  const bool clippedAway = state.Clip && frame && !state.Clip->Overlaps(frame->WorldBounds());
  if (!clippedAway) {
    // The clip is in world coordinates, so it is set with the transform reset, before the object's
    // own goes in.
    batcher.SetTransform({});
    batcher.SetClip(state.Clip);
    batcher.SetTransform(toWorld);
    ForEachEnabled<Widget>(object, [&](Widget& widget) { widget.Draw(batcher, state); });
  }
  list = ListAt(object, list);
  const RowsInView rows(list, object);
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (BelongsToParentCanvas(child) && !rows.LeavesOut(child)) DrawTree(child, batcher, Affected(state, child), list);
  }
}

// A handler needs no picture to be hit.
bool StopsPointers(const SceneObject& object) {
  bool stops = false;
  ForEachEnabled<Widget>(object, [&](const Widget& widget) { stops |= widget.StopsPointers(); });
  ForEachEnabled<PressHandler>(object, [&](const PressHandler&) { stops = true; });
  ForEachEnabled<DragHandler>(object, [&](const DragHandler&) { stops = true; });
  return stops;
}

SceneObject* TopmostAt(SceneObject& object, Vec2 point, const CanvasState& state, const ScrollView* list) {
  // Unlike the frame test at the end, this rules out the children as well.
  if (!state.TakesPointers || (state.Clip && !state.Clip->Contains(point))) return nullptr;
  list = ListAt(object, list);
  const RowsInView rows(list, object);
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    SceneObject& child = object.Child(i);
    if (!BelongsToParentCanvas(child) || rows.LeavesOut(child)) continue;
    if (SceneObject* hit = TopmostAt(child, point, Affected(state, child), list)) return hit;
  }
  const RectTransform* frame = object.Find<RectTransform>();
  return frame && frame->ContainsWorldPoint(point) && StopsPointers(object) ? &object : nullptr;
}

}  // namespace

CanvasState CanvasStateOf(const SceneObject& object) {
  // Ancestors are applied from the top down, so a nearer widget has the last word.
  return Affected(object.Parent() ? CanvasStateOf(*object.Parent()) : CanvasState(), object);
}

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->FindInParents<Canvas>(); }

SceneObject* Canvas::ObjectAt(Vec2 worldPoint) const {
  return TopmostAt(Object(), worldPoint, CanvasStateOf(Object()), ListAbove(Object()));
}

void Canvas::Draw(Batcher& batcher) {
  if (!StandsAlone()) return;
  CanvasState state = CanvasStateOf(Object());
  state.Shift += Object().DrawOffset();
  batcher.SetMaterial(&qv::Material::Unlit());
  DrawTree(Object(), batcher, state, ListAbove(Object()));
  // Keeps the last object's clip from cutting what is drawn next.
  batcher.SetClip({});
}

void Canvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("OverrideSorting", OverrideSorting);
}

void Canvas::OnEnabled() {
  OnReparented();
  Drawable::OnEnabled();
  if (Ui* ui = Ui::Find()) ui->Add(*this);
}

void Canvas::OnDisabled() {
  Drawable::OnDisabled();
  if (Ui* ui = Ui::Find()) ui->Remove(*this);
}

void Canvas::OnReparented() { OnScreen = Object().FindInParents<CanvasScaler>() != nullptr; }

float CanvasScaler::ScaleFactor() const {
  if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return 1;
  const Vec2 ratio = Vec2(Screen::Get().Size()) / ReferenceResolution;
  // For a 1600x900 screen and an 800x600 reference the ratios are 2 and 1.5. Unset gives 1.5, so
  // the whole reference fits; 0 gives 2 and 0.5 gives 1.75.
  return MatchWidthOrHeight ? Lerp(ratio.x, ratio.y, *MatchWidthOrHeight) : std::min(ratio.x, ratio.y);
}

void CanvasScaler::Apply() {
  const Vec2 screen(Screen::Get().Size());
  const float scale = ScaleFactor();
  Frame().SetAnchors({ShareOf(Align::Center), ShareOf(Align::Center)});
  // Size times scale gives the screen again: at scale 1.5, 1600x900 becomes about 1067x600 units.
  Frame().SetSize(screen / scale);
  Object().SetLocalScale(Vec2(scale));
  Object().SetPosition(screen * Frame().Pivot());
}

void CanvasScaler::Affect(CanvasState& state) const {
  // Assigned, not multiplied, so the scaler nearest to the object decides.
  state.PixelsPerUnit = ScaleFactor();
  state.OnScreen = true;
}

void CanvasScaler::Arrange(Axis axis) {
  // Apply handles both axes at once, so the pass for the other one has nothing left to do.
  if (axis == kAxisX) Apply();
}

void CanvasScaler::Describe(Fields& fields) {
  fields("ReferenceResolution", ReferenceResolution);
  fields("MatchWidthOrHeight", MatchWidthOrHeight);
}

}  // namespace qv
