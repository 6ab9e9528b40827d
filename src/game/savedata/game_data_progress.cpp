// Where the game resumes, where the main portal leads, the difficulty, the guide and the daily counter.
#include "framework/scene/scene_component.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/savedata/date_tool.h"
#include "game/savedata/save_data_support.h"
#include "game/shell/game_manager_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

using namespace savedata;

void GameDataComponent::AnswerProgressRequests() {
  Subscribe(this, &GameDataComponent::OnLoadSceneSuccessEvent);
  Subscribe<RequestWillStartSceneObjectBehaviourEventArgs>(
      this, &GameDataComponent::OnRequestWillStartSceneObjectBehaviourEvent);
  Subscribe(this, &GameDataComponent::OnRequestStartSceneObjectBehaviourEvent);
  Subscribe(this, &GameDataComponent::OnRequestEndSceneObjectBehaviourEvent);

  Subscribe(this, &GameDataComponent::OnRequestEnableNextMapPortalEvent);
  Subscribe(this, &GameDataComponent::OnFinishedMapBattleEvent);
  Subscribe<FinishCurrentGameDifficultyLevelEventArgs>(this,
                                                       &GameDataComponent::OnFinishCurrentGameDifficultyLevelEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetCurrentGameDifficultyLevelEvent);
  Subscribe(this, &GameDataComponent::OnSetCurrentMaxGameDifficultyLevelEvent);

  Subscribe<HeroDeadEndEventArgs>(this, &GameDataComponent::OnHeroDeadEndEvent);
  Subscribe(this, &GameDataComponent::OnHeroDeadFinishedEvent);
  Subscribe(this, &GameDataComponent::OnHeroReliveSuccessEvent);

  Subscribe(this, &GameDataComponent::OnSetHeroGuideProgressEvent);
  Subscribe(this, &GameDataComponent::OnPlaySupportAdRewardEvent);
}

void GameDataComponent::OnLoadSceneSuccessEvent(const LoadSceneSuccessEventArgs& load) {
  const DRScene* scene = Tables().GetScene(load.SceneAssetName);
  if (scene && scene->Map != MapType::Null) MyData.CurrentSceneID = scene->Id();
}

void GameDataComponent::OnRequestStartSceneObjectBehaviourEvent(const RequestStartSceneObjectBehaviourEventArgs&) {
  ShowDeveloper = m_mapBattleWon = false;
}

void GameDataComponent::OnRequestEndSceneObjectBehaviourEvent(const RequestEndSceneObjectBehaviourEventArgs&) {
  ShowDeveloper = m_mapBattleWon = false;
}

// The portal home of a won fight only shows the way that the win opened.
void GameDataComponent::OnRequestEnableNextMapPortalEvent(const RequestEnableNextMapPortalEventArgs& end) {
  if (m_mapBattleWon && end.FromSceneID == Tables().CurrentSceneID()) return;
  OpenPortalAfter(end.FromSceneID);
}

void GameDataComponent::OnFinishedMapBattleEvent(const FinishedMapBattleEventArgs&) {
  WinMapBattle();
  RequestSave();
}

void GameDataComponent::OnRequestSetCurrentGameDifficultyLevelEvent(
    const RequestSetCurrentGameDifficultyLevelEventArgs& request) {
  ChooseDifficultyLevel(request.GameDifficultyLevel);
}

void GameDataComponent::OnSetCurrentMaxGameDifficultyLevelEvent(const SetCurrentMaxGameDifficultyLevelEventArgs& gift) {
  UnlockDifficultyLevel(gift.GameDifficultyLevel);
}

void GameDataComponent::OnHeroDeadFinishedEvent(const HeroDeadFinishedEventArgs&) {
  Fire(RequestCheckHeroHpValueEventArgs{}, this);
  RequestSave();
}

// Once the map's fight is won the game resumes at home, whether he rises in the map or not.
void GameDataComponent::OnHeroReliveSuccessEvent(const HeroReliveSuccessEventArgs&) {
  if (!m_mapBattleWon) MyData.CurrentSceneID = Tables().CurrentSceneID();
  RequestSave();
}

void GameDataComponent::OnSetHeroGuideProgressEvent(const SetHeroGuideProgressEventArgs& talk) {
  SetGuideProgress(talk.Progress);
}

void GameDataComponent::OnPlaySupportAdRewardEvent(const PlaySupportAdRewardEventArgs&) {
  MyData.SupportAdCount.Value = Plus(DailySupportAdCount(), 1);
  Fire(DailySupportAdCountChangedEventArgs{}, this);
}

void GameDataComponent::ResumeInVillage() { MyData.CurrentSceneID = Tables().GetVillageScene()->Id(); }

// He wakes in the village, rested and whole, as the death dialog's Confirm has him. What the village kept for him
// while he trained is spent: he has more than it now.
void GameDataComponent::WakeFromDeath() {
  ResumeInVillage();
  MyData.CachedVillageHP = 0;
  ResetHPValue();
  SetBloodVialDefaultValue();
}

// The win ends the map at once, whichever way he then leaves it (the portal home, the title, a quit): the main portal
// leads on, and the game resumes at home.
void GameDataComponent::WinMapBattle() {
  Fire(RequestEnableNextMapPortalEventArgs{.FromSceneID = Tables().CurrentSceneID()}, this);
  m_mapBattleWon = true;
  ResumeInVillage();
}

