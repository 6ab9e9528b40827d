// The smith's forge: a row for every weapon the hero owns, with the damage its intensify level adds, what the next
// level would add and what it costs. The save data decides each upgrade; the form asks and redraws.
#pragma once

#include <vector>

#include "game/ui/base/framix_form.h"
#include "game/ui/shops/price_tag.h"

namespace qv {

class WeaponIntensifyItem : public Component {
 public:
  void Describe(Fields& fields) override { fields("WeaponIcons", m_goAllWeaponIcons); }
  void SetData(HeroWeaponsType weapon, int currentIntensifyLevel, int nextIntensifyLevel);

 private:
  void OnCreated() override;
  void OnUpgrade();

  // One per weapon, in the order of HeroWeaponsType.
  std::vector<Ref<SceneObject>> m_goAllWeaponIcons;
  HeroWeaponsType m_weapon{};
  int m_currentLevel = 0;
  int m_nextLevel = 0;

  Child<Text> m_txtName{this, "Name"};
  Child<Text> m_txtAttack{this, "Attack"};
  Child<Text> m_txtNextAttack{this, "NextAttack"};
  Child<PriceTag> m_price{this, "Price"};
  Child<Button> m_btnUpgrade{this, "Upgrade"};
};

class WeaponIntensifyUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void RefreshRows();
  void HideAllRows();
  WeaponIntensifyItem& TakeRow();

  // Rows are kept for the next refresh, so that their number never grows beyond the weapons'.
  std::vector<Ref<WeaponIntensifyItem>> m_allItem;
  std::vector<Ref<WeaponIntensifyItem>> m_unusedItem;

  Child<Button> m_btnClose{this, "Close"};
  Child<> m_tfParent{this, "List/Content"};
  Child<> m_tfUnspawnParent{this, "Unspawned"};
  Child<WeaponIntensifyItem> m_itemTemplate{this, "Unspawned/Row"};
};

}  // namespace qv
