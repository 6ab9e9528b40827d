// Adaptors that let a class of the hot-fix script stand behind an object of a template: each names the class by its
// short name and forwards the object's notices to methods of the same names. Nothing in the game's code refers to
// them; templates place them and scripts use them.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/shell/hot_fix/hot_fix_binding.h"

namespace qv {

class CanvasGroup;

// The common part: the class's name, and the binding made when the object is created.
class HotFixAdaptor : public Component {
 public:
  std::string m_lable;  // free, for people
  std::string m_hotFixTypeName;

  void Describe(Fields& fields) override;
  const HotFixBinding& Binding() const { return m_binding; }

 protected:
  HotFixAdaptor(HotFixBinding::Policy policy, std::span<const HotFixMethod> methods)
      : m_policy(policy), m_methods(methods) {}
  void OnCreated() override;

  HotFixBinding m_binding;

 private:
  HotFixBinding::Policy m_policy;
  std::span<const HotFixMethod> m_methods;
};

// A button with its own feedback: it dims while the pointer is over it and more while it is pressed.
class HotFixCommonButton : public HotFixAdaptor, public PressHandler {
 public:
  static constexpr float FadeTime = 0.3f;
  static constexpr float OnEnterAlpha = 0.7f;
  static constexpr float OnClickAlpha = 0.6f;

  HotFixCommonButton();
  void OnPointerEnter(const PointerEvent& pointer) override;
  void OnPointerExit(const PointerEvent& pointer) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnPointerClick(const PointerEvent& pointer) override;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  void FadeTo(float alpha);

  bool m_isEnter = false;
  Ref<CanvasGroup> m_CanvasGroup;
};

// Forwards the pointer's coming, going, pressing and dragging over its object, each behind its switch. "Over" comes
// on every frame between coming and going.
class HotFixEntityMouseEvent : public HotFixAdaptor, public PressHandler, public DragHandler {
 public:
  bool m_enableMouseEnter = false;
  bool m_enableMouseExit = false;
  bool m_enableMouseDown = false;
  bool m_enableMouseUp = false;
  bool m_enableMouseDrag = false;
  bool m_enableMouseOver = false;
  bool m_enableMouseUpAsButton = false;

  HotFixEntityMouseEvent();
  void Describe(Fields& fields) override;
  void OnPointerEnter(const PointerEvent& pointer) override;
  void OnPointerExit(const PointerEvent& pointer) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnPointerClick(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

 private:
  void OnUpdate() override;

  bool m_isOver = false;
};

// Forwards the 2D contact and trigger notices of its object, each behind its switch.
class HotFixUIPhysic : public HotFixAdaptor, public ContactListener {
 public:
  bool m_enableCollisionEnter2D = false;
  bool m_enableCollisionStay2D = false;
  bool m_enableCollisionExit2D = false;
  bool m_enableTriggerEnter2D = false;
  bool m_enableTriggerStay2D = false;
  bool m_enableTriggerExit2D = false;

  HotFixUIPhysic();
  void Describe(Fields& fields) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void ForwardCollision(bool enabled, std::size_t method, const Collision& collision);
};

// Forwards the pointer notices of a widget, each after the template's own handler of it.
class HotFixUIEventTools : public HotFixAdaptor, public PressHandler, public DragHandler {
 public:
  bool m_enableHotFixOnClick = true;
  bool m_enableHotFixOnEnter = true;
  bool m_enableHotFixOnExit = true;
  bool m_enableHotFixOnDown = true;
  bool m_enableHotFixOnUp = true;
  bool m_enableHotFixOnBeginDrag = true;
  bool m_enableHotFixOnDrag = true;
  bool m_enableHotFixOnEndDrag = true;
  bool m_enableHotFixOnDrop = true;
  // The template's own handlers, which run whatever the switches say.
  CallbackList<> m_OnClick, m_OnEnter, m_OnExit, m_OnDown, m_OnUp, m_OnBeginDrag, m_OnDrag, m_OnEndDrag, m_OnDrop;

  HotFixUIEventTools();
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& pointer) override;
  void OnPointerEnter(const PointerEvent& pointer) override;
  void OnPointerExit(const PointerEvent& pointer) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void OnDrop(const PointerEvent& pointer) override;
  void Test(std::string_view) {}

 private:
  void Notify(CallbackList<>& editorEvent, bool enabled, std::size_t method, const PointerEvent& pointer);
};

// Forward the change of a slider, a toggle, or either, on the same object.
class HotFixUIEvent : public HotFixAdaptor {
 public:
  HotFixUIEvent() : HotFixUIEvent(true, true) {}
  void OnSliderValueChanged(float value);
  void OnToggleValueChanged(bool value);

 protected:
  HotFixUIEvent(bool hearsSliders, bool hearsToggles);
  void OnCreated() override;

 private:
  bool m_hearsSliders;
  bool m_hearsToggles;
};
class HotFixSliderEvent : public HotFixUIEvent {
 public:
  HotFixSliderEvent();
};
class HotFixToggleEvent : public HotFixUIEvent {
 public:
  HotFixToggleEvent();
};

}  // namespace qv
