// The player's companions: which kinds are hired, whether one is out, how far its call has charged, and its two
// paid levels. It answers the status panel's call button and spawns the companion beside the hero in every scene
// while it is out. Reached as MyGameEntry::MyPartner.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/routine.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/savedata/upgrade_path.h"
#include "game/tables/game_enums.h"

namespace qv {

struct DRPartnerBaseAttack;
struct DRPartnerBaseProperty;
class PartnerBaseEntity;

struct PartnerData {
  PartnerType Partner{};
  bool Called = false;  // out, or to be shown again beside the hero
  int AttackLevel = 0;
  int CallCDTimeLevel = 0;
  float CallCDTime = 0;  // seconds charged toward the next call

  void Describe(Fields& fields);
};

// Saved as one object under kSettingName.
struct PartnerDatas {
  static constexpr const char* kSettingName = "MyPartnerDatas";

  OrderedMap<PartnerType, PartnerData> PartnerDict;

  void Describe(Fields& fields);
};

// Asks for the companion to be spawned beside the hero.
struct RequestShowPartnerEventArgs : Event<RequestShowPartnerEventArgs> {
  PartnerType Partner{};
};
// A figure already in the scene has become the player's companion.
struct SetCurrentPartnerDataEventArgs : Event<SetCurrentPartnerDataEventArgs> {
  PartnerType Partner{};
  Ref<PartnerBaseEntity> Entity;
};

class PartnerComponent : public FrameworkComponent {
 public:
  PartnerDatas MyData;
  std::optional<int> CurrentPartnerEntityID;
  // Takes the kind and the charged share, on every step of a charge.
  CallbackList<PartnerType, float> PartnerCallCDTimeCallBack;

  bool BattleStatus() const { return m_battleStatus; }
  bool HasPartnerEntity() const;
  // The companion has been asked for, and is still loading.
  bool WaitShowPartner() const;

  bool HasPartner(PartnerType partner) const { return MyData.PartnerDict.Contains(partner); }
  bool HasPartner() const { return !MyData.PartnerDict.empty(); }
  const PartnerData* GetPartnerData(PartnerType partner) const { return MyData.PartnerDict.Find(partner); }
  const DRPartnerBaseAttack* GetPartnerBaseAttackDR(PartnerType partner) const;
  const DRPartnerBaseProperty* GetPartnerBasePropertyDR(PartnerType partner) const;

  // Everything below reads 0 or Null for a kind that is not hired, unless it says otherwise.
  int GetPartnerAttackLevel(PartnerType partner) const;
  float GetPartnerAttackPercent(PartnerType partner, int level) const;
  int GetPartnerCallCDTimeLevel(PartnerType partner) const;
  // Seconds; for any kind with a row.
  float GetPartnerCallCDTime(PartnerType partner, int level) const;
  // Not clamped: the last step of a charge may pass 1.
  float GetPartnerCallCDTimePercent(PartnerType partner) const;
  float GetPartnerCallCDTimeSurplus(PartnerType partner) const;
  bool IsExcutingPartnerCallCDTime(PartnerType partner) const;
  bool EnablePartnerCall(PartnerType partner) const;
  // Prices are for reaching `level`.
  CurrencyType GetUpgradePartnerAttackLevelConsumeCurrency(PartnerType partner) const;
  int GetUpgradePartnerAttackLevelConsumeCurrency(PartnerType partner, int level) const;
  CurrencyType GetUpgradePartnerCallCDTimeConsumeCurrency(PartnerType partner) const;
  int GetUpgradePartnerCallCDTimeConsumeCurrency(PartnerType partner, int level) const;

  // A new kind comes fully charged.
  void AddPartner(PartnerType partner);
  void StartOrtStopCallCDTime(bool value, PartnerType partner);
  void InitAllData();
  void SaveGameData();

 private:
  void OnStarted() override;
  void OnInitGameDataFinished();
  void OnShowHeroSuccess();
  void OnShowOrHidePartner(PartnerType partner);
  void OnShowPartner(PartnerType partner);
  void OnShowPartnerSuccess(const EventArgs& shown);
  void OnHidePartnerSuccess(const EventArgs& hidden);
  void OnSetCurrentPartnerData(const SetCurrentPartnerDataEventArgs& adopted);
  void OnAddPartner(PartnerType partner);
  void UpgradeLevel(PartnerType partner, const Callback<void(bool)>& callBack, bool attack);
  UpgradePath AttackPath(PartnerType partner) const;
  UpgradePath CallCDTimePath(PartnerType partner) const;
  PartnerData* Find(PartnerType partner) { return MyData.PartnerDict.Find(partner); }
  bool IsCurrent(const EventArgs& event) const;
  void RequestSave();
  Routine ExcutePartnerCallCDTime(PartnerType partner);

  OrderedMap<PartnerType, RoutineSlot> CorExcutePartnerCallCDTimes;
  bool m_battleStatus = true;
};

}  // namespace qv
