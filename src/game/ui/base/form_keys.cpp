#include "game/ui/base/form_keys.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

// A window's ✕ is its "Close".
constexpr std::string_view kCloseName = "Close";

bool IsReachable(const SceneObject& object) {
  const RectTransform* frame = object.Find<RectTransform>();
  if (!frame || !object.IsActiveInHierarchy()) return false;
  const SceneObject* hit = Ui::Get().ObjectAt(frame->WorldBounds().Center());
  return hit && hit->IsInside(object);
}

}  // namespace

void KeyButton::Describe(Fields& fields) { fields("Key", PressedBy); }

void FormKeys::OnUpdate() {
  const Input& input = Input::Get();
  for (const Key key : {Key::Escape, Key::Return}) {
    if (!input.WasPressed(key)) continue;
    const SceneObject& root = World::Get().Root();
    const auto fields = root.FindAllInChildren<InputField>();
    if (std::ranges::any_of(fields, [](const InputField* field) { return field->IsEditing(); })) return;
    for (Button* button : root.FindAllInChildren<Button>()) {
      const KeyButton* marked = button->Object().Find<KeyButton>();
      const bool isPressed =
          marked ? marked->PressedBy == key : key == Key::Escape && button->Object().Name == kCloseName;
      if (!isPressed || !button->Interactable || !IsReachable(button->Object())) continue;
      button->OnPointerClick({});
      return;
    }
  }
}

}  // namespace qv
