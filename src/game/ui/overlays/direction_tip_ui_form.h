// An arrow near the edge of the screen that points at something in the level for a while, and tells how far it is.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

struct DirectionTipUIFormData {
  Ref<SceneObject> TipTarget;
  float TipTime = 0;
  std::string TipContent;  // shown as a tip as well, unless it is empty
};

class DirectionTipUIForm : public FramixForm {
 private:
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  Routine ExcuteShowArrow();
  void PointAlong(Vec2 way);
  void KeepOffControls();
  void HideArrow();
  // Where a ray from the middle of the screen leaves the frame that the four corners mark.
  std::optional<Vec2> FindEdgePoint(Vec2 direction) const;

  DirectionTipUIFormData m_data;

  Child<> m_tfTipArrow{this, "Arrow"};
  Child<Text> m_txtTipDistance{this, "Distance"};
  Child<> m_tfLeftUp{this, "LeftUp"};
  Child<> m_tfLeftDown{this, "LeftDown"};
  Child<> m_tfRightUp{this, "RightUp"};
  Child<> m_tfRightDown{this, "RightDown"};
};

}  // namespace qv
