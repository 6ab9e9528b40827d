// Loading the record, saving it, and the options.
#include "game/savedata/game_data_component.h"

#include "framework/base/base_component.h"
#include "framework/setting/setting_component.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/startup_events.h"
#include "game/events/ui_events.h"
#include "game/savedata/new_game.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

namespace {

constexpr int kHookPriority = 100;
// Before the hero's step, so that what is ready on a step can be used on it.
constexpr int kCoolDownPriority = 1000;
constexpr float kSecondsPerDay = 24 * 60 * 60;

// The highest quality level that a row's table of shares names: its last.
int HighestQuality(const auto* row) { return row ? static_cast<int>(std::ssize(row->QualityDamageRatios)) - 1 : 0; }

// A stored level beyond its table (a save written by hand, or damaged) would price and size things past all reason:
// each is held to its table, as the difficulty is.
void KeepLevelsWithinTables(GameData& data, const GameDataComponent& paths) {
  const auto hold = [](int& level, int highest) { level = Clamp(level, 0, std::max(highest, 0)); };
  for (auto& [weapon, record] : data.MyWeapons.AllWeapons) {
    hold(record.QualityLevel, HighestQuality(Tables().GetHeroWeaponQuality(weapon)));
    hold(record.IntensifyLevel, paths.WeaponIntensifyPath(weapon).MaxLevel);
  }
  for (auto& [skill, record] : data.MySkills.AllSkillDatas) {
    hold(record.QualityLevel, HighestQuality(Tables().GetHeroSkillDataRow(skill)));
  }
  for (auto& [weapon, record] : data.Ammunitions) {
    hold(record.CapacityLevel, paths.AmmunitionCapacityPath(weapon).MaxLevel);
    hold(record.ResumeLevel, paths.AmmunitionResumePath(weapon).MaxLevel);
  }
  hold(data.BloodVialCapacityLevel, paths.BloodVialCapacityPath().MaxLevel);
  hold(data.BloodVialResumeLevel, paths.BloodVialResumePath().MaxLevel);
  hold(data.BloodVialDrinkSpeedLevel, paths.BloodVialDrinkSpeedPath().MaxLevel);
}

}  // namespace

void GameDataComponent::Describe(Fields& fields) {
  fields("MinPlayerInputSize", MinPlayerInputSize);
  fields("MaxPlayerInputSize", MaxPlayerInputSize);
}

void GameDataComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &GameDataComponent::InitAllData);
  Subscribe<InitGameDataFinishedEventArgs>(this, &GameDataComponent::OnInitGameDataFinishedEvent);
  Subscribe(this, &GameDataComponent::OnSaveGameDataEvent);
  Subscribe<RequestSaveGameDataFileEventArgs>(this, &GameDataComponent::OnRequestSaveGameDataFileEvent);
  AnswerOptionRequests();
  AnswerCurrencyRequests();
  AnswerWeaponRequests();
  AnswerSkillRequests();
  AnswerHitPointRequests();
  AnswerBloodVialRequests();
  AnswerAmmunitionRequests();
  AnswerSoulBallRequests();
  AnswerStreamerRequests();
  AnswerProgressRequests();

  MyGameEntry::Base->AddApplicationFocusEvent(kHookPriority,
                                              {this, &GameDataComponent::OnApplicationFocusEventCallBack});
  MyGameEntry::Base->AddDestroyStartEvent(kHookPriority, {this, &GameDataComponent::OnShutdown});
}

void GameDataComponent::InitAllData() {
  m_hasRecord = true;
  m_cachedGameTime = Clock::PreciseTime();
  if (std::optional<GameData> stored = MyGameEntry::Setting->GetObject<GameData>(GameData::kSettingName)) {
    MyData = std::move(*stored);
    CompleteGameData(MyData, Tables());
    KeepLevelsWithinTables(MyData, *this);
    m_cachedArchiveTime = MyData.GameTime;
    Increase(MyData.StartGameCount);
  } else {
    MyData = NewGameData(Tables());
    m_cachedArchiveTime = 0;
    ResetHPValue();
    SaveGameData();
  }
  ResetSkillCoolDowns();
  DRStreamers = Tables().StreamerBuffs;
  MyGameEntry::Base->AddFixedUpdateStartEvent(kCoolDownPriority, {this, &GameDataComponent::OnUpdateCDTimeCallBack});
  Fire(RequestUprateHeroBattlePropPrpertyDataEventArgs{}, this);
}

