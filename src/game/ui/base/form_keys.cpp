#include "game/ui/base/form_keys.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

// A window's ✕ is its "Close".
constexpr std::string_view kCloseName = "Close";

bool IsClose(const Button& button) { return button.Object().Name == kCloseName; }

bool IsPressedBy(const Button& button, Key key) {
  if (const KeyButton* marked = button.Object().Find<KeyButton>()) {
    return marked->PressedBy == key || marked->AlsoPressedBy == key;
  }
  return key == Key::Escape && IsClose(button);
}

bool IsOffered(const Button& button, Key key) {
  return button.Interactable && button.Object().IsActiveInHierarchy() && IsPressedBy(button, key);
}

// The canvas that draws the object: the nearest one above it that draws its own tree.
const Canvas* DrawnBy(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (const Canvas* canvas = at->Find<Canvas>(); canvas && canvas->StandsAlone()) return canvas;
  }
  return nullptr;
}

// What a tap in the button's middle would land on, and whether that is the button.
struct Landing {
  const SceneObject* Hit = nullptr;
  bool Reaches = false;
};
Landing LandingOf(const SceneObject& object) {
  const RectTransform* frame = object.Find<RectTransform>();
  if (!frame) return {};
  const SceneObject* hit = Ui::Get().ObjectAt(frame->WorldBounds().Center());
  return {hit, hit && hit->IsInside(object)};
}

// Whether the canvas of what covers a button offers nothing to that key: then it only shows, as a curtain does.
bool OnlyShows(const SceneObject& cover, Key key, std::span<Button* const> buttons) {
  const Canvas* canvas = DrawnBy(cover);
  if (!canvas) return false;
  return std::ranges::none_of(buttons, [&](const Button* button) {
    return IsOffered(*button, key) && button->Object().IsInside(canvas->Object());
  });
}

bool MayPress(const Button& button, Key key, std::span<Button* const> buttons) {
  const Landing landing = LandingOf(button.Object());
  if (landing.Reaches) return true;
  return key == Key::Escape && IsClose(button) && landing.Hit && OnlyShows(*landing.Hit, key, buttons);
}

// Of two buttons, the one drawn over the other.
bool IsDrawnOver(const Button& button, const Button& other) {
  const Canvas* canvas = DrawnBy(button.Object());
  const Canvas* otherCanvas = DrawnBy(other.Object());
  return canvas && otherCanvas && canvas != otherCanvas && otherCanvas->IsDrawnBefore(*canvas);
}

}  // namespace

void KeyButton::Describe(Fields& fields) {
  fields("Key", PressedBy);
  fields("AlsoKey", AlsoPressedBy);
}

void FormKeys::OnUpdate() {
  const Input& input = Input::Get();
  for (const Key key : {Key::Escape, Key::Return}) {
    if (!input.WasPressed(key)) continue;
    const SceneObject& root = World::Get().Root();
    const auto fields = root.FindAllInChildren<InputField>();
    if (std::ranges::any_of(fields, [](const InputField* field) { return field->IsEditing(); })) return;
    const std::vector<Button*> buttons = root.FindAllInChildren<Button>();
    Button* top = nullptr;
    for (Button* button : buttons) {
      if (!IsOffered(*button, key) || !MayPress(*button, key, buttons)) continue;
      if (!top || IsDrawnOver(*button, *top)) top = button;
    }
    if (top) return top->OnPointerClick({});
  }
}

}  // namespace qv
