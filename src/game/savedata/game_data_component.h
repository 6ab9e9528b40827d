// Owns the player's progress and every rule that changes it. Others read it here and change it by firing requests.
// Each section below is implemented in the game_data_*.cpp file of its subject.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/base/framework_component.h"
#include "game/savedata/game_data.h"
#include "game/savedata/upgrade_path.h"
#include "game/shell/my_game_entry.h"

namespace qv {

// The three table rows are only passed by reference or held by pointer in this header, so a
// declaration is enough and the table headers stay out of the many files that include this one.
struct DRHeroAmmunitionConfig;
struct DRSoulBallProperty;
struct DRStreamerBuff;

// Handlers take these by const reference, so declarations suffice here, and the source file that
// subscribes a handler needs the full definition. Subscribe reads the event type from the
// handler's parameter. A handler without a parameter, such as OnHeroDeadEndEvent, has its event
// named at the Subscribe call instead, which is why that event is missing from this list.
struct AddDiamondValueEventArgs;
struct AddGoldValueEventArgs;
struct ConsumeBloodVialSuccessEventArgs;
struct EnableHeroSkillEventArgs;
struct FinishedMapBattleEventArgs;
struct HeroDeadFinishedEventArgs;
struct HeroReliveSuccessEventArgs;
struct HeroSoulBallCountChangedEventArgs;
struct KillEnemySuccessEventArgs;
struct LoadSceneSuccessEventArgs;
struct PlaySupportAdRewardEventArgs;
struct ReadyLoadSceneEventArgs;
struct RequestAddHeroSkillEventArgs;
struct RequestAddHeroWeaponEventArgs;
struct RequestBuyStreamerEventArgs;
struct RequestCheckHeroHpValueEventArgs;
struct RequestClearDiamondEventArgs;
struct RequestClearGoldEventArgs;
struct RequestClearHeroSoulBallEventArgs;
struct RequestConsumeBloodVialEventArgs;
struct RequestConsumeCurrencyEventArgs;
struct RequestDecreaseCurrencyEventArgs;
struct RequestEmployPartnerEventArgs;
struct RequestEnableNextMapPortalEventArgs;
struct RequestEnableSoulBallPropertyEventArgs;
struct RequestEndSceneObjectBehaviourEventArgs;
struct RequestRechargeBloodVialEventArgs;
struct RequestResetHeroHPEventArgs;
struct RequestResumeBloodVialEventArgs;
struct RequestSelectStreamerEventArgs;
struct RequestSetBattleWarnTipStatusEventArgs;
struct RequestSetCurrentGameDifficultyLevelEventArgs;
struct RequestSetDepthEffectStatusEventArgs;
struct RequestSetHeroBloodVialDefaultValueEventArgs;
struct RequestSetHeroGodEventArgs;
struct RequestSetHeroSkillQualityLevelEventArgs;
struct RequestSetHeroWeaponQualityLevelEventArgs;
struct RequestSetLightShadowEffectStatusEventArgs;
struct RequestStartSceneObjectBehaviourEventArgs;
struct RequestUpgradeHeroBloodVialCapacityLevelEventArgs;
struct RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs;
struct RequestUpgradeHeroBloodVialResumeLevelEventArgs;
struct RequestUpgradeHeroWeaponIntensifyLevelEventArgs;
struct RequestUprateHeroBattlePropPrpertyDataEventArgs;
struct RequestUseStreamerEventArgs;
struct ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs;
struct ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs;
struct SaveGameDataEventArgs;
struct SetCurrentMaxGameDifficultyLevelEventArgs;
struct SetHeroGuideProgressEventArgs;

// Requests reach the private On... handlers, which pass them to the rules below; the rules alter
// MyData, fire a changed event for values such as balances and hit points, and ask for a save at
// chosen moments. MyData is the state that all subjects share: a weapon or a soul ball bonus moves
// the hit point maximum, and a won or lost fight moves the resume scene and the portal target.
// Flags such as m_mapBattleWon sit beside the record, and scene changes reset them. Code that
// writes MyData directly skips the clamping, the statistics and the events.
class GameDataComponent : public FrameworkComponent {
 public:
  // Told whether a purchase was paid.
  using PurchaseResult = Callback<void(bool)>;

