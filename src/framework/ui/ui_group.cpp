#include "framework/ui/ui_group.h"

namespace qv {

void UIGroup::Describe(Fields& fields) {
  fields("Name", Name);
  fields("Depth", Depth);
}

UIFormLogic* UIGroup::GetUIForm(std::string_view assetName) const {
  for (UIFormLogic* form : m_forms) {
    if (form && form->AssetName() == assetName) return form;
  }
  return nullptr;
}

void UIGroup::PutOnTop(UIFormLogic& form) {
  Remove(form);
  m_forms.insert(m_forms.begin(), &form);
}

bool UIGroup::Remove(UIFormLogic& form) {
  ++m_changes;
  return std::erase(m_forms, &form) > 0;
}

void UIGroup::Refresh() {
  std::erase(m_forms, nullptr);
  // A form may close forms from any of these calls. That refreshes the whole group, which leaves nothing to do here.
  const auto overtaken = [this, changes = ++m_changes] { return m_changes != changes; };
  bool paused = false;
  for (int place = 0, count = static_cast<int>(m_forms.size()); place < count && !overtaken(); ++place) {
    UIFormLogic& form = *m_forms[place];
    form.OnDepthChanged(Depth, count - place);
    if (paused && !overtaken()) form.SetCovered(true);
    if (!overtaken()) form.SetPaused(paused);
    if (!overtaken()) form.SetCovered(place > 0);
    paused = paused || form.m_pausesCovered;
  }
}

}  // namespace qv
