#include "game/shell/hot_fix/hot_fix_logic.h"

#include "framework/ui/ui_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

using Policy = HotFixBinding::Policy;

enum FormMethod : std::size_t {
  kFormInit,
  kFormOpen,
  kFormUpdate,
  kFormClose,
  kFormPause,
  kFormResume,
  kFormCover,
  kFormReveal,
  kFormRefocus,
  kFormDepthChanged,
  kFormSetVisible
};
constexpr HotFixMethod kFormMethods[] = {
    {"OnInit", 2},  {"OnOpen", 1},   {"OnUpdate", 2},  {"OnClose", 1},        {"OnPause", 0},           {"OnResume", 0},
    {"OnCover", 0}, {"OnReveal", 0}, {"OnRefocus", 1}, {"OnDepthChanged", 2}, {"InternalSetVisible", 1}};

enum EntityMethod : std::size_t {
  kEntityInit,
  kEntityShow,
  kEntityHide,
  kEntityAttached,
  kEntityDetached,
  kEntityAttachTo,
  kEntityDetachFrom,
  kEntityUpdate
};
constexpr HotFixMethod kEntityMethods[] = {{"OnInit", 2},     {"OnShow", 1},     {"OnHide", 1},       {"OnAttached", 3},
                                           {"OnDetached", 2}, {"OnAttachTo", 3}, {"OnDetachFrom", 2}, {"OnUpdate", 2}};

// What a script is handed of open data: its own value, or nothing.
ScriptValue ScriptData(const UserData& userData) {
  if (const auto* form = userData.As<HotFixUIFormData>()) return form->UserData;
  if (const auto* value = userData.As<ScriptValue>()) return *value;
  return {};
}

}  // namespace

void HotFixFramixForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("m_hotFixTypeName", m_hotFixTypeName);
  fields("m_hotFixUITools", m_hotFixUITools);
}

void HotFixFramixForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  BindAndInit(userData);
}

// The form itself was initialised when it was made, which is done once per form; so the class is bound and told of
// the init here, and the form opens again for it and comes to the top of its group.
void HotFixFramixForm::OnHotfixInit(std::string_view typeName, const UserData& userData) {
  if (!m_hotFixTypeName.empty()) return;
  m_hotFixTypeName = typeName;
  BindAndInit(userData);
  OnOpen(userData);
  MyGameEntry::UI->RefocusUIForm(*this, userData);
}

void HotFixFramixForm::BindAndInit(const UserData& userData) {
  m_binding.Bind(m_hotFixTypeName, Policy::Shared, kFormMethods);
  m_binding.Forward(kFormInit, ScriptData(userData), this);
}

void HotFixFramixForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_binding.Forward(kFormOpen, ScriptData(userData));
}

void HotFixFramixForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  FramixForm::OnUpdate(elapseSeconds, realElapseSeconds);
  m_binding.Forward(kFormUpdate, elapseSeconds, realElapseSeconds);
}

void HotFixFramixForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  m_binding.Forward(kFormClose, ScriptData(userData));
}

void HotFixFramixForm::OnPause() {
  FramixForm::OnPause();
  m_binding.Forward(kFormPause);
}

void HotFixFramixForm::OnResume() {
  FramixForm::OnResume();
  m_binding.Forward(kFormResume);
}

void HotFixFramixForm::OnCover() {
  FramixForm::OnCover();
  m_binding.Forward(kFormCover);
}

void HotFixFramixForm::OnReveal() {
  FramixForm::OnReveal();
  m_binding.Forward(kFormReveal);
}

void HotFixFramixForm::OnRefocus(const UserData& userData) {
  FramixForm::OnRefocus(userData);
  m_binding.Forward(kFormRefocus, ScriptData(userData));
}

void HotFixFramixForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  FramixForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  m_binding.Forward(kFormDepthChanged, uiGroupDepth, depthInUIGroup);
}

void HotFixFramixForm::InternalSetVisible(bool visible) {
  FramixForm::InternalSetVisible(visible);
  m_binding.Forward(kFormSetVisible, visible);
}

void HotFixEntity::OnInit(const UserData& userData) {
  Entity::OnInit(userData);
  const auto* data = userData.As<std::shared_ptr<EntityData>>();
  m_Data = data ? std::dynamic_pointer_cast<HotFixEntityData>(*data) : nullptr;
  if (m_Data) HotFixEntityName = m_Data->HotFixEntityName;
  m_binding.Bind(HotFixEntityName, Policy::Shared, kEntityMethods);
  m_binding.Forward(kEntityInit, m_Data ? m_Data->UserData : ScriptValue(), this);
}

void HotFixEntity::OnShow(const UserData& userData) {
  Entity::OnShow(userData);
  const auto* data = userData.As<std::shared_ptr<EntityData>>();
  m_Data = data ? std::dynamic_pointer_cast<HotFixEntityData>(*data) : nullptr;
  m_binding.Forward(kEntityShow, m_Data ? m_Data->UserData : ScriptValue());
}

void HotFixEntity::OnHide(bool isShutdown, const UserData& userData) {
  Entity::OnHide(isShutdown, userData);
  m_binding.Forward(kEntityHide, ScriptData(userData));
  m_Data.reset();
}

void HotFixEntity::OnAttached(EntityLogic& child, SceneObject& parentTransform, const UserData& userData) {
  Entity::OnAttached(child, parentTransform, userData);
  m_binding.Forward(kEntityAttached, &child, &parentTransform, ScriptData(userData));
}

void HotFixEntity::OnDetached(EntityLogic& child, const UserData& userData) {
  Entity::OnDetached(child, userData);
  m_binding.Forward(kEntityDetached, &child, ScriptData(userData));
}

void HotFixEntity::OnAttachTo(EntityLogic& parent, SceneObject& parentTransform, const UserData& userData) {
  Entity::OnAttachTo(parent, parentTransform, userData);
  m_binding.Forward(kEntityAttachTo, &parent, &parentTransform, ScriptData(userData));
}

void HotFixEntity::OnDetachFrom(EntityLogic& parent, const UserData& userData) {
  Entity::OnDetachFrom(parent, userData);
  m_binding.Forward(kEntityDetachFrom, &parent, ScriptData(userData));
}

void HotFixEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  m_binding.Forward(kEntityUpdate, elapseSeconds, realElapseSeconds);
}

}  // namespace qv