  static constexpr std::array HeroAmmunitionSet{HeroWeaponsType::Mitts, HeroWeaponsType::Pistol, HeroWeaponsType::Bow};

  // Until InitAllData this is a blank record that is never saved.
  GameData MyData;

  // These are not saved.
  bool God = false;
  bool IsInitGameDataFinished = false;
  bool IsEnterGame = false;
  // Raised when a difficulty level is finished, after WinMapBattle, and dropped when scene
  // behaviour starts or ends, so it does not outlast the map in which the level was finished.
  bool ShowDeveloper = false;  // the credits are due at the next portal that ends a map
  bool EnableSecondsJump = true;
  bool EnableSpeelPlatform = true;
  std::int64_t AutoSaveCachedTime = 0;  // the step of the last autosave
  // The scale of an on-screen control at the two ends of its size slider.
  float MinPlayerInputSize = 0;
  float MaxPlayerInputSize = 2;
  // The cool-down charged per skill, in seconds, and the soul balls' bonus per battle property.
  OrderedMap<HeroSkillType, float> ResumeSkillCDTimes;
  OrderedMap<BattleAttackPropertyType, float> BattlePropertyAdvanceDatas;

  void Describe(Fields& fields) override;

  // Loading and saving.
  void InitAllData();
  // Puts the record into the settings store; RequestSaveGameDataFileEventArgs also writes the file.
  void SaveGameData();
  void StartOrStopAutoSave(bool value);
  float TotalGameTime() const;
  // Every call gives a new id.
  int MovementOffsetID() { return m_movementOffsetID++; }

  // Options.
  bool EnableLightAndShadowEffect() const { return MyData.EnableLightShadowEffect; }
  bool EnableDepthEffect() const { return MyData.EnableDepthEffect; }
  bool EnableBattleWarnTip() const { return MyData.EnableBattleWarnTip; }
  float InputDirectionSize() const { return MyData.InputDirectionSize; }
  float InputOperatorSize() const { return MyData.InputOperatorSize; }
  // Keeps the slider's position as a share from 0 to 1, so 1.3 is stored as 1 and -0.2 as 0. The
  // scales at the two ends are MinPlayerInputSize and MaxPlayerInputSize.
  void SetInputDirectionSize(float value) { MyData.InputDirectionSize = Clamp01(value); }
  void SetInputOperatorSize(float value) { MyData.InputOperatorSize = Clamp01(value); }
  Vec2 GetInputPanelData(int index) const;
  void SetInputPanelData(int index, Vec2 position);
  Vec2 InputPanelArea() const { return MyData.InputPanelArea; }
  void SetInputPanelArea(Vec2 area) { MyData.InputPanelArea = area; }

  // Currencies.
  int Balance(CurrencyType currency) const { return Purse(currency).CurrentCount; }
  int GoldValue() const { return Balance(CurrencyType::Gold); }
  // AddCurrency raises this when a gain brings the balance to a new high, and spending does not
  // lower it. Gaining 100, spending 30 and gaining 20 leaves a balance of 90, a MaxHas of 100, a
  // TotalGet of 120 and a TotalConsume of 30.
  int MaxHasGold() const { return Purse(CurrencyType::Gold).MaxHas; }
  int TotalGetGold() const { return Purse(CurrencyType::Gold).TotalGet; }
  // Grows in ConsumeCurrency only among the currency rules: a decrease or clear request lowers the
  // balance without counting as spending. TotalGet minus TotalConsume therefore need not equal the
  // balance.
  int TotalConsumeGold() const { return Purse(CurrencyType::Gold).TotalConsume; }
  int DiamondValue() const { return Balance(CurrencyType::Diamond); }
  int MaxHasDiamond() const { return Purse(CurrencyType::Diamond).MaxHas; }
  int TotalGetDiamond() const { return Purse(CurrencyType::Diamond).TotalGet; }
  int TotalConsumeDiamond() const { return Purse(CurrencyType::Diamond).TotalConsume; }
  // A balance equal to `value` is enough. Any currency other than gold and diamonds gives false,
  // even for a price of 0.
  bool HasCurrencyValue(CurrencyType currency, int value) const;
  // Pays in full or not at all, and returns whether it paid. It does not ask for a save, so the
  // caller can first hand over what was bought and then save both together, as BuyUpgrade does.
  bool ConsumeCurrency(CurrencyType currency, int consume);
  // Every paid upgrade. At the top level nothing happens. If the next level cannot be paid `result` hears false;
  // otherwise `grant` runs, which raises the level and tells `result`, and the game is saved.
  void BuyUpgrade(const UpgradePath& path, int level, const PurchaseResult& result, const std::function<void()>& grant);

