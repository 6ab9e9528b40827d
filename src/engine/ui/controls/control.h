// What every pressable widget shares: it can be switched off, and it looks pressed while a pointer holds it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace qv {

class Control : public Widget, public PressHandler {
 public:
  // A control that is not interactable is dimmed and does nothing, but still covers what lies behind it.
  bool Interactable = true;

  bool IsPressed() const { return Interactable && m_pointersDown > 0; }

  void Affect(CanvasState& state) const override;
  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;

  void OnPointerEnter(const PointerEvent& pointer) override;
  void OnPointerExit(const PointerEvent& pointer) override;
  void OnPointerDown(const PointerEvent& pointer) override { ++m_pointersDown; }
  void OnPointerUp(const PointerEvent& pointer) override { m_pointersDown = std::max(m_pointersDown - 1, 0); }

 protected:
  // Whether the pressed sprite shows.
  virtual bool LooksPressed() const { return IsPressed(); }

 private:
  // The image whose sprite changes with the state; the object's own unless set. Each sprite is optional.
  Ref<Image> m_target;
  SpritePtr m_hoverSprite;
  SpritePtr m_pressedSprite;
  SpritePtr m_disabledSprite;
  Color m_pressedTint{0.82f, 0.82f, 0.82f};
  Color m_disabledTint{0.62f, 0.6f, 0.66f};
  // How far the control sinks while pressed.
  float m_sink = 0;
  int m_pointersDown = 0;
  bool m_underMouse = false;
};

}  // namespace qv
