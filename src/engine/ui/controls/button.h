// Controls that answer a click.
#pragma once

#include "engine/ui/controls/control.h"

namespace qv {

class Button : public Control {
 public:
  CallbackList<> Clicked;

  void OnPointerClick(const PointerEvent& pointer) override;
};

class Toggle : public Control {
 public:
  CallbackList<bool> ValueChanged;

  bool IsOn() const { return m_isOn; }
  // Tells ValueChanged when that is a change.
  void SetOn(bool on);

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& pointer) override;

 protected:
  void OnEnabled() override { ShowMark(); }

 private:
  void ShowMark();

  bool m_isOn = false;
  Ref<SceneObject> m_mark;  // shown while on
};

}  // namespace qv
