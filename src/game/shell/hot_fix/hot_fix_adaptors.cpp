/*
 * Passes engine events on to script types that are chosen by name. Each adaptor gives its base a
 * policy and a method table, binds the named type in OnCreated, and from then on calls Forward
 * with an index into that table. The per-event switches of the mouse, physics and pointer adaptors
 * decide whether an event reaches the script. Buttons also fade their canvas group, and the slider
 * and toggle adaptors listen to a control on their own object.
 */
#include "game/shell/hot_fix/hot_fix_adaptors.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/widget.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

using Policy = HotFixBinding::Policy;

// The enumerators are indexes into kButtonMethods, so both must keep the same order;
// kClickedButton is 2 and picks "OnClickedButton".
enum ButtonMethod : std::size_t { kEnterButton, kExitButton, kClickedButton };
// In this table and the ones below, the number beside a name equals the count of values that the
// adaptor passes to Forward after the index. Change both together.
constexpr HotFixMethod kButtonMethods[] = {{"OnEnterButton", 1}, {"OnExitButton", 1}, {"OnClickedButton", 1}};

enum MouseMethod : std::size_t {
  kMouseEnter,
  kMouseExit,
  kMouseDown,
  kMouseUp,
  kMouseDrag,
  kMouseOver,
  kMouseUpAsButton
};
// Listed in the order of MouseMethod. An entry inserted in only one of the two would send later
// events to the wrong script method.
constexpr HotFixMethod kMouseMethods[] = {{"OnMouseEnter", 1},     {"OnMouseExit", 1}, {"OnMouseDown", 1},
                                          {"OnMouseUp", 1},        {"OnMouseDrag", 1}, {"OnMouseOver", 1},
                                          {"OnMouseUpAsButton", 1}};

// Collisions and triggers share one table, so the trigger indexes start at 3, after the three
// collision entries.
enum PhysicMethod : std::size_t {
  kCollisionEnter,
  kCollisionStay,
  kCollisionExit,
  kTriggerEnter,
  kTriggerStay,
  kTriggerExit
};
constexpr HotFixMethod kPhysicMethods[] = {{"OnCollisionEnter2D", 2}, {"OnCollisionStay2D", 2},
                                           {"OnCollisionExit2D", 2},  {"OnTriggerEnter2D", 2},
                                           {"OnTriggerStay2D", 2},    {"OnTriggerExit2D", 2}};

enum PointerMethod : std::size_t {
  kPointerClick,
  kPointerEnter,
  kPointerExit,
  kPointerDown,
  kPointerUp,
  kBeginDrag,
  kDrag,
  kEndDrag,
  kDrop
};
// In the order of PointerMethod: kBeginDrag is 5 and must stay on "OnBeginDrag".
constexpr HotFixMethod kPointerMethods[] = {{"OnPointerClick", 2}, {"OnPointerEnter", 2}, {"OnPointerExit", 2},
                                            {"OnPointerDown", 2},  {"OnPointerUp", 2},    {"OnBeginDrag", 2},
                                            {"OnDrag", 2},         {"OnEndDrag", 2},      {"OnDrop", 2}};

enum ValueMethod : std::size_t { kToggleChanged, kSliderChanged };
// Both entries are in the table of every HotFixUIEvent, although a slider or toggle adaptor
// listens to just one kind of control.
constexpr HotFixMethod kValueMethods[] = {{"OnToggleValueChanged", 2}, {"OnSliderValueChanged", 2}};

// What a script gets to know of a pointer.
ScriptValue PointerTable(const PointerEvent& pointer) { return ScriptValue(fmt::format("{}", pointer.Id)); }

// What a script gets to know of a contact: the other collider and its object, the point where they touch and the way
// away from the other, each point as {x, y}.
ScriptValue CollisionTable(const Collision& collision) {
  // The domain is dereferenced without a check, so it must exist by now. ForwardCollision asks
  // HasType before it calls this.
  const ScriptDomain& script = *MyGameEntry::MyHotFix->AppDoMainInstance;
  const auto point = [&script](Vec2 value) {
    ScriptValue table = script.NewTable();
    table.Set("x", value.x);
    table.Set("y", value.y);
    return table;
  };
  ScriptValue table = script.NewTable();
  // The collider and its object are passed by address, while the two points below are copied into
  // new tables as plain numbers.
  table.Set("collider", &collision.Other);
  table.Set("gameObject", &collision.Other.Object());
  table.Set("point", point(collision.Point));
  table.Set("normal", point(collision.Normal));
  return table;
}

}  // namespace

