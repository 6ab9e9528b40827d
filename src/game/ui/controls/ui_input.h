// The on-screen stick. It turns a drag into one of eight directions and an analog offset.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace qv {

class PlayerInputMainUIForm;

class UIInput : public Component, public PressHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  bool TakesBackAHeldPointer() const override { return true; }
  void OnBeginDrag(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override { UpdateValue(Object().PointToLocal(pointer.Position)); }
  void OnEndDrag(const PointerEvent& pointer) override { UpdateValue({0, 0}); }

  // Lights the arrow that is switched on, or dims it.
  // Stores the push still held once more: one made while the hero took no input reached him as none.
  void PushAgain() {
    if (m_isTouched) UpdateValue(m_push);
  }
  void ShowCursor() { ColorArrows(m_curSorInputDirection); }
  void HideCursor() { ColorArrows(m_curSorIdleDirection); }

 private:
  void OnEnabled() override { ShowTouched(false); }
  void ShowTouched(bool touched);
  // Takes the finger's offset from the middle.
  void UpdateValue(Vec2 offset);
  void UpdateInputDirectionCursor(Vec2 offset);
  void ColorArrows(Color switchedOn);

  Ref<PlayerInputMainUIForm> m_playerInputUIForm;
  Ref<Image> m_imgBackGround;
  Ref<Image> m_imgPoint;  // the knob
  // Clockwise from down.
  std::vector<Ref<Image>> m_allDirections;
  bool m_enableDirectionArrow = true;
  bool m_isTouched = false;
  Vec2 m_push{0, 0};

  // Offsets of the knob, in the stick's own units: its dead zone, its travel, the least that counts as a direction,
  // and the one that is a full analog push.
  float m_minInputDistance = 5;
  float m_maxInputDistance = 100;
  float m_horizontalInputThresholdValue = 5;
  float m_inverseValue = 70;

  Color m_backGroundIdleColor;
  Color m_backGroundInputColor;
  Color m_idlePointColor;
  Color m_inputPointColor;
  Color m_curSorIdleDirection;
  Color m_curSorInputDirection;
};

}  // namespace qv
