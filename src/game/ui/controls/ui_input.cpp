/*
 * Turns a finger's offset from the stick's middle into a knob position, one of eight raw
 * directions and an analog push, and hands both inputs to the form. Press, drag and release all
 * end in UpdateValue, which also remembers the push so that PushAgain can send it once more.
 */
#include "game/ui/controls/ui_input.h"

#include "game/ui/controls/player_input_main_ui_form.h"

namespace qv {
namespace {

// Clockwise from down.
constexpr Vec2 kDirections[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};
constexpr float kSectorDegrees = 360.f / std::size(kDirections);

std::size_t SectorOf(Vec2 offset) {
  // Folds the angle out to a full turn, as the one from down is the same on either side.
  const float fromDown = AngleBetween(offset, kDown);
  const float clockwise = offset.x > 0 ? 360 - fromDown : fromDown;
  // The half centres each 45-degree sector on its direction, and the remainder wraps the last half
  // sector round to down: 350 degrees gives 7.78 + 0.5, so 8, which becomes 0.
  return FloorToInt(clockwise / kSectorDegrees + 0.5f) % std::size(kDirections);
}

}  // namespace

void UIInput::Describe(Fields& fields) {
  fields("Form", m_playerInputUIForm);
  fields("BackGround", m_imgBackGround);
  fields("Point", m_imgPoint);
  fields("Directions", m_allDirections);
  fields("EnableDirectionArrow", m_enableDirectionArrow);
  fields("BackGroundIdleColor", m_backGroundIdleColor);
  fields("BackGroundInputColor", m_backGroundInputColor);
  fields("IdlePointColor", m_idlePointColor);
  fields("InputPointColor", m_inputPointColor);
  fields("IdleDirectionColor", m_curSorIdleDirection);
  fields("InputDirectionColor", m_curSorInputDirection);
}

void UIInput::OnPointerDown(const PointerEvent& pointer) {
  // A press steers at once, without waiting for the finger to move.
  ShowTouched(true);
  OnDrag(pointer);
}

void UIInput::OnPointerUp(const PointerEvent& pointer) {
  ShowTouched(false);
  UpdateValue({0, 0});
}

void UIInput::ShowTouched(bool touched) {
  m_isTouched = touched;
  m_imgBackGround->Color = touched ? m_backGroundInputColor : m_backGroundIdleColor;
  m_imgPoint->Color = touched ? m_inputPointColor : m_idlePointColor;
}

void UIInput::UpdateValue(Vec2 offset) {
  // Below the dead zone the push is exactly zero, which the arrows test for; beyond the travel it
  // is shortened but keeps its direction.
  offset = Length(offset) < m_minInputDistance ? Vec2(0) : MoveTowards(Vec2(0), offset, m_maxInputDistance);
  m_push = offset;
  m_imgPoint->Object().SetLocalPosition(offset);

  const Vec2 raw = Length(offset) >= m_horizontalInputThresholdValue ? kDirections[SectorOf(offset)] : Vec2(0);
  m_playerInputUIForm->SetInputRow(raw.x, raw.y);
  // The analog push is full before the knob's travel ends: with the defaults, 35 gives 0.5, and 70
  // to 100 give 1.
  m_playerInputUIForm->SetInput(Clamp(offset.x / m_inverseValue, -1, 1), Clamp(offset.y / m_inverseValue, -1, 1));
  UpdateInputDirectionCursor(offset);
  // Comes after the arrows are switched, because the colouring reads which of them is active.
  ShowCursor();
}

void UIInput::UpdateInputDirectionCursor(Vec2 offset) {
  if (!m_enableDirectionArrow) return;
  for (std::size_t i = 0; i < m_allDirections.size(); ++i) {
    if (m_allDirections[i]) m_allDirections[i]->Object().SetActive(offset != Vec2(0) && i == SectorOf(offset));
  }
}

void UIInput::ColorArrows(Color switchedOn) {
  if (!m_enableDirectionArrow) return;
  for (const Ref<Image>& arrow : m_allDirections) {
    if (arrow) arrow->Color = arrow->Object().IsActiveSelf() ? switchedOn : m_curSorIdleDirection;
  }
}

}  // namespace qv
