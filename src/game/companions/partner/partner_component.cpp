/*
 * Answers game events to hire, call, dismiss, charge and upgrade the player's companions, whose
 * records sit in MyData; InitAllData loads them and SaveGameData writes them. A call runs from
 * OnShowOrHidePartner through RequestShowPartnerEventArgs to OnShowPartner, which picks an entity
 * id and spawns the figure; OnShowPartnerSuccess then marks the record Called.
 * CurrentPartnerEntityID tells which figure is out or loading, while Called outlasts it, so that
 * OnShowHeroSuccess can bring the companion back. A dismissal empties the charge, and
 * ExcutePartnerCallCDTime refills it step by step until the next call is allowed.
 */
#include "game/companions/partner/partner_component.h"

#include "engine/core/step_timer.h"
#include "framework/setting/setting_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/events/startup_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/savedata/save_data_support.h"
#include "game/services/entities/entity_extension.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/character_rows.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

void PartnerData::Describe(Fields& fields) {
  fields("Partner", Partner);
  fields("Called", Called);
  fields("AttackLevel", AttackLevel);
  fields("CallCDTimeLevel", CallCDTimeLevel);
  fields("CallCDTime", CallCDTime);
}

void PartnerDatas::Describe(Fields& fields) { fields("PartnerDict", PartnerDict); }

void PartnerComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &PartnerComponent::InitAllData);
  Subscribe<InitGameDataFinishedEventArgs>(this, &PartnerComponent::OnInitGameDataFinished);
  Subscribe<SaveGameDataEventArgs>(this, &PartnerComponent::SaveGameData);
  Subscribe<ShowHeroSuccessEventArgs>(this, &PartnerComponent::OnShowHeroSuccess);
  Subscribe<RequestShowOrHidePartnerEventArgs>(this, [this](const auto& e) { OnShowOrHidePartner(e.Partner); });
  Subscribe<RequestShowPartnerEventArgs>(this, [this](const auto& e) { OnShowPartner(e.Partner); });
  Subscribe<ShowPartnerSuccessEventArgs>(this, [this](const auto& e) { OnShowPartnerSuccess(e); });
  Subscribe<HidePartnerSuccessEventArgs>(this, [this](const auto& e) { OnHidePartnerSuccess(e); });
  // A spawn dropped while loading would otherwise leave WaitShowPartner true, and both
  // EnablePartnerCall and OnShowPartner would go on refusing. Called is left as it is, so the
  // companion returns with the next hero shown.
  Subscribe<HideAllLoadingEntitiesEventArgs>(this, [this] {
    CurrentPartnerEntityID.reset();
    Fire(RequestUpdateParnterCallStatusEventArgs{}, this);
  });
  Subscribe(this, &PartnerComponent::OnSetCurrentPartnerData);
  Subscribe<RequestAddPartnerEventArgs>(this, [this](const auto& e) { OnAddPartner(e.Partner); });
  Subscribe<RequestUpgradePartnerDamageLevelEventArgs>(
      this, [this](const auto& e) { UpgradeLevel(e.Partner, e.CallBack, true); });
  Subscribe<RequestUpgradePartnerCallCDTimeLevelEventArgs>(
      this, [this](const auto& e) { UpgradeLevel(e.Partner, e.CallBack, false); });
  // The companion's states read this flag through BattleStatus before they pick a fight. It is not
  // part of PartnerData, so it is not saved and begins as true.
  Subscribe<RequestStartSceneObjectBehaviourEventArgs>(this, [this] { m_battleStatus = true; });
  Subscribe<RequestEnablePartnerBattleEventArgs>(this, [this] { m_battleStatus = true; });
  Subscribe<RequestDisablePartnerBattleEventArgs>(this, [this] { m_battleStatus = false; });
}

// Queries

bool PartnerComponent::HasPartnerEntity() const {
  // The id is set before the figure has loaded, so the id alone does not prove that it is there.
  // With an id set, exactly one of this and WaitShowPartner is true; without one, both are false.
  return CurrentPartnerEntityID && MyGameEntry::Entity->HasEntity(*CurrentPartnerEntityID);
}

bool PartnerComponent::WaitShowPartner() const {
  return CurrentPartnerEntityID && !MyGameEntry::Entity->HasEntity(*CurrentPartnerEntityID);
}

