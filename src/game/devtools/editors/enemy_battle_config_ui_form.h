// The enemy attack editor: the hits of the attack states of the shown enemies, one row per hit. Apply tunes what the
// enemies of that kind strike with from their next blow; Save writes the values last applied into the states' entries
// of EnemyAttack and EnemyPropProperty under content/.
#pragma once

#include <deque>

#include "game/devtools/editors/attack_value_row.h"

namespace qv {

class FsmEnemyAttackBase;
struct RequestSetEnemyAttackDataConfigEventArgs;

// One hit of one state.
class EnemyBattleConfigItem : public AttackValueRow {
 public:
  Ref<FsmEnemyAttackBase> Fsm;
  BattleAttackValueData* Data = nullptr;        // the table cache's record, which the enemies strike with
  BattleAttackValueData* CachedData = nullptr;  // what the file held when it was last read or written

  void OnCreated() override;
  void SetData(int number, int index, bool multi, bool attackOrProp, FsmEnemyAttackBase& fsm,
               BattleAttackValueData& data, BattleAttackValueData& cachedData);
  void ApplyData() { ApplyValues(*Data); }
  void ApplyCachedData() const { *CachedData = *Data; }

 private:
  Child<Text> m_txtNumber{this, "Number"};
  Child<Button> m_btnCopy{this, "Copy"};
};

class EnemyBattleConfigUIForm : public FramixForm {
 public:
  std::vector<Ref<FsmEnemyAttackBase>> FsmSet;

  void SaveAttackData();
  void SavePropData();

 private:
  // A state's hits as the table cache holds them, and as the file held them.
  struct Tuned {
    BattleFsmAttackData* BattleAttackData = nullptr;
    BattleFsmAttackData* BattlePropData = nullptr;
    int AttackRow = 0;
    int PropRow = 0;
    std::vector<BattleAttackValueData> CachedBattleAttackData;
    std::vector<BattleAttackValueData> CachedBattlePropData;
  };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  void OnAnnounced(const RequestSetEnemyAttackDataConfigEventArgs& announcement);
  void RebuildRows();
  void OnApply();
  void OnSave();
  std::vector<EnemyBattleConfigItem*> ShownItems() const;
  void Save(std::string_view table, BattleFsmAttackData* Tuned::*hits, int Tuned::*row,
            std::vector<BattleAttackValueData> Tuned::*cached);

  Child<Button> m_btnClose{this, "Window/Close"};
  Child<Button> m_btnApply{this, "Apply"};
  Child<Button> m_btnSave{this, "Save"};
  Child<> m_goConfigItems{this, "Rows"};
  Child<> m_goEmpty{this, "Empty"};
  std::vector<EnemyBattleConfigItem*> ConfigItems;
  std::deque<Tuned> m_tuned;  // by FsmSet
  bool m_cachedDepth = false;
};

}  // namespace qv
