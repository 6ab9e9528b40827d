/*
 * Edits one line of text while m_editing is set, hearing keys through Ui's Typed and presses
 * through its Pressing. Insertions and deletions pass through Replace to SetValue, which stores
 * the text and tells listeners. The caret counts code points, not bytes, and MoveCaret keeps it
 * from 0 to the text's length. Arrange then copies the text to the label and slides it to the
 * caret.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/text.h"
#include "engine/input/desktop.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

void InputField::SetValue(std::string value) {
  if (value == m_value) return;
  m_value = std::move(value);
  // Keeps the caret within the new text, which may be shorter.
  MoveCaret(m_caret);
  ValueChanged(std::string(m_value));
}

void InputField::BeginEditing() {
  if (m_editing || !Interactable || !IsActive()) return;
  // This comes before SetTextEntry(true), because a field that ends its editing turns text entry
  // off.
  Ui::Get().Pressing(&Object());  // Any other field ends its editing.
  m_editing = true;
  m_valueBeforeEditing = m_value;
  MoveCaret(CountCodePoints(m_value));
  Input::Get().SetTextEntry(true);
  Ui::Get().Pressing.Add(this, &InputField::OnPressing);
  Ui::Get().Typed.Add(this, &InputField::OnTyped);
}

void InputField::EndEditing() {
  if (!m_editing) return;
  // Listening stops first, so an EditEnded listener finds the field idle and may begin editing
  // again. Disabling the field calls StopListening alone and tells no one.
  StopListening();
  EditEnded(std::string(m_value));
}

void InputField::StopListening() {
  if (!std::exchange(m_editing, false)) return;
  Input::Get().SetTextEntry(false);
  Ui::Get().Pressing.RemoveAll(this);
  Ui::Get().Typed.RemoveAll(this);
}

void InputField::OnPointerClick(const PointerEvent& pointer) {
  BeginEditing();
  if (!m_editing || !m_label) return;
  const float x = m_label->Object().PointToLocal(pointer.Position).x;
  const auto distanceToPointer = [&](int place) { return std::abs(m_label->OffsetOf(place) - x); };
  // A text of n characters has n + 1 caret places. With offsets 0, 10 and 20 and x at 14, place 1
  // is nearest.
  MoveCaret(std::ranges::min(std::views::iota(0, CountCodePoints(m_value) + 1), {}, distanceToPointer));
}

void InputField::OnPressing(SceneObject* pressed) {
  if (!pressed || !pressed->IsInside(Object())) EndEditing();
}

void InputField::OnTyped(const TextInput& input) {
  switch (input.Edit) {
    case TextEdit::Insert: return Insert(input.Text);
    case TextEdit::Paste: return Insert(Desktop::Get().Clipboard());
    case TextEdit::Copy: return Desktop::Get().SetClipboard(m_value);
    case TextEdit::Backspace: return Replace(std::max(m_caret - 1, 0), m_caret, "");
    case TextEdit::Delete: return Replace(m_caret, m_caret + 1, "");
    case TextEdit::Left: return MoveCaret(m_caret - 1);
    case TextEdit::Right: return MoveCaret(m_caret + 1);
    case TextEdit::Home: return MoveCaret(0);
    case TextEdit::End: return MoveCaret(CountCodePoints(m_value));
    case TextEdit::Submit: return EndEditing();
    // The old text returns before editing ends, so EditEnded reports that one.
    case TextEdit::Cancel: SetValue(m_valueBeforeEditing); return EndEditing();
  }
}

void InputField::Insert(std::string_view text) {
  std::string accepted;
  // With MaxLength 5 and 3 characters present, two more fit. Skipped control characters use up no
  // room, and a value already too long accepts nothing.
  for (int room = MaxLength - CountCodePoints(m_value); room > 0 && !text.empty();) {
    const char32_t codePoint = TakeCodePoint(text);
    if (codePoint < ' ') continue;
    AppendCodePoint(accepted, codePoint);
    --room;
  }
  Replace(m_caret, m_caret, accepted);
}

void InputField::Replace(int begin, int end, std::string_view text) {
  const std::string_view before = FirstCodePoints(m_value, begin);
  const std::string_view after = std::string_view(m_value).substr(FirstCodePoints(m_value, end).size());
  // Set before SetValue, which limits it to the new length. Replacing 1 to 3 of "abcd" with "X"
  // gives "aXd" and caret 2.
  m_caret = begin + CountCodePoints(text);
  SetValue(fmt::format("{}{}{}", before, text, after));
}

void InputField::MoveCaret(int place) {
  m_caret = Clamp(place, 0, CountCodePoints(m_value));
  m_caretMovedAt = Clock::RealTime();
}

void InputField::Arrange(Axis axis) {
  Control::Arrange(axis);
  if (axis != kAxisX || !m_label) return;
  m_label->Value = m_value;
  // It slides to show the caret, whole and at its own size.
  m_label->Abridge = false;
  m_label->ShrinkLimit = m_label->FontSize;
  if (m_placeholder) m_placeholder->SetActive(m_value.empty() && !m_editing);
  if (m_caretMark) ShowCaret();
}

void InputField::ShowCaret() {
  const bool blinkedOn = Repeat(Clock::RealTime() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
  m_caretMark->Object().SetActive(m_editing && blinkedOn);

  RectTransform& label = m_label->Frame();
  const float caretX = m_editing ? m_label->OffsetOf(m_caret) - label.Area().Min.x : 0;
  const float slideThatShowsCaret = std::min(label.Width() - m_caretMark->Width() - caretX, 0.f);
  // The label moves only as far as the caret needs. With a label 100 wide, a caret 2 wide and
  // caretX 150, it must lie between -150 and -52, so from 0 it slides to -52. When not editing,
  // both limits are 0 and the text returns to its start.
  label.SetAnchoredPosition({Clamp(label.AnchoredPosition().x, -caretX, slideThatShowsCaret), 0});
  m_caretMark->SetSpan(kAxisX, caretX, m_caretMark->Width());
}

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("Value", m_value);
  fields("MaxLength", MaxLength);
  fields("Label", m_label);
  fields("Caret", m_caretMark);
  fields("Placeholder", m_placeholder);
}

}  // namespace qv