void GameDataComponent::OpenPortalAfter(int sceneID) {
  const int next = Tables().GetNextBattleSceneID(sceneID);
  MyData.MainPortalTargetSceneID = Tables().IsMap(next) ? next : Tables().GetFirstBattleSceneID();
  if (const DRScene* finished = Tables().GetScene(sceneID)) {
    Fire(RequestCollectEventEventArgs{.EventKey = "MapFinished", .EventValue = finished->AssetName}, this);
  }
}

// A death on a battle map ends the run. The soul balls go only once the hero is home. A fight already won is not
// lost by a death in its last moments.
void GameDataComponent::OnHeroDeadEndEvent() {
  if (Tables().CurrentMapType() != MapType::Battle) return;
  if (!m_mapBattleWon) {
    MyData.MainPortalTargetSceneID = Tables().GetFirstBattleSceneID();
    MyData.GoHomeClearSoulBallData = true;
  }
  ResumeInVillage();
  RequestSave();
}

void GameDataComponent::OnRequestWillStartSceneObjectBehaviourEvent() {
  // Back at the title under a death that no Confirm answered, he wakes as at a launch.
  if (m_hasRecord && HP() < 1 && Tables().CurrentMapType() == MapType::Null) WakeFromDeath();
  if (Tables().CurrentMapType() != MapType::Village) return;
  if (Tables().MapTypeOf(MyGameEntry::MyGameSceneSetting->CachedPreviousSceneID) == MapType::Train) {
    // The bonuses come back first, or the restored hit points would be cut to the lower maximum.
    Fire(RequestUprateHeroBattlePropPrpertyDataEventArgs{}, this);
    ResumeCachedHP();
  }
  if (MyData.GoHomeClearSoulBallData) {
    Fire(RequestClearHeroSoulBallEventArgs{}, this);
    MyData.GoHomeClearSoulBallData = false;
  }
}

void GameDataComponent::OnFinishCurrentGameDifficultyLevelEvent() {
  const int level = CurrentDifficultyLevel();
  Increase(MyData.GameFinishedDatas[level]);
  const DRScene* scene = Tables().GetCurrentScene();
  if (scene && scene->UpgradeMaxDifficultyLevel && level == CurrentMaxDifficultyLevel()) {
    UnlockDifficultyLevel(level + 1);
  }
  MyData.GoHomeClearSoulBallData = true;
  WinMapBattle();
  ShowDeveloper = true;
  RequestSave();

  const auto report = [this](std::string key, int count) {
    Fire(RequestCollectEventEventArgs{.EventKey = std::move(key), .EventValue = std::to_string(count)}, this);
  };
  report("GameFinished_TotalGameFinishedCount", GameFinishedCount());
  report(fmt::format("GameFinished_DifficultyLevel_{}", level), CurrentDifficultyLevelGameFinishedCount());
}

int GameDataComponent::GameFinishedCount() const { return SumOf(MyData.GameFinishedDatas); }

int GameDataComponent::CurrentDifficultyLevelGameFinishedCount() const {
  return ValueOrBlank(MyData.GameFinishedDatas, CurrentDifficultyLevel());
}

bool GameDataComponent::FinishedMaxDifficultyLevel() const {
  return ValueOrBlank(MyData.GameFinishedDatas, Tables().GetMaxGameDifficultyLevel()) > 0;
}

void GameDataComponent::ChooseDifficultyLevel(int level) {
  if (!Tables().GetDifficultyLevelDataRow(level)) return;
  const int old = std::exchange(MyData.CurrentDifficultyLevel, level);
  if (level != old) Fire(GameDifficultyLevelChangedEventArgs{.OldValue = old, .NewValue = level}, this);
}

void GameDataComponent::UnlockDifficultyLevel(int level) {
  if (level > Tables().GetMaxGameDifficultyLevel()) return;
  MyData.CurrentMaxDifficultyLevel = std::max(CurrentMaxDifficultyLevel(), level);
}

void GameDataComponent::SetGuideProgress(int progress) {
  const int old = std::exchange(MyData.GuideProgress, progress);
  if (progress != old) Fire(HeroGuideProgressChangedEventArgs{.OldValue = old, .NewValue = progress}, this);
  RequestSave();
}

Clock::WallTime GameDataComponent::DailyDataDateTime() const {
  using Hours = std::chrono::duration<double, std::chrono::hours::period>;
  const Hours untilMidnight = std::chrono::days(1) - Hours(Tables().GameConfig->ResetDailyDataPoint);
  return MyGameEntry::MyGameManager->CurrentTime() + std::chrono::round<std::chrono::seconds>(untilMidnight);
}

// A count that a new day sets back is announced, so that what shows it does not go on showing yesterday's.
int GameDataComponent::DailySupportAdCount() {
  const std::string today = DateTool::ShortDateText(DailyDataDateTime());
  if (MyData.SupportAdCount.DateTime == today) return MyData.SupportAdCount.Value;
  const int yesterdays = std::exchange(MyData.SupportAdCount, {.DateTime = today}).Value;
  if (yesterdays != 0) Fire(DailySupportAdCountChangedEventArgs{}, this);
  return 0;
}

}  // namespace qv
