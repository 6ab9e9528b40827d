// The hero's hit points, which live in the record so that they outlast scenes and sessions.
#include "game/events/hero_events.h"
#include "game/events/scene_events.h"
#include "game/savedata/save_data_support.h"
#include "game/shell/game_manager_component.h"

namespace qv {

using namespace savedata;

void GameDataComponent::AnswerHitPointRequests() {
  Subscribe(this, &GameDataComponent::OnRequestResetHeroHPEvent);
  Subscribe(this, &GameDataComponent::OnRequestCheckHeroHpValueEvent);
  Subscribe(this, &GameDataComponent::OnReadyLoadSceneEvent);
  Subscribe<ReadyEnterGameEventArgs>(this, &GameDataComponent::OnReadyEnterGameEvent);
}

void GameDataComponent::OnRequestCheckHeroHpValueEvent(const RequestCheckHeroHpValueEventArgs&) {
  if (HP() < 1 && Tables().CurrentMapType() == MapType::Village) SetHPDefault();
}

void GameDataComponent::OnRequestResetHeroHPEvent(const RequestResetHeroHPEventArgs&) { ResetHPValue(); }

void GameDataComponent::OnReadyLoadSceneEvent(const ReadyLoadSceneEventArgs& change) {
  Fire(SetWorldGravityDirectionEventArgs{.Direction = MyGameEntry::MyGameManager->OriginGravityVector}, this);
  CacheHPForScene(change.CurrentSceneID, change.NextSceneID);
}

int GameDataComponent::OriginHPValue() const { return Tables().HeroBaseProperty->HpValue; }

int GameDataComponent::TotalHPValue() const {
  const float soulBallBonus = BattleAttackPropertyAdvancePercent(BattleAttackPropertyType::Hp);
  const DRHeroWeaponsBaseProperty* weapon = Tables().GetHeroWeaponProperty(CurrentWeapon());
  return RoundToInt((1 + soulBallBonus) * OriginHPValue() + (weapon ? weapon->HpValueBuff : 0));
}

void GameDataComponent::SetHP(int value) { MyData.HP = Clamp(value, 0, TotalHPValue()); }

void GameDataComponent::SetAndAnnounceHP(int value) {
  const int old = HP();
  SetHP(value);
  Fire(HeroHpValueChangedEventArgs{.OldHpValue = old, .NewHpValue = HP(), .TotalHpValue = TotalHPValue()}, this);
}

void GameDataComponent::ResetHPValue() { SetAndAnnounceHP(TotalHPValue()); }

void GameDataComponent::SetHPDefault() { SetAndAnnounceHP(Tables().GameConfig->HeroReliveDefaultHPValue); }

void GameDataComponent::CacheHPForScene(int fromSceneID, int toSceneID) {
  if (Tables().MapTypeOf(fromSceneID) != MapType::Village) return;
  const MapType destination = Tables().MapTypeOf(toSceneID);
  if (destination == MapType::Battle) {
    MyData.CachedHP = HP();
    MyData.CachedBloodVialSurplus = CurrentBloodVialSurplus();
  } else if (destination == MapType::Train) {
    MyData.CachedVillageHP = HP();
  }
}

// Spent on the way home whether or not he needs it, so that no later road finds it.
void GameDataComponent::ResumeCachedHP() {
  if (!m_hasRecord) return;
  const int cached = std::exchange(MyData.CachedVillageHP, 0);
  if (HP() < cached) SetHP(cached);
}

// A battle map starts over when the game is resumed in it, so the hero gets back what he carried in.
void GameDataComponent::OnReadyEnterGameEvent() {
  if (Tables().MapTypeOf(CurrentHeroSceneID()) != MapType::Battle) return;
  if (HP() < MyData.CachedHP) SetHP(MyData.CachedHP);
  MyData.CurrentBloodVialSurplus = std::max(CurrentBloodVialSurplus(), MyData.CachedBloodVialSurplus);
}

}  // namespace qv
