/*
 * Gives pickups their shared life: usable from spawn to unspawn, a use that only fires a request,
 * and a rescue for one that has fallen out of the level. The rescue is a routine that waits frame
 * by frame for a standing hero and then moves the prop to him.
 */
#include "game/items/pickups/hero_prop_base.h"

#include "engine/core/random.h"
#include "game/combat/battle_component.h"
#include "game/events/prop_events.h"
#include "game/events/ui_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"

namespace qv {

void HeroPropBase::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("TipTrigger", InterActiveTip);
  fields("RandomOffset", m_randomOffset);
}

void HeroPropBase::OnSpawn() {
  IsUsable = true;
  m_subscriptions.Add(this, &HeroPropBase::OnRequestHeroPropResetSafePointEvent);
}

void HeroPropBase::OnRequestHeroPropResetSafePointEvent(const RequestHeroPropResetSafePointEventArgs& fall) {
  // The event is not addressed to one prop, so the prop checks that it is the one meant.
  if (fall.Prop == this) StartOrStopWaitHeroOnGround(true);
}

void HeroPropBase::StartOrStopWaitHeroOnGround(bool value) {
  m_waitHeroOnGround.StartOrStop(*this, value, ExcuteWaitHeroOnGround());
}

// The hero only notices at the next physics step that it has gone.
void HeroPropBase::OnUnspawn() {
  IsUsable = false;
  ShowOrHideInterActiveTip(false);
}

void HeroPropBase::EnableInterActive(ObjectBaseEntity& user) {
  if (IsUsable) Fire(RequestPickUpBattlePropEventArgs{.Prop = this}, this);
}

void HeroPropBase::OfferNextInterActive() { Fire(RequestShowCurrentInterActiveTipEventArgs{}, this); }

Routine HeroPropBase::ExcuteWaitHeroOnGround() {
  const Ref<ArdunEntity>& hero = MyGameEntry::MyHero->Hero;
  while (hero && !hero->OnAllGround()) co_await NextFrame();
  // The wait also ends when the hero is gone.
  if (!hero) co_return;
  Object().SetPosition(BattleComponent::DropSpot(hero->Position()));
  // Otherwise it would keep the speed of its fall.
  if (auto* body = Object().Find<RigidBody>()) body->Velocity = {};
}

void ShiftAtRandom(SceneObject& drop, float distance) {
  // The direction is normalised, so the shift has the full length: a draw of (0.3, -0.4) with
  // distance 2 gives (1.2, -1.6).
  drop.Translate(Normalized(Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}) * distance);
}

void ShowOnly(const std::vector<Ref<SceneObject>>& looks, int index) {
  for (int i = 0; i < std::ssize(looks); ++i) looks[i]->SetActive(i == index);
}

}  // namespace qv
