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
// How often a new day is looked for, in real seconds.
constexpr double kDayWatchSeconds = 1;

// The highest quality level that a row's table of shares names: its last.
int HighestQuality(const auto* row) { return row ? static_cast<int>(std::ssize(row->QualityDamageRatios)) - 1 : 0; }

// A stored number beyond its table or range (a save written by hand, or damaged) would price and size things past all
// reason: each is held to its table, as the difficulty is, or to what the game itself could have stored, and the log
// says so. The levels come first, since the other ranges follow from them.
void KeepLevelsWithinTables(GameData& data, const GameDataComponent& paths) {
  const auto hold = [](std::string_view what, int& level, int highest) { HoldStored(what, level, 0, highest); };
  for (auto& [weapon, record] : data.MyWeapons.AllWeapons) {
    hold("weapon quality level", record.QualityLevel, HighestQuality(Tables().GetHeroWeaponQuality(weapon)));
    hold("weapon intensify level", record.IntensifyLevel, paths.WeaponIntensifyPath(weapon).MaxLevel);
  }
  for (auto& [skill, record] : data.MySkills.AllSkillDatas) {
    hold("skill quality level", record.QualityLevel, HighestQuality(Tables().GetHeroSkillDataRow(skill)));
  }
  for (auto& [weapon, record] : data.Ammunitions) {
    hold("shot capacity level", record.CapacityLevel, paths.AmmunitionCapacityPath(weapon).MaxLevel);
    hold("shot recharge level", record.ResumeLevel, paths.AmmunitionResumePath(weapon).MaxLevel);
  }
  hold("vial capacity level", data.BloodVialCapacityLevel, paths.BloodVialCapacityPath().MaxLevel);
  hold("vial refill level", data.BloodVialResumeLevel, paths.BloodVialResumePath().MaxLevel);
  hold("vial drinking speed level", data.BloodVialDrinkSpeedLevel, paths.BloodVialDrinkSpeedPath().MaxLevel);
}

// Counts and totals are never below 0. Stocks and charging times are held to what the levels give.
void KeepNumbersWithinRanges(GameData& data, const GameDataComponent& ranges) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const auto count = [](std::string_view what, int& value) { HoldStored(what, value, 0, kMost); };
  for (auto& [currency, purse] : data.MyCurrency) {
    for (int* number : {&purse.CurrentCount, &purse.MaxHas, &purse.TotalGet, &purse.TotalConsume}) {
      count(fmt::format("{} count", currency), *number);
    }
  }
  for (auto& [weapon, record] : data.MyWeapons.AllWeapons) count("kill count", record.KillEnemyCounter);
  for (auto& [weapon, record] : data.Ammunitions) {
    record.Weapon = weapon;
    HoldStored("shot count", record.CurrentSurplus, 0, ranges.GetAmmunitionCapacity(weapon, record.CapacityLevel));
    HoldStored("shot recharge time", record.CurrentCDTime, 0.f,
               ranges.GetAmmunitionResumeCDTime(weapon, record.ResumeLevel));
  }
  for (auto& [kind, balls] : data.SoulBallSet) {
    for (auto& [scene, held] : balls.SoulBallCount) count("soul ball count", held);
    count("soul ball count", balls.MaxHasCount);
    count("soul ball count", balls.TotalGetCount);
  }
  for (auto& [id, stock] : data.StreamerSet) {
    const DRStreamerBuff* row = Tables().GetStreamerDR(id);
    stock.ID = id;
    count("banner count", stock.Count);
    HoldStored("banner recharge time", stock.CurrentCDTime, 0.f, row ? row->CDTime : 0.f);
  }
  const bool noneChosen = data.CurrentStreamerID == -1 || data.CurrentStreamerID == 0;
  if (!noneChosen && !Tables().GetStreamerDR(data.CurrentStreamerID)) {
    Log::Warning("The saved banner {} has no table row, so none is chosen.", data.CurrentStreamerID);
    data.CurrentStreamerID = -1;
  }
  if (EnumName(data.CurrentPartner).empty()) {
    Log::Warning("The saved companion {} is none that there is, so there is none.",
                 static_cast<int>(data.CurrentPartner));
    data.CurrentPartner = PartnerType::Null;
  }
  const int capacity = ranges.GetBloodVialCapacity(data.BloodVialCapacityLevel);
  HoldStored("vial reserve", data.CurrentBloodVialSurplus, 0, capacity);
  HoldStored("vial reserve", data.CachedBloodVialSurplus, 0, capacity);
  count("guide progress", data.GuideProgress);
  HoldStored("size of the movement controls", data.InputDirectionSize, 0.f, 1.f);
  HoldStored("size of the action controls", data.InputOperatorSize, 0.f, 1.f);
  HoldStored("play time", data.GameTime, 0.f, std::numeric_limits<float>::max());
  count("start count", data.StartGameCount);
  for (auto& [level, finished] : data.GameFinishedDatas) count("count of games finished", finished);
  count("count of support ads", data.SupportAdCount.Value);
}

