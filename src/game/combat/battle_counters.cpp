/*
 * Keeps the saved tally of kills and of the hero's deaths, one record per type id. InitAllData
 * loads it when the game data is set up; from then on the counters change in memory only, and
 * SaveGameData writes them out. Kills come in through AddDeadCounter, the hero's deaths through
 * the event that CountHeroDeath answers.
 */
#include "framework/setting/setting_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/combat/owned_attack.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/startup_events.h"
#include "game/savedata/save_data_support.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// Stored tallies are found by this name, so a changed one would start the counts from nothing.
constexpr std::string_view kBattleDataName = "MyBattleData";

std::optional<int> CounterIdOf(IBattleObject& attacker) {
  // A projectile counts for the character behind it. If that one is gone, Owner gives null, the
  // cast gives null too, and the type id kept by the attack is tried next.
  if (const auto* character = dynamic_cast<ObjectBaseEntity*>(attacker.Owner())) return character->Data().TypeId;
  if (const auto* owned = dynamic_cast<OwnedAttack*>(&attacker); owned && owned->OwnerTypeId()) {
    return owned->OwnerTypeId();
  }
  const auto* hazard = dynamic_cast<IDamageProp*>(&attacker);
  if (!hazard || hazard->Prop() == DmagePropType::Null) return {};
  // Every hazard other than a chasm shares the trap's record.
  return hazard->Prop() == DmagePropType::Chasm ? BattleCounterDataSet::kChasmID : BattleCounterDataSet::kTrapID;
}

}  // namespace

void BattleComponent::StartCounting() {
  Subscribe<StartInitGameDataEventArgs>(this, &BattleComponent::InitAllData);
  Subscribe<SaveGameDataEventArgs>(this, &BattleComponent::SaveGameData);
  Subscribe<HeroDeadStartEventArgs>(this, [this](const HeroDeadStartEventArgs& death) {
    if (death.Attacker) CountHeroDeath(*death.Attacker);
  });
}

void BattleComponent::InitAllData() {
  MyBattleData = MyGameEntry::Setting->GetObject(kBattleDataName, BattleData{});
  for (auto& [id, counter] : MyBattleData.Counter.Datas) {
    savedata::HoldStored("count of kills", counter.DeadCount, 0, std::numeric_limits<int>::max());
    savedata::HoldStored("count of the hero's deaths", counter.KillHeroCount, 0, std::numeric_limits<int>::max());
  }
  // Has to come before the save below, which does nothing until this is set.
  m_hasBattleData = true;
  if (!MyGameEntry::Setting->HasSetting(kBattleDataName)) SaveGameData();
}

void BattleComponent::SaveGameData() {
  // A save asked for before loading would otherwise write an empty tally over the stored one.
  if (m_hasBattleData) MyGameEntry::Setting->SetObject(kBattleDataName, MyBattleData);
}

BattleCounterData& BattleComponent::CounterOf(int entityTypeID) {
  // Creates a record of zeros at the first count, which is why the id is written each time. The
  // getters use Find instead, so reading adds no record.
  BattleCounterData& counter = MyBattleData.Counter.Datas[entityTypeID];
  counter.EntityTypeID = entityTypeID;
  return counter;
}

void BattleComponent::AddDeadCounter(int entityTypeID) { savedata::Increase(CounterOf(entityTypeID).DeadCount); }

void BattleComponent::AddKillHeroCounter(int entityTypeID) {
  savedata::Increase(CounterOf(entityTypeID).KillHeroCount);
}

int BattleComponent::GetDeadCount(int entityTypeID) const {
  const BattleCounterData* counter = MyBattleData.Counter.Datas.Find(entityTypeID);
  return counter ? counter->DeadCount : 0;
}

int BattleComponent::GetKillHeroCount(int entityTypeID) const {
  const BattleCounterData* counter = MyBattleData.Counter.Datas.Find(entityTypeID);
  return counter ? counter->KillHeroCount : 0;
}

void BattleComponent::CountHeroDeath(IBattleObject& attacker) {
  const DRScene* scene = MyGameEntry::MyDataTable->GetCurrentScene();
  if (!scene) return Log::Error("The hero died in a scene without a row");
  if (!scene->EnableBattleCounter) return;
  // An attacker without an id adds to no count, but the event below is still sent.
  if (const std::optional<int> id = CounterIdOf(attacker)) AddKillHeroCounter(*id);
  Fire(RequestCollectEventEventArgs{.EventKey = "HeroDead", .EventValue = scene->AssetName}, this);
}

}  // namespace qv
