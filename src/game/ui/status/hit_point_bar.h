// The hero's hit points on the status panel. The bar grows with the maximum; a loss drains away behind it, and a gain
// lights up ahead of it and is then filled in.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/base/child.h"

namespace qv {

class ObjectBaseEntity;

class HitPointBar : public Component {
 public:
  // Without one the bar stays as it is.
  Ref<ObjectBaseEntity> Hero;

  void Refresh();
  // A change of the whole bar takes a second.
  void Animate(int oldValue, int newValue);

  void Describe(Fields& fields) override;

 private:
  Routine ExcuteChange(int oldValue, int newValue);
  float ShareOf(int value) const;
  void ShowValue(int value);
  void HideOverlays();

  float m_hpBarHeight = 20;
  float m_hpBarMinLength = 100;
  float m_hpBarMaxLength = 700;
  float m_maxHpValue = 6000;  // where the bar stops growing
  Color m_colorPlusOffset;
  Color m_colorMinusOffset;
  RoutineSlot m_change;

  Child<RectTransform> m_hpParent{this, "Frame"};
  Child<Image> m_imgHp{this, "Fill"};
  Child<Image> m_imgPlusOffset{this, "Gain"};
  Child<Image> m_imgMinusOffset{this, "Loss"};
  Child<Text> m_txtHp{this, "Label"};
};

}  // namespace qv
