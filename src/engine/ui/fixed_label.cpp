#include "engine/ui/fixed_label.h"

#include <algorithm>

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
