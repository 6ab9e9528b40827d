/*
 * Lists the hero's weapons with their present and next intensify level, and asks for upgrades by
 * event. RefreshRows rebuilds the whole list on opening and after each successful upgrade: it
 * parks the rows in use, then takes one for each owned weapon and fills it through SetData. Rows
 * move between m_allItem, the ones on show, and m_unusedItem, the parked ones, and a new one is
 * cloned only when none is parked.
 */
#include "game/ui/shops/weapon_intensify_ui_form.h"

#include "game/events/shop_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/equipment_rows.h"
#include "game/ui/base/show_only.h"

namespace qv {

void WeaponIntensifyItem::OnCreated() { m_btnUpgrade.OnClick(&WeaponIntensifyItem::OnUpgrade); }

void WeaponIntensifyItem::SetData(HeroWeaponsType weapon, int currentIntensifyLevel, int nextIntensifyLevel) {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  m_weapon = weapon;
  m_currentLevel = currentIntensifyLevel;
  m_nextLevel = nextIntensifyLevel;
  // The enum value is the index into the icons, so their order must match HeroWeaponsType.
  ShowOnly(m_goAllWeaponIcons, static_cast<int>(weapon));
  m_txtName->Value = Localize(fmt::format("Weapon_{}", EnumName(weapon))) + fmt::format(" Lv.{0}", m_currentLevel);
  m_txtAttack->Value =
      Localize("CurrentDamage") +
      fmt::format(": + {0}%", PercentNumber(saved.GetWeaponInstensifyAdvanceDamageRatio(weapon, m_currentLevel)));
  // RefreshRows caps the next level at the weapon's maximum, so the two are equal there: with a
  // maximum of 5, level 5 gives next 5, while level 4 gives next 5 and can still be upgraded.
  const bool atMaximum = m_currentLevel >= m_nextLevel;
  // A reused row may come from a weapon at its maximum, so everything is shown or hidden afresh.
  m_btnUpgrade->Interactable = !atMaximum;
  m_btnUpgrade.Show(!atMaximum);
  m_price.Show(!atMaximum);
  if (atMaximum) {
    m_txtNextAttack->Value = Localize("MaxLevel");
    return;
  }
  m_txtNextAttack->Value =
      Localize("NextDamage") +
      fmt::format(": + {0}%", PercentNumber(saved.GetWeaponInstensifyAdvanceDamageRatio(weapon, m_nextLevel)));
  m_price->SetPrice(saved.WeaponIntensifyPath(weapon).Currency,
                    saved.GetUpgradeWeaponIntensifyLevelConsume(weapon, m_nextLevel));
}

void WeaponIntensifyItem::OnUpgrade() {
  const auto answer = [](bool paid) {
    // Only a refusal is sounded here. The new level shows when the success event makes the form
    // rebuild its rows.
    if (!paid) PlayButtonSound(UISoundID::Disable);
  };
  Fire(RequestUpgradeHeroWeaponIntensifyLevelEventArgs{.Weapon = m_weapon, .ResultCallBack = {this, answer}}, this);
}

void WeaponIntensifyUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  // The template is only a source for clones and is never shown itself, which is why RefreshRows
  // has to activate each row it takes.
  m_itemTemplate->Object().SetActive(false);
}

void WeaponIntensifyUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<UpgradeHeroWeaponIntensifyLevelSuccessEventArgs>(&WeaponIntensifyUIForm::RefreshRows);
  CoverPlay();
  PlayButtonSound(UISoundID::Open);
  RefreshRows();
}

void WeaponIntensifyUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  // Parking rows only serves a later opening, so on shutdown they are left where they are.
  if (!isShutdown) HideAllRows();
}

void WeaponIntensifyUIForm::HideAllRows() {
  for (const Ref<WeaponIntensifyItem>& row : m_allItem) {
    // An empty reference is dropped here, so TakeRow never finds one among the parked rows.
    if (!row) continue;
    row->Object().SetActive(false);
    row->Object().SetParent(&*m_tfUnspawnParent, Keep::LocalPose);
    m_unusedItem.push_back(row);
  }
  m_allItem.clear();
}

WeaponIntensifyItem& WeaponIntensifyUIForm::TakeRow() {
  // The caller must add the returned row to m_allItem, or HideAllRows will not find it again.
  if (m_unusedItem.empty()) return m_itemTemplate->Object().Clone(&*m_tfParent).Get<WeaponIntensifyItem>();
  WeaponIntensifyItem& row = *m_unusedItem.back();
  m_unusedItem.pop_back();
  row.Object().SetParent(&*m_tfParent, Keep::LocalPose);
  return row;
}

void WeaponIntensifyUIForm::RefreshRows() {
  // Parking first makes the current rows available to TakeRow: with three rows on show and four
  // weapons owned, three are reused and one is cloned.
  HideAllRows();
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  for (const HeroWeaponsType weapon : saved.AllHasWeapons()) {
    const DRHeroWeaponsQualityProperty* row = MyGameEntry::MyDataTable->GetHeroWeaponQuality(weapon);
    const int current = saved.GetWeaponIntensifyLevel(weapon);
    // A weapon without a quality row gets a maximum of 0, so its next level is 0 and SetData shows
    // it as fully upgraded.
    const int next = std::clamp(current + 1, 0, row ? row->MaxIntensifyLevel : 0);
    WeaponIntensifyItem& item = TakeRow();
    // Clones and reused rows alike start from the same local pose, whatever they had before.
    item.Object().SetLocalPosition({0, 0});
    item.Object().SetLocalRotation(0);
    item.Object().SetLocalScale({1, 1});
    item.Object().SetActive(true);
    item.SetData(weapon, current, next);
    m_allItem.push_back(&item);
  }
}

}  // namespace qv
