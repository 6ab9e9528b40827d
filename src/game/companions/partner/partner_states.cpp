/*
 * Holds the moves, checks and blows that the companion's states share. Each state works through
 * the PartnerBaseEntity it belongs to, and fights only while PartnerComponent's battle status is
 * on and the master lives. AimAtEnemy stores the way to the enemy and decides whether TryBattle
 * may switch to a battle state. In an attack state, the animation's frame events drive everything:
 * a frame's start shows its effects, and its end turns its hit boxes into a strike with the values
 * that LoadPunch last set.
 */
#include "game/companions/partner/partner_states.h"

#include "framework/sound/sound_component.h"
#include "game/companions/partner/partner_component.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/services/world_gravity.h"

namespace qv {

FsmPartnerBase::FsmPartnerBase(PartnerBaseEntity& partner, std::string_view animation) : FsmWalkerLogicBase(partner) {
  AnimationName = animation;
}

bool FsmPartnerBase::PressToGround() {
  // The press comes first, so the answer tells of the ground after the body was moved down.
  AppressGround(0.5f);
  return Partner().OnAllGround();
}

bool FsmPartnerBase::MasterIsAlive() const { return Master() && !Master()->IsDeath(); }

bool FsmPartnerBase::MayFight() const { return MyGameEntry::MyPartner->BattleStatus() && MasterIsAlive(); }

float FsmPartnerBase::HorizontalDistanceTo(Vec2 point) const {
  // Height along gravity is left out: a point 3 across and 4 up is 3 away.
  return Length(WorldGravity::HorizontalPart(point - Partner().Position()));
}

// The sweep for a wall starts a little above the floor, which it would otherwise touch.
bool FsmPartnerBase::GroundAhead() const {
  const PartnerBaseEntity& self = Partner();
  // For a body 2 wide, the sweep starts 1 above its centre and looks 2 ahead. Both tests must
  // pass, so a gap stops the companion just as a wall does.
  const Vec2 raised = self.BodyCenter() + self.Up() * (self.Width() / 2);
  return HasFloor(self.Forward(), 1) && self.WayIsFree(raised, self.Forward(), self.Width());
}

void FsmPartnerBase::RunStep(bool animate) {
  Partner().MoveOn();
  // The run speed is scaled by the fixed step: 300 with a step of 0.02 s gives 6. The second
  // component is set to 0, so a run adds no movement of its own along it.
  SetVelocity({Partner().BodyDirection() * Data().RunSpeed * FixedDeltaTime, 0});
  if (animate) PlayLooped(AnimationName);
}

void FsmPartnerBase::PlayLooped(std::string_view animation) {
  // RunStep may ask on every step; a clip that is already playing is left to run on instead of
  // being started again.
  if (!Animation().IsPlaying(animation)) PlayAnimation(animation, true);
}

int FsmPartnerBase::PlaySound(std::string_view name) const {
  // The folder is the kind's enumerator name, so the sound files must follow it: "Hit" for SnowMan
  // is looked for at Sounds/Attacks/Partner/SnowMan/Hit.mp3.
  return MyGameEntry::Sound->PlaySound(fmt::format("Sounds/Attacks/Partner/{}/{}.mp3", EnumName(Data().Partner), name),
                                       "Sound", {.Priority = 100, .SpatialBlend = 0}, Partner().Position());
}

bool FsmPartnerBase::AimAtEnemy() {
  if (!MyGameEntry::MyPartner->BattleStatus() || !MasterIsAlive()) return false;
  PartnerBaseEntity& self = Partner();
  ObjectBaseEntity* enemy = self.CurrentEnemy();
  if (!enemy) return false;
  // Stored before the tests below, so it is fresh even when the answer is false; without an enemy
  // it keeps its last value.
  EnemyHorizontalDirection = WorldGravity::HorizontalPart(enemy->Position() - self.Position());
  const float reach = Length(EnemyHorizontalDirection);
  return reach < Data().ExitBattleDistanceThreshold && self.IsVisibleTargetToSelf(enemy->Object()) &&
         self.IsHorizontalDirection(enemy->Object()) &&
         self.CheckTargetDirectionGround(self.Position(), EnemyHorizontalDirection, enemy->Object(), reach);
}

void FsmPartnerBattleAttackBase::OnEnter() {
  // A derived state that overrides OnEnter has to call this one, or its clip will show no effects
  // and strike nothing.
  Animation().AnimationStartUpdateEventCallBack.Add(this, &FsmPartnerBattleAttackBase::OnFrameStart);
  Animation().AnimationEndUpdateEventCallBack.Add(this, &FsmPartnerBattleAttackBase::OnFrameEnd);
}

bool FsmPartnerBattleAttackBase::ExcuteBattleAttack(std::string_view animation, std::string_view frame,
                                                    float attackRatio, int attackID) {
  PartnerBaseEntity& self = Partner();
  // A frame event may still arrive after the state was left, hence IsCurrent.
  if (!EnableAttack || !IsCurrent() || !self.HasBattleCollision(animation, frame)) return false;
  // These values are taken anew for each striking frame, so a buff gained during the clip counts
  // from the next one. The damage goes in without a buff; the attack ratio travels beside it.
  const BattleAttackValueData hit{.DamageValue = BattleDamageValue,
                                  .SpasticityValue = SpasticityValue(),
                                  .BreakValue = BreakValue(),
                                  .VertigoValue = VertigoValue(),
                                  .RepelValue = RepelValue(),
                                  .RepelDirection = BattleRepelDirectionValue,
                                  .CriticalProbability = CriticalProbabilityValue(),
                                  .BattleAttackLevel = BattleAttackLevel};
  BattleData = BattleAttackData{.AttackID = attackID,
                                .AttackProperty = AttackProperty,
                                .AttackerChild = &self,
                                .AttackerOwner = &self,
                                .AttackAnimationName = std::string(animation),
                                .AttackDamageRatio = attackRatio,
                                .AttackType = AttackType,
                                .ContinueDamage = ContinueDamage}
                   .WithOrigin(hit);
  CachedEnemyColliders = self.ExcuteBattleCollision(animation, frame, self.BodyDirection());
  BattleData.Strike(CachedEnemyColliders);
  // True means that the frame had a hit box and a strike was made, even if it touched nobody.
  return true;
}

float FsmPartnerBattleAttackBase::SpasticityValue() const {
  // The buff is added on reading and never written back: 10 with a buff of 5 reads 15 each time,
  // however often it is asked. The four getters below work the same way.
  return BattleSpasticityValue + Partner().Buffs().SpasticityDamageThresholdAttackBuff;
}
float FsmPartnerBattleAttackBase::BreakValue() const {
  return BattleBreakValue + Partner().Buffs().BreakDamageThresholdAttackBuff;
}
float FsmPartnerBattleAttackBase::VertigoValue() const {
  return BattleVertigoValue + Partner().Buffs().VertigoDamageThresholdAttackBuff;
}
float FsmPartnerBattleAttackBase::RepelValue() const {
  return BattleRepelValue + Partner().Buffs().RepelDamageThresholdAttackBuff;
}
float FsmPartnerBattleAttackBase::CriticalProbabilityValue() const {
  return BattleCriticalProbability + Partner().CriticalBuffValue();
}

void FsmPartnerBattleAttackBase::LoadPunch(const BattleAttackValueData& punch) {
  // Takes the plain values, since the getters add the buffs. Attack id, damage ratio, property and
  // type are not part of a punch and stay as they were.
  BattleDamageValue = punch.DamageValue;
  BattleSpasticityValue = punch.SpasticityValue;
  BattleBreakValue = punch.BreakValue;
  BattleVertigoValue = punch.VertigoValue;
  BattleRepelValue = punch.RepelValue;
  BattleRepelDirectionValue = punch.RepelDirection;
  BattleCriticalProbability = punch.CriticalProbability;
  BattleAttackLevel = punch.BattleAttackLevel;
}

void FsmPartnerBattleAttackBase::OnFrameStart(std::string_view animation, std::string_view frame) {
  Partner().ShowEffectSprites(fmt::format("{}_Effect", EnumName(Data().Partner)), animation, frame);
}

}  // namespace qv