void HotFixAdaptor::Describe(Fields& fields) {
  fields("m_lable", m_lable);
  fields("m_hotFixTypeName", m_hotFixTypeName);
}

// Binding waits until here because the type's name is a described field; the constructor receives
// just the policy and the method table.
void HotFixAdaptor::OnCreated() { m_binding.Bind(m_hotFixTypeName, m_policy, m_methods); }

HotFixCommonButton::HotFixCommonButton() : HotFixAdaptor(Policy::Shared, kButtonMethods) {}

// Replaces the base version without calling it, so this class has to do its own binding, with the
// same policy and table as its constructor passes on.
void HotFixCommonButton::OnCreated() {
  m_CanvasGroup = &Object().GetOrAdd<CanvasGroup>();
  // A missing type is only reported. Bind is still called below, and the button keeps its fades
  // either way.
  if (!HotFixBinding::TypeExists(m_hotFixTypeName)) {
    Log::Warning("NNN    {}  m_hotFixTypeName:{}", Object().Name, m_hotFixTypeName);
  }
  if (m_binding.Bind(m_hotFixTypeName, Policy::Shared, kButtonMethods)) Log::Info("YYY");
}

// The earlier fade has to stop first, or two routines would write the same alpha when the pointer
// enters and leaves quickly. StopAllRoutines is not limited to fades: any other routine started on
// this component would end here too.
void HotFixCommonButton::FadeTo(float alpha) {
  StopAllRoutines();
  StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, alpha, FadeTime));
}

void HotFixCommonButton::OnPointerEnter(const PointerEvent&) {
  // Remembered for OnPointerUp, which has to know whether the pointer is still over the button.
  m_isEnter = true;
  FadeTo(OnEnterAlpha);
  m_binding.Forward(kEnterButton, &Object());
}

void HotFixCommonButton::OnPointerExit(const PointerEvent&) {
  m_isEnter = false;
  FadeTo(1);
  m_binding.Forward(kExitButton, &Object());
}

// The pressed look is set at once, without a fade. The script hears nothing of the press itself,
// only of the click.
void HotFixCommonButton::OnPointerDown(const PointerEvent&) { m_CanvasGroup->Alpha = OnClickAlpha; }

void HotFixCommonButton::OnPointerUp(const PointerEvent&) {
  // When the pointer has left during the press, OnPointerExit has already started the fade to 1,
  // and the hover alpha must not replace it.
  if (m_isEnter) m_CanvasGroup->Alpha = OnEnterAlpha;
}

void HotFixCommonButton::OnPointerClick(const PointerEvent&) { m_binding.Forward(kClickedButton, &Object()); }

void HotFixCommonButton::OnDisabled() {
  // Puts back full alpha, so that a button disabled while hovered or pressed does not come back
  // half faded. The group is null until OnCreated has run.
  if (m_CanvasGroup) m_CanvasGroup->Alpha = 1;
}

HotFixEntityMouseEvent::HotFixEntityMouseEvent() : HotFixAdaptor(Policy::Own, kMouseMethods) {}

void HotFixEntityMouseEvent::Describe(Fields& fields) {
  // The base fields hold the script type's name; without this call the adaptor would have no type
  // to bind.
  HotFixAdaptor::Describe(fields);
  fields("m_enableMouseEnter", m_enableMouseEnter);
  fields("m_enableMouseExit", m_enableMouseExit);
  fields("m_enableMouseDown", m_enableMouseDown);
  fields("m_enableMouseUp", m_enableMouseUp);
  fields("m_enableMouseDrag", m_enableMouseDrag);
  fields("m_enableMouseOver", m_enableMouseOver);
  fields("m_enableMouseUpAsButton", m_enableMouseUpAsButton);
}