  // Weapons. Levels read 0 for a weapon that is not owned.
  HeroWeaponsType CurrentWeapon() const { return MyData.MyWeapons.CurrentWeapon; }
  // The equipped weapon's HpValueBuff is part of TotalHPValue, so a change of weapon can move the
  // maximum. HP itself stays as it is until the next SetHP clamps it.
  void SetCurrentWeapon(HeroWeaponsType weapon) { MyData.MyWeapons.CurrentWeapon = weapon; }
  bool HaseddHeroWeapon(HeroWeaponsType weapon) const;
  std::vector<HeroWeaponsType> AllHasWeapons() const;
  void AddHeroWeapon(HeroWeaponsType weapon);
  int GetWeaponQualityLevel(HeroWeaponsType weapon) const;
  int CurrentWeaponQualityLevel() const { return GetWeaponQualityLevel(CurrentWeapon()); }
  void SetWeaponQualityLevel(HeroWeaponsType weapon, int qualityLevel);
  int GetWeaponIntensifyLevel(HeroWeaponsType weapon) const;
  float GetWeaponInstensifyAdvanceDamageRatio(HeroWeaponsType weapon, int level) const;
  float GetWeaponCurrentIntensifyAdvanceDamageRatio(HeroWeaponsType weapon) const;
  // What BuyUpgrade needs to know of an upgrade: the top level, the currency and the price of each
  // level. Prices are asked by the level to be reached, so a weapon at level 2 pays PriceOf(3).
  UpgradePath WeaponIntensifyPath(HeroWeaponsType weapon) const;
  int GetUpgradeWeaponIntensifyLevelConsume(HeroWeaponsType weapon, int level) const;
  int GetWeaponKillEnemyCount(HeroWeaponsType weapon) const;
  int GetWeaponKillEnemyTotalCount() const;
  // False while the equipped weapon is out of shots.
  bool AllowEnablePunch() const;

  // Skills.
  HeroSkillType CurrentSkill() const { return MyData.MySkills.CurrentSkill; }
  void SetCurrentSkill(HeroSkillType skill) { MyData.MySkills.CurrentSkill = skill; }
  bool HasHeroSkill(HeroSkillType skill) const;
  bool HasSkill() const { return !GetAllHasedSkills().empty(); }
  std::vector<HeroSkillType> GetAllHasedSkills() const;
  void AddHeroSkill(HeroSkillType skill);
  int GetSkillQualityLevel(HeroSkillType skill) const;
  void SetHeroSkillQualityLevel(HeroSkillType skill, int skillQualityLevel);
  // Ownership is tested first, so the cool-down is looked at only for a skill that he has.
  bool AllowEnableSkill(HeroSkillType skill) const { return HasHeroSkill(skill) && IsReadyHeroSkill(skill); }
  bool IsReadyHeroSkill(HeroSkillType skill) const;
  // The share of the cool-down that has passed, and the seconds left.
  float GetHeroSkillCDTimePercent(HeroSkillType skill) const;
  float GetHeroSkillSurplusCDTime(HeroSkillType skill) const;

