// A form and an entity whose behaviour is a class of the hot-fix script: every call of the framework runs the base's
// part first and is then forwarded to the method of the same name.
#pragma once

#include "game/services/entities/entity.h"
#include "game/shell/hot_fix/hot_fix_binding.h"
#include "game/shell/hot_fix/reference_boxes.h"
#include "game/ui/base/framix_form.h"

namespace qv {

// The open data of a script's form, and what it shows an entity with.
struct HotFixUIFormData {
  ScriptValue UserData;
};
struct HotFixEntityData : EntityData {
  std::string HotFixEntityName;  // the short name of the script class
  ScriptValue UserData;
};

class HotFixFramixForm : public FramixForm {
 public:
  std::string m_hotFixTypeName;
  HotFixUITools m_hotFixUITools;

  void Describe(Fields& fields) override;
  // Lets a script adopt a form whose class was left empty on the template: the class is told of the init and the
  // opening, and the form comes to the top of its group. Does nothing once it has a class.
  void OnHotfixInit(std::string_view typeName, const UserData& userData);
  const HotFixBinding& Binding() const { return m_binding; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnPause() override;
  void OnResume() override;
  void OnCover() override;
  void OnReveal() override;
  void OnRefocus(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void InternalSetVisible(bool visible) override;

 private:
  void BindAndInit(const UserData& userData);

  HotFixBinding m_binding;
};

class HotFixEntity : public Entity {
 public:
  std::string Label;
  std::string HotFixEntityName;
  std::shared_ptr<HotFixEntityData> m_Data;

  const HotFixBinding& Binding() const { return m_binding; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  void OnHide(bool isShutdown, const UserData& userData) override;
  void OnAttached(EntityLogic& child, SceneObject& parentTransform, const UserData& userData) override;
  void OnDetached(EntityLogic& child, const UserData& userData) override;
  void OnAttachTo(EntityLogic& parent, SceneObject& parentTransform, const UserData& userData) override;
  void OnDetachFrom(EntityLogic& parent, const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  HotFixBinding m_binding;
};

}  // namespace qv
