/*
 * Wires the buttons of a developer menu once at init, by their order under their parent, and
 * refreshes its two labels while it is open. A difficulty button fires a request, and the label
 * follows the change event; a map button writes the scene id itself and refreshes at once. Play is
 * stopped on opening and released on closing.
 */
#include "game/devtools/editors/battle_config_ui_form.h"

#include "framework/base/base_component.h"
#include "game/events/progress_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// The first battle map button sets the forest.
constexpr int kFirstBattleScene = 3;

}  // namespace

void BattleConfigUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  LeadTo(m_btnEnemyBattleConfig, UIFormId::EnemyBattleConfigUIForm);
  LeadTo(m_btnEnemyPropertyConfig, UIFormId::EnemyPropertyConfigUIForm);
  LeadTo(m_btnHeroWeaponAttackConfig, UIFormId::HeroWeaponAttackConfigUIForm);
  LeadTo(m_btnSpriteAnimationConfig, UIFormId::SpriteAnimationConfigUIForm);
  int level = 0;
  for (SceneObject* button : m_goGameDifficulty->Children()) {
    FindNamed(*button, "Label").Get<Text>().Value = std::to_string(level);
    // The level is captured by value, since the counter goes on: the third button asks for level 2
    // whenever it is clicked.
    OnClick(
        button->Get<Button>(), this,
        [this, level] { Fire(RequestSetCurrentGameDifficultyLevelEventArgs{.GameDifficultyLevel = level}, this); },
        UISoundID::Null);
    ++level;
  }
  // Children count upward from here, so the second button sets scene 4. Reordering them in the
  // scene changes what they set.
  int scene = kFirstBattleScene;
  for (SceneObject* button : m_goBattleMapSet->Children()) {
    OnClick(button->Get<Button>(), this, [this, scene] {
      MyGameEntry::MyGameSceneSetting->CurrentSceneID = scene;
      RefreshBattleMap();
    });
    ++scene;
  }
}

void BattleConfigUIForm::LeadTo(const Child<Button>& button, UIFormId editor) {
  button.OnClick(
      [this, editor] {
        // The close sound is played by hand, and the click itself is given UISoundID::Null.
        Close(true);
        PlayButtonSound(UISoundID::Close);
        UIExtension::OpenUIForm(editor);
      },
      UISoundID::Null);
}

void BattleConfigUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<GameDifficultyLevelChangedEventArgs>(&BattleConfigUIForm::RefreshDifficulty);
  CoverPlay();
  // Held under this form as the key; OnClose must release it with the same one.
  MyGameEntry::Base->StopPlay(this);
  RefreshDifficulty();
  RefreshBattleMap();
}

void BattleConfigUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (!isShutdown) MyGameEntry::Base->LetPlayGo(this);
}

void BattleConfigUIForm::RefreshDifficulty() {
  m_txtGameDifficultyLevel->Value = std::to_string(MyGameEntry::MyGameData->CurrentDifficultyLevel());
}

void BattleConfigUIForm::RefreshBattleMap() {
  const DRScene* scene = MyGameEntry::MyDataTable->GetScene(MyGameEntry::MyGameSceneSetting->CurrentSceneID);
  // A scene id without a row leaves the label as it was.
  if (scene) m_txtCurrentBattleMap->Value = MyGameEntry::Localization->GetString(scene->LanguageKey);
}

}  // namespace qv