void HotFixEntityMouseEvent::OnPointerEnter(const PointerEvent&) {
  // Kept up to date even when the enter event is switched off, because OnUpdate relies on it for
  // the over event.
  m_isOver = true;
  if (m_enableMouseEnter) m_binding.Forward(kMouseEnter, &Object());
}
void HotFixEntityMouseEvent::OnPointerExit(const PointerEvent&) {
  m_isOver = false;
  if (m_enableMouseExit) m_binding.Forward(kMouseExit, &Object());
}
void HotFixEntityMouseEvent::OnPointerDown(const PointerEvent&) {
  if (m_enableMouseDown) m_binding.Forward(kMouseDown, &Object());
}
void HotFixEntityMouseEvent::OnPointerUp(const PointerEvent&) {
  if (m_enableMouseUp) m_binding.Forward(kMouseUp, &Object());
}
void HotFixEntityMouseEvent::OnPointerClick(const PointerEvent&) {
  // A click stands in for the mouse-up-as-button event, and is separate from the plain release in
  // OnPointerUp.
  if (m_enableMouseUpAsButton) m_binding.Forward(kMouseUpAsButton, &Object());
}
void HotFixEntityMouseEvent::OnDrag(const PointerEvent&) {
  if (m_enableMouseDrag) m_binding.Forward(kMouseDrag, &Object());
}
// No pointer event repeats while the pointer rests on the object, so the over event is sent from
// here, once per update between enter and exit.
void HotFixEntityMouseEvent::OnUpdate() {
  if (m_isOver && m_enableMouseOver) m_binding.Forward(kMouseOver, &Object());
}

HotFixUIPhysic::HotFixUIPhysic() : HotFixAdaptor(Policy::Own, kPhysicMethods) {}

void HotFixUIPhysic::Describe(Fields& fields) {
  HotFixAdaptor::Describe(fields);
  fields("m_enableCollisionEnter2D", m_enableCollisionEnter2D);
  fields("m_enableCollisionStay2D", m_enableCollisionStay2D);
  fields("m_enableCollisionExit2D", m_enableCollisionExit2D);
  fields("m_enableTriggerEnter2D", m_enableTriggerEnter2D);
  fields("m_enableTriggerStay2D", m_enableTriggerStay2D);
  fields("m_enableTriggerExit2D", m_enableTriggerExit2D);
}

// A contact is handed on with its data, a trigger with the other collider.
void HotFixUIPhysic::ForwardCollision(bool enabled, std::size_t method, const Collision& collision) {
  // Arguments are built before Forward is entered, so HasType is asked first. Without it, three
  // script tables would be made for each contact even when no type is bound, and a stay event can
  // repeat often.
  if (enabled && m_binding.HasType()) m_binding.Forward(method, &Object(), CollisionTable(collision));
}
void HotFixUIPhysic::OnCollisionEnter(const Collision& c) {
  ForwardCollision(m_enableCollisionEnter2D, kCollisionEnter, c);
}
void HotFixUIPhysic::OnCollisionStay(const Collision& c) {
  ForwardCollision(m_enableCollisionStay2D, kCollisionStay, c);
}
void HotFixUIPhysic::OnCollisionExit(const Collision& c) {
  ForwardCollision(m_enableCollisionExit2D, kCollisionExit, c);
}
void HotFixUIPhysic::OnTriggerEnter(Collider& other) {
  // The other collider is passed directly, so no table is built and no HasType check comes first
  // as it does for contacts.
  if (m_enableTriggerEnter2D) m_binding.Forward(kTriggerEnter, &Object(), &other);
}
void HotFixUIPhysic::OnTriggerStay(Collider& other) {
  if (m_enableTriggerStay2D) m_binding.Forward(kTriggerStay, &Object(), &other);
}
void HotFixUIPhysic::OnTriggerExit(Collider& other) {
  if (m_enableTriggerExit2D) m_binding.Forward(kTriggerExit, &Object(), &other);
}

HotFixUIEventTools::HotFixUIEventTools() : HotFixAdaptor(Policy::Own, kPointerMethods) {}

