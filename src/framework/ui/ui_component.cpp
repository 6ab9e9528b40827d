/*
 * Carries a form from request to close. OpenUIForm files the request in m_loading under a new
 * serial id, and the load callback takes it out again for Open, which puts a reused or new
 * instance on top of its group. CloseUIForm removes the form from the group and gives the instance
 * back to m_instances. OnStarted has to run before any of this, as it creates that pool and the
 * groups' holders.
 */
#include "framework/ui/ui_component.h"

#include "engine/scene/component_types.h"
#include "engine/ui/rect_transform.h"
#include "framework/resource/resource_component.h"

namespace qv {
namespace {

void ReportFailure(int serialId, const std::string& assetName, const std::string& error) {
  Log::Error("Can not open the form '{}': {}", assetName, error);
  Fire(OpenUIFormFailureEventArgs{.SerialId = serialId, .UIFormAssetName = assetName, .ErrorMessage = error});
}

}  // namespace

void UIComponent::Describe(Fields& fields) {
  fields("Root", m_root);
  fields("GroupHelper", m_groupHelper);
  fields("Groups", m_groups);
}

void UIComponent::OnStarted() {
  m_instances.emplace("Form instances");
  for (UIGroup& group : m_groups) {
    group.m_holder = &SceneObject::Create(group.Name, m_root ? m_root.Get() : &Object());
    group.m_holder->Add<RectTransform>();
    if (m_groupHelper.empty()) continue;
    const ComponentFactory helper = ComponentTypes::Find(m_groupHelper);
    if (!helper) throw DataError(fmt::format("there is no group helper '{}'", m_groupHelper));
    // A helper that is not a UIGroupHelperBase makes this reference cast throw std::bad_cast.
    dynamic_cast<UIGroupHelperBase&>(group.m_holder->Add(helper)).SetDepth(group.Depth);
  }
}

int UIComponent::OpenUIForm(const std::string& assetName, std::string_view groupName, OpenUIFormOptions options) {
  const int serialId = ++m_lastSerialId;
  const auto loaded = [this, serialId](const std::string&, const std::shared_ptr<Template>& asset) {
    // CloseUIForm erases the record of a form that is still loading, so extract finds nothing and
    // the late asset is ignored.
    if (const auto loading = m_loading.extract(serialId)) Open(serialId, loading.mapped(), *asset);
  };
  const auto failed = [this, serialId](const std::string& name, const std::string& error) {
    if (m_loading.erase(serialId)) ReportFailure(serialId, name, error);
  };
  ComponentRegistry::Find<ResourceComponent>()->LoadAsset<Template>(assetName, options.Priority, {this, loaded},
                                                                    {this, failed});
  // Storing the record after the call relies on the callbacks coming in a later update: one that
  // ran inside LoadAsset would find no record and do nothing.
  m_loading.emplace(serialId, Loading{assetName, std::string(groupName), std::move(options)});
  return serialId;
}

void UIComponent::Open(int serialId, const Loading& loading, const Template& asset) {
  UIGroup* group = GetUIGroup(loading.GroupName);
  if (!group) return ReportFailure(serialId, loading.AssetName, "there is no group " + loading.GroupName);
  if (!asset.Prototype().Find<UIFormLogic>()) return ReportFailure(serialId, loading.AssetName, "it has no form logic");

  auto* reused = static_cast<UIFormLogic*>(m_instances->Reuse(loading.AssetName));
  UIFormLogic& form = reused ? *reused : asset.Instantiate(group->m_holder).Get<UIFormLogic>();
  form.Object().SetParent(group->m_holder, Keep::LocalPose);
  form.m_serialId = serialId;
  form.m_group = group;
  form.m_originalLayer = asset.Prototype().Layer();
  form.m_pausesCovered = loading.Options.PauseCoveredUIForm;
  try {
    if (!reused) m_instances->Add(form, loading.AssetName, loading.AssetName, loading.Options.Data);
    group->PutOnTop(form);
    form.OnOpen(loading.Options.Data);
  } catch (const std::exception& error) {
    form.Object().Destroy();
    return ReportFailure(serialId, loading.AssetName, error.what());
  }
  // Until now m_paused and m_covered are both true, on a new form by default and on a reused one
  // because closing set them. For the top form this therefore runs OnResume and then OnReveal,
  // after OnOpen.
  group->Refresh();
  Fire(OpenUIFormSuccessEventArgs{.UIForm = &form});
}

void UIComponent::CloseUIForm(int serialId, const UserData& userData) {
  m_loading.erase(serialId);
  UIFormLogic* form = GetUIForm(serialId);
  if (!form) return;
  UIGroup& group = form->Group();
  // The form leaves its group before its callbacks run, so a nested CloseUIForm with the same id
  // finds nothing and returns.
  group.Remove(*form);
  Guarded(form->AssetName(), [&] {
    form->SetCovered(true);
    form->SetPaused(true);
    form->OnClose(m_isShutdown, userData);
  });
  m_instances->GiveBack(*form);
  // Skipped in shutdown, or the forms below would be resumed and revealed just before they are
  // closed too.
  if (!m_isShutdown) group.Refresh();
}

void UIComponent::CloseAllLoadedUIForms() {
  // Walks a copy, because closing changes the groups. IsSameUse passes over a form that an earlier
  // form's OnClose has already closed.
  for (const Ref<UIFormLogic>& form : GetAllLoadedUIForms()) {
    if (form.IsSameUse()) CloseUIForm(form->SerialId());
  }
}

void UIComponent::RefocusUIForm(UIFormLogic& form, const UserData& userData) {
  if (!HasUIForm(form.SerialId())) return;
  form.Group().PutOnTop(form);
  form.Group().Refresh();
  form.OnRefocus(userData);
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
  return std::ranges::any_of(m_loading, [assetName](const auto& entry) { return entry.second.AssetName == assetName; });
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
  for (const UIGroup& group : m_groups) {
    for (UIFormLogic* form : group.m_forms) {
      if (form && form->SerialId() == serialId) return form;
    }
  }
  return nullptr;
}

UIFormLogic* UIComponent::GetUIForm(std::string_view assetName) const {
  for (const UIGroup& group : m_groups) {
    if (UIFormLogic* form = group.GetUIForm(assetName)) return form;
  }
  return nullptr;
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) {
  const auto group = std::ranges::find(m_groups, name, &UIGroup::Name);
  return group == m_groups.end() ? nullptr : &*group;
}

std::vector<Ref<UIFormLogic>> UIComponent::GetAllLoadedUIForms() const {
  std::vector<Ref<UIFormLogic>> forms;
  for (const UIGroup& group : m_groups) {
    std::ranges::copy_if(group.m_forms, std::back_inserter(forms), &Ref<UIFormLogic>::IsSameUse);
  }
  return forms;
}

void UIComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
  m_instances->Recycle();
  for (const UIGroup& group : m_groups) {
    // OnUpdate may open or close forms, so the loop runs over a copy. The pause flag is read at
    // each form's turn: one paused earlier in this pass is skipped.
    m_updating = group.m_forms;
    for (const Ref<UIFormLogic>& form : m_updating) {
      if (form.IsSameUse() && !form->m_paused) form->OnUpdate(elapseSeconds, realElapseSeconds);
    }
  }
}

void UIComponent::Shutdown() {
  // Set first, since CloseUIForm reads it. Loading forms are dropped last, which also catches any
  // that an OnClose has just requested.
  m_isShutdown = true;
  CloseAllLoadedUIForms();
  CloseAllLoadingUIForms();
}

}  // namespace qv