const DRPartnerBaseAttack* PartnerComponent::GetPartnerBaseAttackDR(PartnerType partner) const {
  return MyGameEntry::MyDataTable->GetPartnerAttack(partner);
}

const DRPartnerBaseProperty* PartnerComponent::GetPartnerBasePropertyDR(PartnerType partner) const {
  return MyGameEntry::MyDataTable->GetPartnerProperty(partner);
}

int PartnerComponent::GetPartnerAttackLevel(PartnerType partner) const {
  const PartnerData* data = GetPartnerData(partner);
  return data ? data->AttackLevel : 0;
}

float PartnerComponent::GetPartnerAttackPercent(PartnerType partner, int level) const {
  // With an advance of 0.1 per level, level 3 gives 1 + 0.1 * 3 = 1.3 times the damage. The level
  // is the caller's, so a panel can also ask about the next one.
  const DRPartnerBaseAttack* row = GetPartnerBaseAttackDR(partner);
  if (!HasPartner(partner) || !row) return 0;
  return 1 + row->UpgradeAttackLevelAdvancePercent * static_cast<float>(level);
}

int PartnerComponent::GetPartnerCallCDTimeLevel(PartnerType partner) const {
  const PartnerData* data = GetPartnerData(partner);
  return data ? data->CallCDTimeLevel : 0;
}

float PartnerComponent::GetPartnerCallCDTime(PartnerType partner, int level) const {
  const DRPartnerBaseProperty* row = GetPartnerBasePropertyDR(partner);
  if (!row) return 0;
  // Each level takes a fixed time off: 30 s at first and 2 s per level leave 22 s at level 4. The
  // result is not held above 0, so callers deal with a length of 0 or less themselves.
  return row->OriginCallCDTime - row->UpgradeCallCDTimeLevelAdvanceValue * static_cast<float>(level);
}

float PartnerComponent::GetPartnerCallCDTimePercent(PartnerType partner) const {
  // An upgrade shortens the length but does not touch the charge: 10 s charged against a new
  // length of 8 s reads 1.25. Compare with >= 1, not == 1, to ask whether a call is ready.
  const PartnerData* data = GetPartnerData(partner);
  if (!data) return 0;
  const float length = GetPartnerCallCDTime(partner, data->CallCDTimeLevel);
  // A row that leaves no cool-down at all is always charged.
  return length > 0 ? data->CallCDTime / length : 1;
}

float PartnerComponent::GetPartnerCallCDTimeSurplus(PartnerType partner) const {
  const PartnerData* data = GetPartnerData(partner);
  return data ? GetPartnerCallCDTime(partner, data->CallCDTimeLevel) - data->CallCDTime : 0;
}

bool PartnerComponent::IsExcutingPartnerCallCDTime(PartnerType partner) const {
  // Find, unlike the [] in StartOrtStopCallCDTime, adds no slot for a kind that has not charged
  // yet.
  const RoutineSlot* slot = CorExcutePartnerCallCDTimes.Find(partner);
  return slot && slot->IsRunning();
}

bool PartnerComponent::EnablePartnerCall(PartnerType partner) const {
  // There is one CurrentPartnerEntityID for all kinds, so a companion that is out or loading
  // blocks calls for the others too. Called is checked as well because it stays true while the id
  // is empty, between the old scene's figure and the new one.
  const PartnerData* data = GetPartnerData(partner);
  return data && !HasPartnerEntity() && !WaitShowPartner() && GetPartnerCallCDTimePercent(partner) >= 1 &&
         !data->Called;
}

UpgradePath PartnerComponent::AttackPath(PartnerType partner) const {
  const DRPartnerBaseAttack* row = GetPartnerBaseAttackDR(partner);
  if (!row) return {};
  // A kind that is not hired gets the Null currency but keeps the row's top level and prices, so
  // the price getter checks HasPartner for itself.
  return {.MaxLevel = row->MaxAttackLevel,
          .Currency = HasPartner(partner) ? row->UpgradeAttackLevelConsumeCurrency : CurrencyType::Null,
          .PriceBase = row->UpgradeAttackLevelConsumeCurrencyPriceBase,
          .PriceRatio = row->UpgradeAttackLevelConsumeCurrencyRatio};
}

