#include "engine/ui/fixed_label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace qv {
namespace {

std::vector<FixedLabel*>& Labels() {
  static std::vector<FixedLabel*> labels;
  return labels;
}

}  // namespace

std::vector<Rect> FixedLabel::Shown(bool onScreen, const Affine& worldToScreen, bool otherSpace) {
  const Affine toWorld = worldToScreen.Inverse();
  std::vector<Rect> shown;
  for (const FixedLabel* label : Labels()) {
    const std::optional<Rect> bounds = label->Bounds();
    if (!bounds) continue;
    const bool labelOnScreen = label->IsOnScreen();
    if (!otherSpace && labelOnScreen != onScreen) continue;
    shown.push_back(labelOnScreen == onScreen ? *bounds
                                              : BoundsAfter(labelOnScreen ? toWorld : worldToScreen, *bounds));
  }
  return shown;
}

std::vector<Rect> FixedLabel::StandingInWorld(const Affine& worldToScreen, const SceneObject* except) {
  std::vector<Rect> standing;
  for (const FixedLabel* label : Labels()) {
    if (label->Rises || label->IsOnScreen()) continue;
    const SceneObject* part = &label->Object();
    while (part && part != except) part = part->Parent();
    if (except && part) continue;
    if (const std::optional<Rect> bounds = label->Bounds()) standing.push_back(BoundsAfter(worldToScreen, *bounds));
  }
  return standing;
}

// Each that it meets lifts it just clear above itself, and the lift only grows, so that it ends above them all. Once
// above one it never meets that one again, so each lifts it once at most: a pass for each, and one that finds nothing.
float FixedLabel::LiftClear(const Rect& own, std::span<const Rect> standing) {
  float lift = 0;
  for (std::size_t pass = 0; pass <= standing.size(); ++pass) {
    bool lifted = false;
    for (const Rect& other : standing) {
      const Rect at = own.Shifted(Vec2(0, lift));
      if (!(at.Min.x < other.Max.x && other.Min.x < at.Max.x && at.Min.y < other.Max.y && other.Min.y < at.Max.y))
        continue;
      // In floats its bottom could fall a hair short of the other's top, and meet it again: a few steps of rounding
      // more, at the size of either, and it is truly clear.
      const float margin =
          4 * std::numeric_limits<float>::epsilon() * std::max({1.f, std::abs(other.Max.y), std::abs(own.Min.y)});
      lift = std::max(lift, other.Max.y - own.Min.y + margin);
      lifted = true;
    }
    if (!lifted) break;
  }
  return lift;
}

void FixedLabel::KeepApart(const Affine& worldToScreen, float screenHeight) {
  // A little room between them, in pixels.
  constexpr float kGap = 4;
  const auto onScreen = [&](const FixedLabel& label) -> std::optional<Rect> {
    const std::optional<Rect> bounds = label.Bounds();
    if (!bounds || label.IsOnScreen()) return bounds;
    return BoundsAfter(worldToScreen, *bounds);
  };
  // One in the world goes on its way under a window, as the world does, rather than leap to the window's edge.
  std::vector<Rect> standing;
  std::vector<Rect> standingInWorld;
  for (const FixedLabel* label : Labels()) {
    if (label->Rises) continue;
    const std::optional<Rect> bounds = onScreen(*label);
    if (!bounds) continue;
    standing.push_back(bounds->Grown(Vec2(kGap)));
    if (!label->Covers || !label->IsOnScreen()) standingInWorld.push_back(standing.back());
  }
  for (FixedLabel* label : Labels()) {
    if (!label->Rises) continue;
    SceneObject& object = label->Object();
    if (object.LocalPosition() == label->m_liftedTo) object.SetLocalPosition(object.LocalPosition() - label->m_lift);
    label->m_lift = {};
    const std::optional<Rect> own = onScreen(*label);
    if (!own) continue;
    const float clear = LiftClear(*own, label->IsOnScreen() ? standing : standingInWorld);
    const float lift = std::min(clear, std::max(screenHeight - own->Max.y, 0.f));
    if (lift <= 0) continue;
    Affine toParent = object.Parent() ? object.Parent()->Matrix().Inverse() : Affine();
    if (!label->IsOnScreen()) toParent = toParent * worldToScreen.Inverse();
    label->m_lift = toParent.Vector(Vec2(0, lift));
    object.SetLocalPosition(object.LocalPosition() + label->m_lift);
    label->m_liftedTo = object.LocalPosition();
  }
}

void FixedLabel::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Rises", Rises);
  fields("Covers", Covers);
}

// A rectangle's own, else a text's letters, else whatever its object draws.
std::optional<Rect> FixedLabel::Bounds() const {
  if (const RectTransform* frame = Object().Find<RectTransform>()) return frame->WorldBounds();
  if (TextMesh* text = Object().Find<TextMesh>()) {
    if (text->Value.empty()) return std::nullopt;
    return text->WorldBounds();
  }
  const Drawable* drawn = Object().Find<Drawable>();
  if (!drawn || !drawn->IsActive()) return std::nullopt;
  const std::optional<Rect> local = drawn->LocalBounds();
  if (!local) return std::nullopt;
  return BoundsAfter(drawn->DrawTransform(), *local);
}

bool FixedLabel::IsOnScreen() const { return CanvasStateOf(Object()).OnScreen; }

void FixedLabel::OnEnabled() { Labels().push_back(this); }

void FixedLabel::OnDisabled() { std::erase(Labels(), this); }

}  // namespace qv