  // Hit points.
  int HP() const { return MyData.HP; }
  // Clamps to the maximum and announces nothing; the next two announce the change.
  void SetHP(int value);
  void ResetHPValue();
  // Takes the amount from HeroReliveDefaultHPValue in the game configuration, still cut to the
  // maximum. OnRequestCheckHeroHpValueEvent uses it for a hero who is in the village with less
  // than 1 hit point.
  void SetHPDefault();
  // Raises the hit points to those kept when he left the village for a Train map and does not
  // lower them: 80 kept and 50 left gives 80, while 80 kept and 90 left stays 90. It goes through
  // SetHP, so nothing is announced, and it does nothing while m_hasRecord is false.
  void ResumeCachedHP();
  // The base from the hero table, before any soul ball or weapon bonus.
  int OriginHPValue() const;
  // The soul ball share multiplies the base alone, and the weapon's buff is added flat before
  // rounding. With a base of 100, a share of 0.25 and a buff of 20 the maximum is 145, not 150. A
  // weapon without a table row adds 0.
  int TotalHPValue() const;

  // The blood vial: a reserve of hit points to drink from.
  int CurrentBloodVialSurplus() const { return MyData.CurrentBloodVialSurplus; }
  bool HasBloodVialSurplus() const { return CurrentBloodVialSurplus() > 0; }
  void AddBloodVialSurplus(int value);
  bool RechargeBloodVial(int value);
  void SetBloodVialDefaultValue();
  int BloodVialCapacityLevel() const { return MyData.BloodVialCapacityLevel; }
  int BloodVialResumeLevel() const { return MyData.BloodVialResumeLevel; }
  int BloodVialDrinkSpeedLevel() const { return MyData.BloodVialDrinkSpeedLevel; }
  int GetBloodVialCapacity(int level) const;
  float GetBloodVialResumePercent(int level) const;
  float GetBloodVialDrinkSpeed(int level) const;
  // This and the next two feed the level he holds now into the functions above on each call, so
  // they follow an upgrade with nothing to refresh. Pass a level to those functions to ask about
  // another one, such as the next.
  int TotalBloodVialCapacity() const { return GetBloodVialCapacity(BloodVialCapacityLevel()); }
  float BloodVialResumePercent() const { return GetBloodVialResumePercent(BloodVialResumeLevel()); }
  float BloodVialDrinkSpeed() const { return GetBloodVialDrinkSpeed(BloodVialDrinkSpeedLevel()); }
  bool BloodVialDrinkIgnoreDamage() const;
  UpgradePath BloodVialCapacityPath() const;
  UpgradePath BloodVialResumePath() const;
  UpgradePath BloodVialDrinkSpeedPath() const;
  int GetUpgradeBloodVialCapacityConsumeCurrencyValue(int level) const;
  int GetUpgradeBloodVialResumeConsumeCurrencyValue(int level) const;
  int GetUpgradeBloodVialDrinkSpeedConsumeCurrencyValue(int level) const;