void GameDataComponent::OnInitGameDataFinishedEvent() {
  // The last session ended while the hero lay dead.
  if (HP() < 1) {
    ResumeInVillage();
    ResumeCachedHP();
  }
  if (HP() < 1) SetHPDefault();
  IsInitGameDataFinished = true;
  StartOrStopAutoSave(true);
  Fire(RequestUpdateLightShadowEffectEventArgs{}, this);
  Fire(RequestUpdateDepthEffectEventArgs{}, this);
}

float GameDataComponent::TotalGameTime() const {
  return m_cachedArchiveTime + static_cast<float>(Clock::PreciseTime() - m_cachedGameTime);
}

void GameDataComponent::SaveGameData() {
  if (!m_hasRecord) return;
  MyData.GameTime = TotalGameTime();
  MyGameEntry::Setting->SetObject(GameData::kSettingName, MyData);
}

void GameDataComponent::OnSaveGameDataEvent(const SaveGameDataEventArgs&) { SaveGameData(); }

void GameDataComponent::RequestSave() { Fire(RequestSaveGameDataFileEventArgs{}, this); }

void GameDataComponent::OnRequestSaveGameDataFileEvent() {
  Fire(SaveGameDataEventArgs{}, this);
  MyGameEntry::Setting->Save();
}

void GameDataComponent::OnApplicationFocusEventCallBack(bool focus) {
  if (focus || !IsInitGameDataFinished || !IsEnterGame) return;
  Log::Info("失去焦点保存游戏数据文件");
  RequestSave();
}

// The settings store is about to write itself for the last time.
void GameDataComponent::OnShutdown() {
  if (IsInitGameDataFinished) Fire(SaveGameDataEventArgs{}, this);
}

void GameDataComponent::StartOrStopAutoSave(bool value) {
  m_corAutoSave.StartOrStop(*this, value, ExcuteAutoLoopSave());
}

Routine GameDataComponent::ExcuteAutoLoopSave() {
  AutoSaveCachedTime = Clock::StepCount();
  while (true) {
    if (Clock::HasReachedSince(AutoSaveCachedTime, Tables().GameConfig->AutoSaveCDTime)) {
      Log::Info("自动保存");
      AutoSaveCachedTime = Clock::StepCount();
      RequestSave();
      const std::string daysPlayed = fmt::format("{:.2f}", TotalGameTime() / kSecondsPerDay);
      Fire(RequestCollectEventEventArgs{.EventKey = "AutoSaveGameData", .EventValue = daysPlayed}, this);
    }
    co_await Seconds(Tables().GameConfig->AutoSaveCheckCDTime);
  }
}

// Shots, skills and streamers charge a step at a time, so that a cool-down ends on the step its time comes to.
void GameDataComponent::OnUpdateCDTimeCallBack(float, float) {
  RechargeAmmunition();
  RechargeSkills();
  CoolDownStreamers();
}

void GameDataComponent::AnswerOptionRequests() {
  Subscribe(this, &GameDataComponent::OnRequestSetLightShadowEffectStatusEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetDepthEffectStatusEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetBattleWarnTipStatusEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetHeroGodEvent);
}

void GameDataComponent::OnRequestSetLightShadowEffectStatusEvent(
    const RequestSetLightShadowEffectStatusEventArgs& request) {
  MyData.EnableLightShadowEffect = request.Status;
  Fire(RequestUpdateLightShadowEffectEventArgs{}, this);
}

void GameDataComponent::OnRequestSetDepthEffectStatusEvent(const RequestSetDepthEffectStatusEventArgs& request) {
  MyData.EnableDepthEffect = request.Status;
  Fire(RequestUpdateDepthEffectEventArgs{}, this);
}

void GameDataComponent::OnRequestSetBattleWarnTipStatusEvent(const RequestSetBattleWarnTipStatusEventArgs& request) {
  MyData.EnableBattleWarnTip = request.Status;
  Fire(RequestUpdateBattleWarnTipStatusEventArgs{}, this);
}

void GameDataComponent::OnRequestSetHeroGodEvent(const RequestSetHeroGodEventArgs& request) { God = request.Value; }

Vec2 GameDataComponent::GetInputPanelData(int index) const { return ValueOrBlank(MyData.InputPanel, index); }

void GameDataComponent::SetInputPanelData(int index, Vec2 position) {
  if (Vec2* place = MyData.InputPanel.Find(index)) *place = position;
}

}  // namespace qv