void HotFixUIEventTools::Describe(Fields& fields) {
  HotFixAdaptor::Describe(fields);
  fields("m_enableHotFixOnClick", m_enableHotFixOnClick);
  fields("m_enableHotFixOnEnter", m_enableHotFixOnEnter);
  fields("m_enableHotFixOnExit", m_enableHotFixOnExit);
  fields("m_enableHotFixOnDown", m_enableHotFixOnDown);
  fields("m_enableHotFixOnUp", m_enableHotFixOnUp);
  fields("m_enableHotFixOnBeginDrag", m_enableHotFixOnBeginDrag);
  fields("m_enableHotFixOnDrag", m_enableHotFixOnDrag);
  fields("m_enableHotFixOnEndDrag", m_enableHotFixOnEndDrag);
  fields("m_enableHotFixOnDrop", m_enableHotFixOnDrop);
}

// The common path of all nine pointer events: the native callbacks first, then the script.
void HotFixUIEventTools::Notify(CallbackList<>& editorEvent, bool enabled, std::size_t method,
                                const PointerEvent& pointer) {
  // Runs whatever the switch says; enabled holds back only the script call, along with the
  // building of its pointer value.
  editorEvent();
  if (enabled) m_binding.Forward(method, &Object(), PointerTable(pointer));
}

void HotFixUIEventTools::OnPointerClick(const PointerEvent& p) {
  Notify(m_OnClick, m_enableHotFixOnClick, kPointerClick, p);
}
void HotFixUIEventTools::OnPointerEnter(const PointerEvent& p) {
  Notify(m_OnEnter, m_enableHotFixOnEnter, kPointerEnter, p);
}
void HotFixUIEventTools::OnPointerExit(const PointerEvent& p) {
  Notify(m_OnExit, m_enableHotFixOnExit, kPointerExit, p);
}
void HotFixUIEventTools::OnPointerDown(const PointerEvent& p) {
  Notify(m_OnDown, m_enableHotFixOnDown, kPointerDown, p);
}
void HotFixUIEventTools::OnPointerUp(const PointerEvent& p) { Notify(m_OnUp, m_enableHotFixOnUp, kPointerUp, p); }
void HotFixUIEventTools::OnBeginDrag(const PointerEvent& p) {
  Notify(m_OnBeginDrag, m_enableHotFixOnBeginDrag, kBeginDrag, p);
}
void HotFixUIEventTools::OnDrag(const PointerEvent& p) { Notify(m_OnDrag, m_enableHotFixOnDrag, kDrag, p); }
void HotFixUIEventTools::OnEndDrag(const PointerEvent& p) { Notify(m_OnEndDrag, m_enableHotFixOnEndDrag, kEndDrag, p); }
void HotFixUIEventTools::OnDrop(const PointerEvent& p) { Notify(m_OnDrop, m_enableHotFixOnDrop, kDrop, p); }

// The two flags choose which controls OnCreated looks for. The subclasses below set one each, so a
// slider adaptor ignores a toggle on the same object.
HotFixUIEvent::HotFixUIEvent(bool hearsSliders, bool hearsToggles)
    : HotFixAdaptor(Policy::Shared, kValueMethods), m_hearsSliders(hearsSliders), m_hearsToggles(hearsToggles) {}
HotFixSliderEvent::HotFixSliderEvent() : HotFixUIEvent(true, false) {}
HotFixToggleEvent::HotFixToggleEvent() : HotFixUIEvent(false, true) {}

// The slider or toggle of the same object tells its changes by itself.
void HotFixUIEvent::OnCreated() {
  // Bound before the listeners are added, so that the first change of value already finds the
  // binding set up.
  HotFixAdaptor::OnCreated();
  // Stays null when this kind is not wanted or the object has no such control; then no listener is
  // added and the adaptor stays silent.
  auto* slider = m_hearsSliders ? Object().Find<Slider>() : nullptr;
  auto* toggle = m_hearsToggles ? Object().Find<Toggle>() : nullptr;
  if (slider) slider->ValueChanged.Add(this, &HotFixUIEvent::OnSliderValueChanged);
  if (toggle) toggle->ValueChanged.Add(this, &HotFixUIEvent::OnToggleValueChanged);
}

// The value goes first and the object second, unlike the other adaptors, which put the object
// first. Script methods depend on this order.
void HotFixUIEvent::OnSliderValueChanged(float value) { m_binding.Forward(kSliderChanged, value, &Object()); }
void HotFixUIEvent::OnToggleValueChanged(bool value) { m_binding.Forward(kToggleChanged, value, &Object()); }

}  // namespace qv