  // Ammunition. Everything reads 0 for a weapon that uses none.
  bool NeedAmmunition(HeroWeaponsType weapon) const;
  bool HasNeedAmmunitionWeapon() const;
  const DRHeroAmmunitionConfig* AmmunitionConfig(HeroWeaponsType weapon) const;
  int GetAmmunitionCount(HeroWeaponsType weapon) const { return AmmunitionOf(weapon).CurrentSurplus; }
  int SurplusAmmunition(HeroWeaponsType weapon) const { return GetAmmunitionCount(weapon); }
  void UsingAmmunition(HeroWeaponsType weapon);
  void ResumeAmmunition(HeroWeaponsType weapon);
  int GetAmmunitionCapacityLevel(HeroWeaponsType weapon) const { return AmmunitionOf(weapon).CapacityLevel; }
  int GetAmmunitionResumeLevel(HeroWeaponsType weapon) const { return AmmunitionOf(weapon).ResumeLevel; }
  int GetAmmunitionCapacity(HeroWeaponsType weapon) const;
  int GetAmmunitionCapacity(HeroWeaponsType weapon, int level) const;
  int GetMaxAmmunitionCapacity(HeroWeaponsType weapon) const;
  float GetAmmunitionResumeCDTime(HeroWeaponsType weapon) const;
  float GetAmmunitionResumeCDTime(HeroWeaponsType weapon, int level) const;
  // How far the next shot has recharged.
  float GetAmmunitionCDPercent(HeroWeaponsType weapon) const;
  UpgradePath AmmunitionCapacityPath(HeroWeaponsType weapon) const;
  UpgradePath AmmunitionResumePath(HeroWeaponsType weapon) const;
  int GetUpgradeAmmunitionCapacityConsumeCurrency(HeroWeaponsType weapon, int level) const;
  int GetUpgradeAmmunitionResumeCDTimeConsumeCurrency(HeroWeaponsType weapon, int level) const;

  // Soul balls, and the bonuses they give (0.25 is +25 %).
  int GetCurrentSoulBallCount(BattleSoulBallType kind) const;
  int MaxHasSoulBallCount(BattleSoulBallType kind) const;
  int TotalGetSoulBallCount(BattleSoulBallType kind) const;
  void AddSoulBallData(const DRSoulBallProperty& dataRow);
  void UpdateBattlePropPropertyAdvance();
  // A share to be added to 1, not a factor: TotalHPValue multiplies by 1 plus the value for Hp.
  // When that value falls, the maximum falls with it, and the next SetHP cuts the hit points to
  // the lower limit.
  float BattleAttackPropertyAdvancePercent(BattleAttackPropertyType property) const;

  // Streamers, by their row in the StreamerBuff table.
  CallbackList<int, float, float> DStreamerCDTimeCallBack;  // id, seconds left, share left
  // The StreamerBuff rows in table order, taken at start-up.
  std::vector<const DRStreamerBuff*> DRStreamers;
  int CurrentStreamerID() const { return MyData.CurrentStreamerID; }
  // Only ids above 0 count as a choice, so 0 in the record means that no streamer is selected.
  bool SelectedStreamer() const { return CurrentStreamerID() > 0; }
  int GetStreamerCount(int id) const;
  float StreamerCDTime(int id) const;
  float StreamerCDTimePercent(int id) const;
  // Needs both a finished cool-down and at least one in stock: with two owned and 3 seconds left
  // it is still false.
  bool EnableStreamer(int id) const { return StreamerCDTime(id) <= 0 && GetStreamerCount(id) > 0; }
  void AddStreamer(int drID);
  bool UseStreamer(int drID);

  // Progress through the game.
  int CurrentHeroSceneID() const { return MyData.CurrentSceneID; }
  // OpenPortalAfter moves this to the next battle scene, or back to the first when what follows is
  // not a map. A death on a battle map whose fight is not yet won also sends it back to the first.
  int MainPortalTargetSceneID() const { return MyData.MainPortalTargetSceneID; }
  int GameGuideProgress() const { return MyData.GuideProgress; }
  int StartGameCount() const { return MyData.StartGameCount; }
  int CurrentDifficultyLevel() const { return MyData.CurrentDifficultyLevel; }
  // UnlockDifficultyLevel only raises this, and ignores a level above the highest in the tables.
  // An unlock of level 2 while 4 is open changes nothing.
  int CurrentMaxDifficultyLevel() const { return MyData.CurrentMaxDifficultyLevel; }
  // Sums the finishes over all difficulty levels; the next function gives those of the current
  // level alone, and 0 if it has none yet.
  int GameFinishedCount() const;
  int CurrentDifficultyLevelGameFinishedCount() const;
  // True once the highest level in the tables has been finished at least once, whatever level is
  // chosen now.
  bool FinishedMaxDifficultyLevel() const;
  // A debt rather than an option: a lost run or a finished difficulty level sets it, and the next
  // start of the village scene clears the soul balls and resets it. It lives in the record, so it
  // can be saved along with the rest while he is still on his way home.
  bool GoHomeClearHeroSoulBall() const { return MyData.GoHomeClearSoulBallData; }
  PartnerType CurrentPartner() const { return MyData.CurrentPartner; }
  void SetCurrentPartner(PartnerType partner) { MyData.CurrentPartner = partner; }
  // A time whose date changes at the daily reset hour.
  Clock::WallTime DailyDataDateTime() const;
  // Starts again from 0 when it is first read on a new day.
  int DailySupportAdCount();