UpgradePath PartnerComponent::CallCDTimePath(PartnerType partner) const {
  // Reads the table row alone, so it answers alike for hired kinds and others; UpgradeLevel does
  // the hire check before it pays by this path.
  const DRPartnerBaseProperty* row = GetPartnerBasePropertyDR(partner);
  if (!row) return {};
  return {.MaxLevel = row->MaxCallCDTimeLevel,
          .Currency = row->UpgradeCallCDTimeLevelConsumeCurrency,
          .PriceBase = row->UpgradeCallCDTimeLevelConsumeCurrencyPriceBase,
          .PriceRatio = row->UpgradeCallCDTimeLevelConsumeCurrencyRatio};
}

CurrencyType PartnerComponent::GetUpgradePartnerAttackLevelConsumeCurrency(PartnerType partner) const {
  return AttackPath(partner).Currency;
}

int PartnerComponent::GetUpgradePartnerAttackLevelConsumeCurrency(PartnerType partner, int level) const {
  return HasPartner(partner) ? AttackPath(partner).PriceOf(level) : 0;
}

CurrencyType PartnerComponent::GetUpgradePartnerCallCDTimeConsumeCurrency(PartnerType partner) const {
  return CallCDTimePath(partner).Currency;
}

int PartnerComponent::GetUpgradePartnerCallCDTimeConsumeCurrency(PartnerType partner, int level) const {
  return CallCDTimePath(partner).PriceOf(level);
}

// Commands

void PartnerComponent::AddPartner(PartnerType partner) {
  const DRPartnerBaseProperty* row = GetPartnerBasePropertyDR(partner);
  // A kind that is already hired keeps its levels and charge; writing the record again would reset
  // them.
  if (HasPartner(partner) || !row) return;
  // At level 0 the cool-down length is OriginCallCDTime itself, so the charged share is exactly 1
  // and the first call needs no wait.
  MyData.PartnerDict[partner] = {.Partner = partner, .CallCDTime = row->OriginCallCDTime};
}

void PartnerComponent::StartOrtStopCallCDTime(bool value, PartnerType partner) {
  // Each kind has its own slot, made on first use, so one kind's charge can run or stop without
  // touching another's.
  RoutineSlot& slot = CorExcutePartnerCallCDTimes[partner];
  slot.StartOrStop(*this, value, ExcutePartnerCallCDTime(partner));
}

Routine PartnerComponent::ExcutePartnerCallCDTime(PartnerType partner) {
  // The length is read anew at each check, so an upgrade paid for during a charge counts from the
  // next step. Charging also ends once the companion is out.
  const auto charging = [this, partner] {
    const PartnerData* data = GetPartnerData(partner);
    return data && !data->Called && data->CallCDTime < GetPartnerCallCDTime(partner, data->CallCDTimeLevel);
  };
  // It charges a step at a time, and is full on the step its time comes to.
  while (charging()) {
    co_await NextPhysicsStep();
    // The record is looked up again after the wait, since a pointer taken before it might no
    // longer hold.
    PartnerData* data = Find(partner);
    if (!data) break;
    const float length = GetPartnerCallCDTime(partner, data->CallCDTimeLevel);
    // The charge is counted in whole steps rather than summed as fractions, so rounding errors do
    // not pile up. If a step were 0.02 s and the length 1 s, the 50th step would store the length
    // itself, and the share would read exactly 1.
    const std::int64_t steps = WholeStepsIn(data->CallCDTime) + 1;
    data->CallCDTime = steps >= Clock::StepsToReach(length) ? std::max(length, 0.f) : SecondsOfSteps(steps);
    PartnerCallCDTimeCallBack(partner, GetPartnerCallCDTimePercent(partner));
  }
  // This also covers a routine whose loop never ran: a charge above the present length is cut down
  // to it, so 10 s against 8 s becomes 8 s.
  if (PartnerData* data = Find(partner)) {
    data->CallCDTime =
        std::clamp(data->CallCDTime, 0.f, std::max(0.f, GetPartnerCallCDTime(partner, data->CallCDTimeLevel)));
  }
  // Sent however the charge ended, so that listeners can look again at whether the call is ready.
  Fire(RequestUpdateParnterCallStatusEventArgs{}, this);
}