// A place of a control is held to the area it was laid out in, on whichever corner it hangs from, as the area is held
// to what a screen could measure.
void KeepControlsOnTheScreen(GameData& data) {
  constexpr float kLargestScreen = 100000;
  for (int axis = 0; axis < 2; ++axis)
    HoldStored("size of the controls' area", data.InputPanelArea[axis], 1.f, kLargestScreen);
  for (auto& [index, place] : data.InputPanel) {
    for (int axis = 0; axis < 2; ++axis) {
      const float side = data.InputPanelArea[axis];
      HoldStored(fmt::format("place of control {}", index), place[axis], -side, side);
    }
  }
}

// A stock that the record lacks, or could not read, is as a new game has it (full shots and a full vial), not empty:
// the stored record is read again over a new game's for them.
void FillStocksTheRecordLacks(GameData& data, std::string_view stored) {
  GameData fresh = NewGameData(Tables());
  LoadField(Json::Parse(stored), fresh, {.Strict = false, .Fault = [](const std::string&, const DataError&) {}});
  data.CurrentBloodVialSurplus = fresh.CurrentBloodVialSurplus;
  for (auto& [weapon, record] : data.Ammunitions) {
    if (const HeroAmmunitionData* read = fresh.Ammunitions.Find(weapon)) record.CurrentSurplus = read->CurrentSurplus;
  }
}

// The hit points last: the most there are follows from the weapon and the soul balls.
void KeepHitPointsWithinRange(GameData& data, int most) {
  HoldStored("hit points", data.HP, 0, most);
  HoldStored("hit points", data.CachedHP, 0, most);
  HoldStored("hit points", data.CachedVillageHP, 0, most);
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
  std::optional<GameData> stored = MyGameEntry::Setting->GetObject<GameData>(GameData::kSettingName);
  if (stored) {
    MyData = std::move(*stored);
    FillStocksTheRecordLacks(MyData, MyGameEntry::Setting->GetString(GameData::kSettingName));
    CompleteGameData(MyData, Tables());
    KeepControlsOnTheScreen(MyData);
    KeepLevelsWithinTables(MyData, *this);
    KeepNumbersWithinRanges(MyData, *this);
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
  MyGameEntry::Base->AddUpdateStartEvent(kHookPriority, {this, &GameDataComponent::WatchForANewDay});
  Fire(RequestUprateHeroBattlePropPrpertyDataEventArgs{}, this);
  // Only now that the soul balls' bonuses are worked out is the most he may have known.
  if (stored) KeepHitPointsWithinRange(MyData, TotalHPValue());
}

void GameDataComponent::OnInitGameDataFinishedEvent() {
  // The game was last quit while the hero lay dead: he wakes as the death dialog promised.
  if (HP() < 1) WakeFromDeath();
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

// On every frame, so that the day also turns while play stands still; reading the count starts it.
void GameDataComponent::WatchForANewDay() {
  if (Clock::PreciseRealTime() < m_nextDayWatch) return;
  m_nextDayWatch = Clock::PreciseRealTime() + kDayWatchSeconds;
  DailySupportAdCount();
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