 protected:
  void OnStarted() override;

 private:
  // Call this once the record holds the whole change. BuyUpgrade, for example, asks only after the
  // grant, so a save cannot hold the payment without the level.
  void RequestSave();
  void OnInitGameDataFinishedEvent();
  void OnSaveGameDataEvent(const SaveGameDataEventArgs&);
  void OnRequestSaveGameDataFileEvent();
  void OnApplicationFocusEventCallBack(bool focus);
  void OnShutdown();
  Routine ExcuteAutoLoopSave();
  void OnUpdateCDTimeCallBack(float step, float realStep);
  void WatchForANewDay();

  // Each subscribes the handlers of its subject, which follow it.
  void AnswerOptionRequests();
  void OnRequestSetLightShadowEffectStatusEvent(const RequestSetLightShadowEffectStatusEventArgs& request);
  void OnRequestSetDepthEffectStatusEvent(const RequestSetDepthEffectStatusEventArgs& request);
  void OnRequestSetBattleWarnTipStatusEvent(const RequestSetBattleWarnTipStatusEventArgs& request);
  void OnRequestSetHeroGodEvent(const RequestSetHeroGodEventArgs& request);
  void AnswerCurrencyRequests();
  void OnAddGoldValueEvent(const AddGoldValueEventArgs& gain);
  void OnAddDiamondValueEvent(const AddDiamondValueEventArgs& gain);
  void OnRequestClearGoldEvent(const RequestClearGoldEventArgs&);
  void OnRequestClearDiamondEvent(const RequestClearDiamondEventArgs&);
  void OnRequestDecreaseCurrencyEvent(const RequestDecreaseCurrencyEventArgs& request);
  void OnRequestConsumeCurrencyEvent(const RequestConsumeCurrencyEventArgs&);
  void OnRequestEmployPartnerEvent(const RequestEmployPartnerEventArgs& request);
  void AnswerWeaponRequests();
  void OnRequestAddHeroWeaponEvent(const RequestAddHeroWeaponEventArgs& request);
  void OnRequestSetHeroWeaponQualityLevelEvent(const RequestSetHeroWeaponQualityLevelEventArgs& request);
  void OnRequestUpgradeHeroWeaponIntensifyLevelEvent(const RequestUpgradeHeroWeaponIntensifyLevelEventArgs& request);
  void OnKillEnemySuccessEvent(const KillEnemySuccessEventArgs&);
  void AnswerSkillRequests();
  void OnRequestAddHeroSkillEvent(const RequestAddHeroSkillEventArgs& request);
  void OnRequestSetHeroSkillQualityLevelEvent(const RequestSetHeroSkillQualityLevelEventArgs& request);
  void OnEnableHeroSkillEvent(const EnableHeroSkillEventArgs& use);
  void AnswerHitPointRequests();
  // Acts only in the village and only below 1 hit point, so firing the check anywhere else is
  // harmless. OnHeroDeadFinishedEvent fires it just before it saves.
  void OnRequestCheckHeroHpValueEvent(const RequestCheckHeroHpValueEventArgs&);
  void OnRequestResetHeroHPEvent(const RequestResetHeroHPEventArgs&);
  // Runs before the scene changes, while the hit points are still those he leaves with. It also
  // puts the world's gravity back to its original direction, so that a turned one is not carried
  // into the next scene.
  void OnReadyLoadSceneEvent(const ReadyLoadSceneEventArgs& change);
  void AnswerBloodVialRequests();
  void OnRequestConsumeBloodVialEvent(const RequestConsumeBloodVialEventArgs& drink);
  void OnConsumeBloodVialSuccessEvent(const ConsumeBloodVialSuccessEventArgs& drink);
  void OnRequestResumeBloodVialEvent(const RequestResumeBloodVialEventArgs& refill);
  void OnRequestRechargeBloodVialEvent(const RequestRechargeBloodVialEventArgs& request);
  void OnRequestSetHeroBloodVialDefaultValueEvent(const RequestSetHeroBloodVialDefaultValueEventArgs&);
  void OnRequestUpgradeHeroBloodVialCapacityLevelEvent(
      const RequestUpgradeHeroBloodVialCapacityLevelEventArgs& request);
  void OnRequestUpgradeHeroBloodVialResumeLevelEvent(const RequestUpgradeHeroBloodVialResumeLevelEventArgs& request);
  void OnRequestUpgradeHeroBloodVialDrinkSpeedLevelEvent(
      const RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs& request);
  void AnswerAmmunitionRequests();
  void OnReuqestUpgradeHeroAmmunitionCapacityLevelEvent(
      const ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs& request);
  void OnReuqestUpgradeHeroAmmunitionResumeLevelEvent(const ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs& request);
  void AnswerSoulBallRequests();
  void OnRequestEnableBattlePropPropertyEvent(const RequestEnableSoulBallPropertyEventArgs& pickup);
  void OnRequestClearHeroSoulBallEvent(const RequestClearHeroSoulBallEventArgs&);
  void OnHeroSoulBallCountChangedEvent(const HeroSoulBallCountChangedEventArgs&);
  void OnRequestUprateHeroBattlePropPrpertyDataEvent(const RequestUprateHeroBattlePropPrpertyDataEventArgs&);
  void AnswerStreamerRequests();
  void OnRequestBuyStreamerEvent(const RequestBuyStreamerEventArgs& request);
  void OnRequestSelectStreamerEvent(const RequestSelectStreamerEventArgs& request);
  void OnRequestUseStreamerEvent(const RequestUseStreamerEventArgs&);
  void AnswerProgressRequests();
  // A scene without a table row, or one whose map type is Null, leaves the resume scene alone.
  // Going back to the title therefore does not overwrite the place where the game goes on.
  void OnLoadSceneSuccessEvent(const LoadSceneSuccessEventArgs& load);
  void OnRequestStartSceneObjectBehaviourEvent(const RequestStartSceneObjectBehaviourEventArgs&);
  void OnRequestEndSceneObjectBehaviourEvent(const RequestEndSceneObjectBehaviourEventArgs&);
  // Ignores a request for the current scene once its fight is won. Without that, the portal home
  // could move the target again after the win had already set it, or after a new level was begun
  // from it.
  void OnRequestEnableNextMapPortalEvent(const RequestEnableNextMapPortalEventArgs& end);
  void OnFinishedMapBattleEvent(const FinishedMapBattleEventArgs&);
  // A level without a row in the tables is ignored, and choosing the level already in force fires
  // no event.
  void OnRequestSetCurrentGameDifficultyLevelEvent(const RequestSetCurrentGameDifficultyLevelEventArgs& request);
  void OnSetCurrentMaxGameDifficultyLevelEvent(const SetCurrentMaxGameDifficultyLevelEventArgs& gift);
  void OnHeroDeadFinishedEvent(const HeroDeadFinishedEventArgs&);
  void OnHeroReliveSuccessEvent(const HeroReliveSuccessEventArgs&);
  void OnSetHeroGuideProgressEvent(const SetHeroGuideProgressEventArgs& talk);
  // The count is read through DailySupportAdCount, which first starts a new day at 0. If yesterday
  // ended at 5, the first reward today gives 1 and not 6.
  void OnPlaySupportAdRewardEvent(const PlaySupportAdRewardEventArgs&);

