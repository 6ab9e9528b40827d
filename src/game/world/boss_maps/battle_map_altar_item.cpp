/*
 * Runs the altar's challenge from use to reward. Using it reserves the wave, raises the wall and
 * starts a routine that waits and then spawns; the wave's callback finishes the challenge once its
 * members are gone, or the routine does so itself if the wave is empty.
 */
#include "game/world/boss_maps/battle_map_altar_item.h"

#include "game/combat/battle_component.h"
#include "game/events/camera_events.h"
#include "game/services/sound_cue.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"

namespace qv {
namespace {

constexpr SoundCue kAwaken{.Path = "Sounds/Attacks/Function/BattleMapAltar.mp3", .StartTime = 0.1f, .SpatialBlend = 1};
constexpr SoundCue kPay{.Path = "Sounds/Common/OpenCurrencyBox.mp3", .StartTime = 0.03f, .SpatialBlend = 1};
constexpr float kSummonSeconds = 3;
constexpr float kChromaticSeconds = 0.5f;

}  // namespace

void BattleMapAltarItem::Describe(Fields& fields) {
  fields("EnebleBackGround", m_goEnebleBackGround);
  fields("Effect", m_goEffect);
  fields("TipTrigger", InterActiveTip);
  fields("Spawner", m_spawner);
  fields("Wall", m_goWall);
  fields("RandomDatas", m_randomDatas);
}

void BattleMapAltarItem::OnEnabled() {
  m_allEnemys.OnMemberGone = {this, &BattleMapAltarItem::OnMemberGone};
  m_allEnemys.Listen();
}

void BattleMapAltarItem::OnDisabled() {
  m_allEnemys.Stop();
  // A summoning cut short may not reach its own switching off, so the effect is ended here.
  if (m_chromaticOn) SetChromatic(false);
}

void BattleMapAltarItem::EnableInterActive(ObjectBaseEntity& user) {
  // Asks whether the optional holds a value, not what it is, so false after the end also refuses.
  if (m_excuting) return;
  m_excuting = true;
  IsUsable = false;
  if (m_spawner) m_allEnemys.Reserve(*m_spawner);
  SetChallengeShown(true);
  m_corSpawn.Start(*this, ExcuteSpawner());
  if (InterActiveTip) InterActiveTip->Hide();
}

void BattleMapAltarItem::SetChallengeShown(bool shown) {
  for (SceneObject* part : {m_goEnebleBackGround.Get(), m_goEffect.Get(), m_goWall.Get()}) {
    if (part) part->SetActive(shown);
  }
}

void BattleMapAltarItem::SetChromatic(bool on) {
  m_chromaticOn = on;
  // Enable is true both ways; the start and end values alone make the effect rise or fade.
  Fire(RequestExcuteChromaticEffectEventArgs{.Enable = true,
                                             .Value = on,
                                             .Time = kChromaticSeconds,
                                             .StartValue = on ? 0.f : 1.f,
                                             .EndValue = on ? 1.f : 0.f},
       this);
}

// A group that nobody could be drawn for is over when it would have come.
Routine BattleMapAltarItem::ExcuteSpawner() {
  SetChromatic(true);
  kAwaken.Play(Position());
  co_await Seconds(kSummonSeconds);
  SetChromatic(false);
  // This also covers an altar without a spawner, for which nothing was reserved, before m_spawner
  // is used below.
  if (m_allEnemys.IsEmpty()) co_return Finish();
  m_spawner->Object().SetActive(true);
  m_spawner->Spawn();
  m_spawner->Object().SetActive(false);
}

void BattleMapAltarItem::OnMemberGone(int serialId) {
  // While the routine runs the enemies are still to come, so a wave that reads as over does not
  // count yet.
  if (m_excuting == true && m_allEnemys.IsOver() && !m_corSpawn.IsRunning()) Finish();
}

void BattleMapAltarItem::Finish() {
  m_excuting = false;
  IsUsable = false;
  if (InterActiveTip) InterActiveTip->Hide();
  SetChallengeShown(false);
  m_rewardSoulBall = MyGameEntry::MyBattle->GetRandomSoulBall();
  // Currency is drawn only when no soul ball came, and the pay sound belongs to currency alone.
  if (m_rewardSoulBall != BattleSoulBallType::Null) {
    return BattleComponent::DropOutSoulBall(m_rewardSoulBall, Position(), Object().Rotation());
  }
  const CurrencyPrize prize = CurrencyPrize::Draw(m_randomDatas);
  if (prize.Currency == CurrencyType::Null) return;
  BattleComponent::DropCurrency(prize.Currency, prize.Count, Position());
  kPay.Play(Position());
}

}  // namespace qv