// A companion's stored levels and charge are held to his tables, as the hero's are.
void PartnerComponent::InitAllData() {
  if (auto stored = MyGameEntry::Setting->GetObject<PartnerDatas>(PartnerDatas::kSettingName)) {
    MyData = std::move(*stored);
    for (auto& [partner, data] : MyData.PartnerDict) {
      // The dictionary key decides the kind; a differing value inside the stored record is
      // overwritten.
      data.Partner = partner;
      savedata::HoldStored("companion level", data.AttackLevel, 0, AttackPath(partner).MaxLevel);
      savedata::HoldStored("companion call level", data.CallCDTimeLevel, 0, CallCDTimePath(partner).MaxLevel);
      // The levels have to be held first, because the length that limits the charge is worked out
      // from the call level. A length below 0 counts as 0, which leaves the charge at 0.
      const float length = GetPartnerCallCDTime(partner, data.CallCDTimeLevel);
      savedata::HoldStored("companion call charge", data.CallCDTime, 0.f, std::max(length, 0.f));
    }
    return;
  }
  // With nothing stored, an empty set is written at once, so the next load finds an object.
  MyData = {};
  SaveGameData();
}

void PartnerComponent::SaveGameData() { MyGameEntry::Setting->SetObject(PartnerDatas::kSettingName, MyData); }

void PartnerComponent::RequestSave() { Fire(RequestSaveGameDataFileEventArgs{}, this); }

// Answers

void PartnerComponent::OnInitGameDataFinished() {
  for (const auto& [partner, data] : MyData.PartnerDict) {
    // Relies on InitAllData having filled the records. A kind saved as Called is started too, but
    // its routine ends without charging, because the loop stops for a companion that is out.
    if (!EnablePartnerCall(partner)) StartOrtStopCallCDTime(true, partner);
  }
}

void PartnerComponent::OnShowHeroSuccess() {
  for (const auto& [partner, data] : MyData.PartnerDict) {
    // Stops at the first companion marked as out, since only one can be in the scene at a time.
    if (data.Called) return Fire(RequestShowPartnerEventArgs{.Partner = partner}, this);
  }
}

void PartnerComponent::OnShowOrHidePartner(PartnerType partner) {
  const PartnerData* data = GetPartnerData(partner);
  // One request serves both ways: it dismisses the companion that is out, or else calls one if its
  // charge is full.
  if (HasPartnerEntity() && data && data->Called) {
    auto* entity = dynamic_cast<PartnerBaseEntity*>(EntityExtension::GetGameEntity(*CurrentPartnerEntityID));
    if (!entity) return;
    // The kind is read before HideSelf, so nothing has to be read from the figure once it is
    // hidden.
    const PartnerType hidden = entity->Data().Partner;
    entity->HideSelf();
    if (PartnerData* record = Find(hidden)) {
      record->CallCDTime = 0;
      record->Called = false;
    }
    // The charge must be emptied and Called cleared before this, since the routine's loop
    // condition reads both and would end at once on a full or called record.
    StartOrtStopCallCDTime(true, partner);
    Fire(RequestUpdateParnterCallStatusEventArgs{}, this);
    return RequestSave();
  }
  if (EnablePartnerCall(partner)) Fire(RequestShowPartnerEventArgs{.Partner = partner}, this);
}

void PartnerComponent::OnShowPartner(PartnerType partner) {
  // Turns away a second request while the first figure is still loading, which would otherwise
  // give two figures and lose the first one's id.
  if (HasPartnerEntity() || WaitShowPartner()) return;
  ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  // SnowMan is the one kind that can be spawned here; a request for another kind, or without a
  // living hero, changes nothing.
  if (!hero || hero->IsDeath() || partner != PartnerType::SnowMan) return;

  // Set before the spawn, so WaitShowPartner holds from this moment and the show event can be
  // matched to this figure.
  CurrentPartnerEntityID = EntityExtension::GenerateSerialId();
  GameSceneSettingComponent& scene = *MyGameEntry::MyGameSceneSetting;
  auto data = std::make_shared<SnowManEntityData>();
  data->Id = *CurrentPartnerEntityID;
  data->TypeId = SnowManEntity::kEntityTypeID;
  data->Master = hero;
  data->JoinPlayerSide(CampType::Partner);
  // Marks a companion that already serves the hero; SnowManEntity then leaves its interaction for
  // hiring switched off.
  data->NPC = false;
  data->Partner = partner;
  // Beside him, on the side that he turns his back to, so that he does not walk into it on his way.
  data->Position = hero->GetPlaceBeside(-hero->Facing()).value_or(hero->Position());
  data->Rotation = hero->Object().Rotation();
  data->SpawnSceneID = scene.CurrentSceneID;
  scene.SpawnObjectEntity(data->TypeId, data->Id, data->Position, data->Rotation, data);
}