  // Returns a copy, blank for a currency that was never held, and adds no entry to the record.
  // Changes have to go through SetBalance or MyData.MyCurrency, since writing to the copy is lost.
  CurrencyData Purse(CurrencyType currency) const { return ValueOrBlank(MyData.MyCurrency, currency); }
  void SetBalance(CurrencyType currency, int balance);
  void AddCurrency(CurrencyType currency, int value);
  void EmployPartner(PartnerType partner, const PurchaseResult& result);

  void IntensifyWeapon(HeroWeaponsType weapon, const PurchaseResult& result);
  void ResetSkillCoolDowns();
  void RechargeSkills();

  // Announces the value after clamping: asking for 500 with a maximum of 145 reports 145. The
  // event is fired even when the value stays the same.
  void SetAndAnnounceHP(int value);
  // Only a departure from the village counts. On the way to a Battle map it keeps the hit points
  // and the blood vial, for a game resumed in that map; on the way to a Train map it keeps the hit
  // points apart in CachedVillageHP, for ResumeCachedHP on the way back.
  void CacheHPForScene(int fromSceneID, int toSceneID);
  void OnReadyEnterGameEvent();

  HeroAmmunitionData AmmunitionOf(HeroWeaponsType weapon) const { return ValueOrBlank(MyData.Ammunitions, weapon); }
  void ChangeAmmunition(HeroWeaponsType weapon, int change);
  // The pointer to member names which level of the weapon's ammunition is meant, so capacity and
  // resume can share one body. That body is not in this header, so calls belong in the source file
  // that defines it.
  template <class SuccessEvent>
  void UpgradeAmmunition(HeroWeaponsType weapon, const UpgradePath& path, int HeroAmmunitionData::*level,
                         const PurchaseResult& result);
  void RechargeAmmunition();

