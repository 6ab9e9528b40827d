// The way into the table editors: it freezes play, sets the difficulty, points the scene settings at a battle scene
// without going there, and opens the four editors.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

class BattleConfigUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  void LeadTo(const Child<Button>& button, UIFormId editor);
  void RefreshDifficulty();
  void RefreshBattleMap();

  Child<Button> m_btnClose{this, "Window/Close"};
  Child<Button> m_btnEnemyBattleConfig{this, "EnemyBattleConfig"};
  Child<Button> m_btnEnemyPropertyConfig{this, "EnemyPropertyConfig"};
  Child<Button> m_btnHeroWeaponAttackConfig{this, "HeroWeaponAttackConfig"};
  Child<Button> m_btnSpriteAnimationConfig{this, "SpriteAnimationConfig"};
  Child<> m_goGameDifficulty{this, "Difficulty/Levels"};  // m_btnGameDifficulty_0 to _5
  Child<> m_goBattleMapSet{this, "BattleMaps"};           // m_btnBattleMapSet, scene 3 upward
  Child<Text> m_txtGameDifficultyLevel{this, "Difficulty/Level"};
  Child<Text> m_txtCurrentBattleMap{this, "CurrentBattleMap"};
};

}  // namespace qv