bool PartnerComponent::IsCurrent(const EventArgs& event) const {
  // Show and hide events may come from other figures. Without the id check, a late hide of an old
  // figure would clear the id of the one that replaced it.
  const auto* entity = dynamic_cast<const PartnerBaseEntity*>(event.Sender.Get());
  return entity && CurrentPartnerEntityID && entity->Id() == *CurrentPartnerEntityID;
}

void PartnerComponent::OnShowPartnerSuccess(const EventArgs& shown) {
  if (!IsCurrent(shown)) return;
  // The plain cast relies on IsCurrent, which has just checked the sender's type.
  if (PartnerData* data = Find(static_cast<const PartnerBaseEntity&>(*shown.Sender).Data().Partner)) {
    data->Called = true;
  }
  Fire(RequestUpdateParnterCallStatusEventArgs{}, this);
  RequestSave();
}

void PartnerComponent::OnHidePartnerSuccess(const EventArgs& hidden) {
  if (!IsCurrent(hidden)) return;
  // Called is not cleared here. A dismissal has cleared it already, and a figure hidden for
  // another reason is to come back with the hero.
  CurrentPartnerEntityID.reset();
  Fire(RequestUpdateParnterCallStatusEventArgs{}, this);
}

void PartnerComponent::OnSetCurrentPartnerData(const SetCurrentPartnerDataEventArgs& adopted) {
  MyGameEntry::MyGameData->SetCurrentPartner(adopted.Partner);
  // The figure was already standing in the scene, so its own id is taken over instead of spawning
  // a new one.
  if (adopted.Entity) CurrentPartnerEntityID = adopted.Entity->Id();
  if (PartnerData* data = Find(adopted.Partner)) data->Called = true;
  Fire(RequestUpdateParnterCallStatusEventArgs{}, this);
}

void PartnerComponent::OnAddPartner(PartnerType partner) {
  if (HasPartner(partner) || !GetPartnerBasePropertyDR(partner)) return;
  // The record has to exist before the event goes out: the hired figure answers with
  // SetCurrentPartnerDataEventArgs, whose handler marks the record Called and skips a kind it
  // cannot find.
  AddPartner(partner);
  Fire(AddPartnerSuccessEventArgs{.Partner = partner}, this);
  RequestSave();
}

void PartnerComponent::UpgradeLevel(PartnerType partner, const Callback<void(bool)>& callBack, bool attack) {
  const auto answer = [&](bool paid) {
    if (callBack) callBack(paid);
  };
  if (!attack && !HasPartner(partner)) return answer(false);
  const UpgradePath path = attack ? AttackPath(partner) : CallCDTimePath(partner);
  const int level = attack ? GetPartnerAttackLevel(partner) : GetPartnerCallCDTimeLevel(partner);
  if (level >= path.MaxLevel) return;
  // Prices are for the level to be reached, so going from 2 to 3 costs PriceOf(3). The level rises
  // only after the payment has gone through.
  if (!MyGameEntry::MyGameData->ConsumeCurrency(path.Currency, path.PriceOf(level + 1))) return answer(false);
  PartnerData& data = *Find(partner);
  attack ? ++data.AttackLevel : ++data.CallCDTimeLevel;
  answer(true);
  if (attack) {
    Fire(UpgradePartnerDamageLevelSuccessEventArgs{.Partner = partner}, this);
  } else {
    Fire(UpgradePartnerCallCDTimeLevelSuccessEventArgs{.Partner = partner}, this);
  }
  RequestSave();
}

}  // namespace qv