  void BuyStreamer(int id, const PurchaseResult& result);
  void CoolDownStreamers();

  // Changes only where the record resumes; no scene is loaded.
  void ResumeInVillage();
  void WakeFromDeath();
  void OpenPortalAfter(int sceneID);
  // The portal request is fired before m_mapBattleWon is set, because the handler turns away
  // requests for a scene already won. With the order reversed the main portal would not move on.
  void WinMapBattle();
  void ChooseDifficultyLevel(int level);
  void UnlockDifficultyLevel(int level);
  // Announces only a real change but asks for a save either way.
  void SetGuideProgress(int progress);
  // Opens the next level only if the scene's row allows it and the level finished is the highest
  // one open: finishing 3 with 3 open unlocks 4, finishing 2 leaves 3. All changes to the record
  // are made before the one save.
  void OnFinishCurrentGameDifficultyLevelEvent();
  void OnHeroDeadEndEvent();
  void OnRequestWillStartSceneObjectBehaviourEvent();

  // Returns by value because the blank is a temporary, and a reference to it would dangle. Unlike
  // operator[], the lookup does not insert the key, so getters can stay const and reading leaves
  // the record unchanged.
  template <class Key, class Value>
  static Value ValueOrBlank(const OrderedMap<Key, Value>& map, Key key) {
    const Value* value = map.Find(key);
    return value ? *value : Value{};
  }

  // While false, ResumeCachedHP and the waking at the title leave the blank record untouched.
  bool m_hasRecord = false;
  float m_cachedArchiveTime = 0;  // the play time that the record had when it was loaded
  double m_cachedGameTime = 0;    // and the clock at that moment
  double m_nextDayWatch = 0;      // real time
  // The next id to hand out, so the first caller gets 1. It is not part of the record, and ids
  // should not be stored across runs.
  int m_movementOffsetID = 1;
  // The fight of the scene he is in is won, and no road out of it may take that back.
  bool m_mapBattleWon = false;
  RoutineSlot m_corAutoSave;
};

// The running game's save data, once the start scene is up.
inline GameDataComponent& Saved() { return *MyGameEntry::MyGameData; }

}  // namespace qv
