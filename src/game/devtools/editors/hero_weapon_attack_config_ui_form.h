// The hero weapon attack editor: the hits of the current weapon's ground combo, one row per hit. Apply tunes what the
// hero strikes with from his next blow; Save writes the combo cell of that weapon's table under content/.
#pragma once

#include "game/devtools/editors/attack_value_row.h"
#include "game/tables/rows/hero_attack_rows.h"

namespace qv {

// One hit of one step of a combo.
class HeroWeaponAttackItem : public AttackValueRow {
 public:
  void SetData(int attackCount, int childAttackCount, int attackIndex, int dataIndex, int titleIndex,
               std::vector<BattleAttackPropertyData>& bapd, std::span<const std::string_view> titles);
  void ApplyData();

 private:
  std::vector<BattleAttackPropertyData>* m_data = nullptr;
  int m_dataIndex = 0;
  int m_titleIndex = 0;
};

class HeroWeaponAttackConfigUIForm : public FramixForm {
 public:
  const DRHeroAttackBase* m_drHeroAttack = nullptr;

  void UpdateAttackData();
  void SaveAttackData();

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  Child<Button> m_btnClose{this, "Window/Close"};
  Child<Button> m_btnApply{this, "Apply"};
  Child<Button> m_btnSave{this, "Save"};
  Child<> m_goAttackItems{this, "Rows"};
  Child<> m_goEmpty{this, "Empty"};
  std::vector<HeroWeaponAttackItem*> m_attackItems;
  HeroWeaponsType m_weapon = HeroWeaponsType::GongFu;
};

}  // namespace qv
