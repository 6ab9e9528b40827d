// A weapon or a skill that the hero can take up. Taking one only equips it: whoever puts it there has already
// recorded it as owned.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/tables/game_enums.h"

namespace qv {

class EquipmentItem : public HeroPropBase {
 public:
  void Describe(Fields& fields) override;

  void ShowOrHideInterActiveTip(bool show) override;
  void EnableInterActive(ObjectBaseEntity& user) override;
  void EnableProp() override;

  // Whether the popup that this one opened is meant to stay; it closes itself once this is false.
  bool HasUIFormID() const { return m_heroPropInfoUIFormID.has_value(); }
  void CloseInfoUIForm();

 protected:
  // Without `autoUnspawn` it stays when it is taken, as on a stand.
  void Show(int model, std::string_view nameKey, int qualityLevel, bool autoUnspawn);
  void UpdateStatus();

 private:
  virtual bool IsHeld() const = 0;
  virtual void Equip() = 0;
  // Answers the popup's serial id.
  virtual std::optional<int> OpenInfoUIForm() = 0;

  Ref<TextMesh> m_txt;
  Ref<SpriteRenderer> m_model;
  std::vector<SpritePtr> m_allModels;
  std::vector<Ref<SceneObject>> m_allQuality;
  Ref<SpriteRenderer> m_icon;  // green while the hero holds this one
  bool m_autoUnspawn = false;
  std::optional<int> m_heroPropInfoUIFormID;
};

class WeaponsItem : public EquipmentItem {
 public:
  void SetData(HeroWeaponsType weapon, int qualityLevel, bool autoUnspawn);

  HeroPropType HeroProp() const override { return HeroPropType::Weapon; }
  HeroWeaponsType HeroWeapon() const { return m_weapon; }
  bool IsCurrentWeapon() const;

 private:
  void OnSpawn() override;
  bool IsHeld() const override { return IsCurrentWeapon(); }
  void Equip() override;
  std::optional<int> OpenInfoUIForm() override;

  HeroWeaponsType m_weapon = HeroWeaponsType::GongFu;
};

class SkillsItem : public EquipmentItem {
 public:
  void SetData(HeroSkillType skill, int qualityLevel, bool autoUnspawn);

  HeroPropType HeroProp() const override { return HeroPropType::Skill; }
  HeroSkillType HeroSkill() const { return m_skill; }
  bool IsCurrentSkill() const;

 private:
  void OnSpawn() override;
  bool IsHeld() const override { return IsCurrentSkill(); }
  void Equip() override;
  std::optional<int> OpenInfoUIForm() override;

  HeroSkillType m_skill = HeroSkillType::Null;
};

}  // namespace qv
