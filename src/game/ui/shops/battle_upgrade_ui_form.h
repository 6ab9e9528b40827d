// The tinker's workshop, in three pages: the blood vial, the ammunition of the three ranged weapons, and the
// snowman. Each row shows its level, what the next one brings and its price; the owners of the values decide.
#pragma once

#include <array>

#include "game/ui/base/framix_form.h"
#include "game/ui/shops/price_tag.h"

namespace qv {

class UpgradeItem : public Component {
 public:
  void SetData(const std::string& title, const std::string& content, CurrencyType currency, int consume, bool isMax,
               Callback<void()> callBack);
  // The price turns red while the player cannot pay it. The button stays usable either way.
  void UpdateButtonStatus();

 private:
  void OnCreated() override;
  void OnClickedUpgradeButton();

  Callback<void()> dCallBack;

  Child<Text> m_txtTitle{this, "Title"};
  Child<Text> m_txtContent{this, "Content"};
  Child<PriceTag> m_price{this, "Price"};
  Child<Button> m_btnUpgrade{this, "Upgrade"};
  Child<Text> m_txtUpgrade{this, "Upgrade/Label"};
};

class BattleUpgradeUIForm : public FramixForm {
 public:
  enum Page { BloodVial, Ammunition, Partner };

 private:
  struct Tab {
    Child<Button> Choice;
    Child<> Mark;
    Child<> Panel;
  };
  // The two rows of a ranged weapon.
  struct AmmunitionRows {
    HeroWeaponsType Weapon;
    Child<UpgradeItem> Capacity;
    Child<UpgradeItem> ResumeCDTime;
  };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickedBloodVialButton() { ChoosePage(BloodVial); }
  void OnClickedAmmunitionButton() { ChoosePage(Ammunition); }
  void OnClickedPartnerButton() { ChoosePage(Partner); }
  void OnClickedCloseButton();
  void ChoosePage(Page page);
  void UpdateUIData(int index);
  void UpdateBloodVialUIData();
  void UpdateAmmunitionUIData();
  void UpdatePartnerUIData();
  void UpgradeResultCallBack(bool result);
  // Fires a request whose callback is UpgradeResultCallBack.
  template <class Request>
  void Ask(Request request);

  int m_cachedIndex = BloodVial;

  std::array<Tab, 3> m_tabs{{{{this, "BloodVialTab"}, {this, "BloodVialTab/Mark"}, {this, "BloodVialPanel"}},
                             {{this, "AmmunitionTab"}, {this, "AmmunitionTab/Mark"}, {this, "AmmunitionPanel"}},
                             {{this, "PartnerTab"}, {this, "PartnerTab/Mark"}, {this, "PartnerPanel"}}}};
  Child<Button> m_btnClose{this, "Close"};
  Child<UpgradeItem> m_upgradeBloodVialCapacity{this, "BloodVialCapacity"};
  Child<UpgradeItem> m_upgradeBloodVialResume{this, "BloodVialResume"};
  Child<UpgradeItem> m_upgradeBloodVialDrinkSpeed{this, "BloodVialDrinkSpeed"};
  std::array<AmmunitionRows, 3> m_ammunition{
      {{HeroWeaponsType::Mitts, {this, "MittsCapacity"}, {this, "MittsResume"}},
       {HeroWeaponsType::Pistol, {this, "PistolCapacity"}, {this, "PistolResume"}},
       {HeroWeaponsType::Bow, {this, "BowCapacity"}, {this, "BowResume"}}}};
  Child<UpgradeItem> m_upgradePartnerSnowManDamage{this, "SnowManDamage"};
  Child<UpgradeItem> m_upgradePartnerSnowManCallCDTime{this, "SnowManCallCDTime"};
};

}  // namespace qv
