// A stack of forms at one depth of the interface.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_form_logic.h"

namespace qv {

// The component on a group's object that gives it its place on the screen.
class UIGroupHelperBase : public Component {
 public:
  virtual void SetDepth(int depth) = 0;
};

class UIGroup {
 public:
  std::string Name;
  int Depth = 0;

  void Describe(Fields& fields);

  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
  // The topmost form of that asset, or null.
  UIFormLogic* GetUIForm(std::string_view assetName) const;
  // From the top down.
  const std::vector<Ref<UIFormLogic>>& GetAllUIForms() const { return m_forms; }

 private:
  friend class UIComponent;

  void PutOnTop(UIFormLogic& form);
  // Answers whether the form was there.
  bool Remove(UIFormLogic& form);
  // Tells each form its depth, and whether it is now paused or covered.
  void Refresh();

  Ref<SceneObject> m_holder;
  std::vector<Ref<UIFormLogic>> m_forms;
  int m_changes = 0;
};

}  // namespace qv
