// The hero's sheet: what his health, attack and defence are made of, his soul balls, his weapon, skill and companion.
// Administrators also find the shops here.
#pragma once

#include <array>

#include "game/ui/base/framix_form.h"
#include "game/ui/hero_info/soul_ball_counts.h"

namespace qv {

// Forward declarations are enough here, since this header only names the two types in a Ref and
// behind a pointer. Code that reads their members has to include their definitions.
class ArdunEntity;
struct DRHeroWeaponsBaseProperty;

struct OptionUIFormData {
  Ref<ArdunEntity> Ardun;
};

class OptionUIForm : public FramixForm {
 private:
  // Health, attack and defence, from one source.
  using PropertyTexts = std::array<Child<Text>, 3>;

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void LeadToShop(const Child<Button>& button, UIFormId shop);

  ArdunEntity* Hero() const;
  void RefreshProperties();
  void RefreshSoulBalls();
  void RefreshWeapon();
  void RefreshSkill();
  void RefreshPartner();

  // Empty until a value is assigned, so it has to be tested before it is read.
  std::optional<OptionUIFormData> m_data;
  // Starts null and is not owned: the class only holds the address, so the row must outlive its
  // use here.
  const DRHeroWeaponsBaseProperty* m_heroWeaponBaseProperty = nullptr;

  // All four sets keep the order health, attack, defence, so one index means the same property in
  // each: index 1 is "Base/Attack", "SoulBall/Attack", "Gear/Attack" and "Total/Attack".
  // Reordering one set alone would put its numbers under the wrong headings.
  PropertyTexts m_txtBasePropertySet{{{this, "Base/Hp"}, {this, "Base/Attack"}, {this, "Base/Defend"}}};
  PropertyTexts m_txtSoulBallPropertySet{{{this, "SoulBall/Hp"}, {this, "SoulBall/Attack"}, {this, "SoulBall/Defend"}}};
  PropertyTexts m_txtWeaponPropertySet{{{this, "Gear/Hp"}, {this, "Gear/Attack"}, {this, "Gear/Defend"}}};
  PropertyTexts m_txtCurrentPropertySet{{{this, "Total/Hp"}, {this, "Total/Attack"}, {this, "Total/Defend"}}};
  SoulBallCountTexts m_soulBallCounts{this};

  Child<> m_imgWeaponIcon{this, "WeaponCard/Icons"};
  Child<Text> m_txtWeaponName{this, "WeaponCard/Name"};
  Child<Text> m_txtWeaponQualityDamageRatio{this, "WeaponCard/Bonus"};
  Child<Text> m_txtWeaponDescription{this, "WeaponCard/Description"};

  Child<> m_imgSkillIcon{this, "SkillCard/Icons"};
  Child<Text> m_txtSkillName{this, "SkillCard/Name"};
  Child<Text> m_txtSkillQualityDamageRatio{this, "SkillCard/Bonus"};
  Child<> m_goCDPanel{this, "SkillCard/Cooling"};
  // The label's path lies below the cooling panel's, so it belongs to that panel and goes out of
  // sight with it.
  Child<Text> m_txtSkillCDTime{this, "SkillCard/Cooling/Label"};
  Child<Text> m_txtSkillDescription{this, "SkillCard/Description"};
  Child<> m_goNoSkill{this, "SkillCard/Nothing"};

  Child<> m_imgPartnerIcon{this, "PartnerCard/Portrait"};
  Child<> m_goNoPartner{this, "PartnerCard/Nobody"};
  Child<Text> m_txtPartnerName{this, "PartnerCard/Name"};
  Child<Text> m_txtPartnerDescription{this, "PartnerCard/Description"};

  Child<Button> m_btnBattleCounter{this, "BattleCounter"};
  Child<Button> m_btnBattleUpgrade{this, "BattleUpgrade"};
  Child<Button> m_btnIntensifyWeapon{this, "IntensifyWeapon"};
  Child<Button> m_btnChandlery{this, "Chandlery"};
  Child<Button> m_btnBack{this, "Close"};
};

}  // namespace qv
