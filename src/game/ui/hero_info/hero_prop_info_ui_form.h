// The popups that hang over a weapon or a skill lying in the world while the hero stands at it. Each follows its pickup
// every frame and closes itself once the pickup has gone or let go of it.
#pragma once

#include "engine/ui/layout.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/hero_info/hero_info_form_data.h"

namespace qv {

class EquipmentItem;

class HeroPropInfoUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  // Null without open data.
  virtual const EquipmentItem* Target() const = 0;
  void CloseWithSound();
  // The window fits the lines that are shown.
  void FitWindow() { RebuildLayout(m_tfWindowParent.Object()); }
  void ShowQuality(bool shown, int qualityLevel, float damageShare);

  Child<> m_imgIcons{this, "Icons"};
  Child<Text> m_txtName{this, "Window/Name"};
  Child<Text> m_txtDescription{this, "Window/Description"};

 private:
  void FollowTarget();
  // How far aside the window, standing at `base`, goes to hide no title or prompt in the world; `arrowX` is the
  // pickup's from there.
  Vec2 AsideOfLabels(float arrowX, Vec2 base);

  float m_clampHorizontalX = 180;
  // In canvas units, the least room under the window's bottom edge, and over it.
  float m_bottomRoom = 80;
  float m_topRoom = 210;
  float m_heightOffset = 3.5f;  // world units, from the pickup to the window's bottom edge

  Child<Button> m_btnClose{this, "Close"};
  Child<RectTransform> m_tfViewParent{this, "View"};
  Child<RectTransform> m_tfWindowParent{this, "Window"};
  Child<RectTransform> m_tfArrow{this, "Arrow"};
  Child<> m_tfQualityParent{this, "Quality"};
  Child<Text> m_txtQualityLevel{this, "Quality/Label"};
};

class HeroWeaponInfoUIForm : public HeroPropInfoUIForm {
 private:
  void OnOpen(const UserData& userData) override;
  const EquipmentItem* Target() const override;
  void Fill();

  std::optional<HeroWeaponInfoUIFormData> m_data;
  Child<> m_goBonuses{this, "Bonuses"};
};

class HeroSkillInfoUIForm : public HeroPropInfoUIForm {
 private:
  void OnOpen(const UserData& userData) override;
  const EquipmentItem* Target() const override;
  void Fill();

  std::optional<HeroSkillInfoUIFormData> m_data;
  Child<Text> m_txtCDTime{this, "Cooling/Label"};
};

}  // namespace qv
