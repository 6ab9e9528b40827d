// A line of text that the player types. Editing starts with a tap, and ends with Return, Escape or a tap elsewhere.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text/text.h"

namespace qv {

class InputField : public Control {
 public:
  // In characters. It limits typing and pasting, not SetValue.
  int MaxLength = 200;
  CallbackList<const std::string&> ValueChanged;
  CallbackList<const std::string&> EditEnded;

  const std::string& Value() const { return m_value; }
  // Tells ValueChanged when that is a change.
  void SetValue(std::string value);

  bool IsEditing() const { return m_editing; }
  void BeginEditing();
  void EndEditing();

  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& pointer) override;

 protected:
  bool LooksPressed() const override { return m_editing; }
  void OnDisabled() override { StopListening(); }

 private:
  void StopListening();
  void OnPressing(SceneObject* pressed);
  void OnTyped(const TextInput& input);
  void Insert(std::string_view text);
  // Replaces the characters from `begin` up to `end`, and puts the caret after the new ones.
  void Replace(int begin, int end, std::string_view text);
  void MoveCaret(int place);
  void ShowCaret();

  std::string m_value;
  // The label fills a masked viewport, in which it slides to keep the caret in view. The caret is its child.
  Ref<Text> m_label;
  Ref<RectTransform> m_caretMark;
  Ref<SceneObject> m_placeholder;
  bool m_editing = false;
  std::string m_valueBeforeEditing;
  int m_caret = 0;
  float m_caretMovedAt = 0;
};

}  // namespace qv
