/*
 * Runs an attack from entry to exit. Entering takes a fresh attack id, closes the follow-up
 * windows and loads the values of the first hit; the clip's events then open windows, move the
 * feet, play sounds and advance the hit. As a frame ends, its hit box is looked up, and if there
 * is one the loaded values and the player's bonuses become an attack that strikes what the box
 * touches. AttackCounter picks the step of the series and AttackIndex the hit within it, so a
 * change to either must be followed by UpdateBattlePropertyValue.
 */
#include "game/hero_combat/fsm_hero_weapon_base_attack.h"

#include <algorithm>

#include "game/combat/battle_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// The room that a step needs, in body widths.
constexpr float kStepReach = 2;
constexpr float kShortStepReach = 1;

}  // namespace

// The file name is joined straight to the weapon's folder, so it must begin with a slash:
// "/Attack_0.mp3" with bare hands gives "Sounds/Attacks/Hero/GongFu/Attack_0.mp3".
int PlayWeaponSound(const HeroBaseEntity& hero, const AttackSound& sound) {
  const std::string path = fmt::format("Sounds/Attacks/Hero/{}{}", EnumName(hero.CurrentWeapon()), sound.File);
  return SoundCue{.Path = path, .StartTime = sound.StartTime, .Volume = sound.Volume}.Play(hero.Position());
}

FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack(const HeroStateSetup& setup, AttackMove move)
    : FsmHeroLogicBase(setup), m_move(std::move(move)) {}

void FsmHeroWeaponBaseAttack::OnEnter() {
  Hero().Status = BattleObjectStatusType::ReadyAttack;
  EnableNextAttackInput = NextAttackInputed = ExcuteNextAttack = false;
  EnableMove = true;
  AttackID = MyGameEntry::MyBattle->AttackID();
  // The index is cleared before the values are loaded, or the first hit would use the last record
  // reached before. AttackCounter is left alone, because BeginSeries still has to decide whether
  // the series goes on.
  AttackIndex = 0;
  UpdateBattlePropertyValue();
  // Filed under the weapon in hand, such as "GongFu_Effect" for the bare hands.
  m_effectObject = fmt::format("{}_Effect", EnumName(Hero().CurrentWeapon()));
  Animation().AnimationStartUpdateEventCallBack.Add(this,
                                                    &FsmHeroWeaponBaseAttack::OnAnimationStartUpdateEventCallBack);
  Animation().AnimationEndUpdateEventCallBack.Add(this, &FsmHeroWeaponBaseAttack::OnAnimationEndUpdateEventCallBack);
}

// Both exchanges clear what they read, so a sound is not stopped twice and OnSelfEndAttack answers
// just those entries that were announced. Without a sound, Stop gets 0.
void FsmHeroWeaponBaseAttack::OnLeave(const FsmData& next) {
  Hero().Status = BattleObjectStatusType::Null;
  SoundCue::Stop(std::exchange(AttackSoundID, 0));
  if (std::exchange(m_isAnnounced, false)) Hero().OnSelfEndAttack();
}

// The tests are not exclusive: an event may do its work here and also start a sound listed under
// the same key. If two sounds share an event, the first plays. EnableMove can be closed again by a
// value of 0, while the two follow-up windows can only be opened here. ResetAttackID and
// AddAttackIndex are independent: a new id does not load the next record, and the next record does
// not bring a new id.
void FsmHeroWeaponBaseAttack::OnAnimationEventCallBack(std::string_view key, float value) {
  if (key == "MoveForward_X") MoveFeet(value);
  if (key == "EnableMove") EnableMove = value != 0;
  if (key == "ExcuteNextAttack") ExcuteNextAttack = true;
  if (key == "EnableNextAttackInput") EnableNextAttackInput = true;
  if (key == "ResetAttackID") AttackID = MyGameEntry::MyBattle->AttackID();
  if (key == "AddAttackIndex") AddAttackIndex();
  const auto sound = std::ranges::find(m_move.Sounds, key, &AttackSound::Event);
  if (sound != m_move.Sounds.end()) PlaySound(*sound);
}

void FsmHeroWeaponBaseAttack::BeginSingle() {
  PlayClip(AnimationName);
  Announce();
}

// The step is chosen before PlayStep, which builds the clip's name from it. With four steps, a
// series left at step 1 resumes at 2 if the hero is back within SeriesAttackCDTime, and one left
// at 3 wraps to 0. After a longer break it starts at 0.
void FsmHeroWeaponBaseAttack::BeginSeries() {
  const bool goesOn = !Clock::HasPassedSince(LeaveStep, SeriesAttackCDTime);
  goesOn ? AddAttackCounter() : ResetAttackCounter();
  PlayStep();
  Announce();
}

// The flag makes OnLeave send the matching end. Follow-ups inside the state do not announce
// themselves again, so a whole chain of them counts as one announced attack.
void FsmHeroWeaponBaseAttack::Announce() {
  m_isAnnounced = true;
  Hero().OnSelfWillStartAttack(Hero().CurrentEnemy());
  Hero().OnSelfBeginAttack();
}

// The counter moves first, since both the clip and the hit values depend on it.
void FsmHeroWeaponBaseAttack::NextStep() {
  AddAttackCounter();
  ResetForFollowUp();
  PlayStep();
}

// The step and its loaded values stay as they are; just the id, the facing and the pending input
// are renewed.
void FsmHeroWeaponBaseAttack::Repeat() {
  ResetForFollowUp();
  PlayClip(AnimationName);
}

// The press and the window just used are cleared, or the same press would start yet another
// follow-up. EnableNextAttackInput and EnableMove keep their values.
void FsmHeroWeaponBaseAttack::ResetForFollowUp() {
  AttackID = MyGameEntry::MyBattle->AttackID();
  FaceInput();
  NextAttackInputed = ExcuteNextAttack = false;
}

// An AnimationName of "SwordAttack" at step 2 plays "SwordAttack_2".
void FsmHeroWeaponBaseAttack::PlayStep() { PlayClip(fmt::format("{0}_{1}", AnimationName, AttackCounter)); }

// m_clip is what IsClipOver asks about and what the attack data reports, so clips of an attack
// should be started here and not by PlayAnimation alone.
void FsmHeroWeaponBaseAttack::PlayClip(std::string clip, bool loop) {
  m_clip = std::move(clip);
  PlayAnimation(m_clip, loop);
}

// With a maximum of 4 the steps run 0, 1, 2, 3, 0. With 1 the counter stays at 0. Each step starts
// again at its first hit.
void FsmHeroWeaponBaseAttack::AddAttackCounter() {
  AttackCounter = (AttackCounter + 1) % m_move.MaxAttackCounter;
  AttackIndex = 0;
  UpdateBattlePropertyValue();
}

void FsmHeroWeaponBaseAttack::ResetAttackCounter() {
  AttackCounter = AttackIndex = 0;
  UpdateBattlePropertyValue();
}

void FsmHeroWeaponBaseAttack::AddAttackIndex() {
  ++AttackIndex;
  UpdateBattlePropertyValue();
}

// A clip with more hits than its row repeats the last record.
void FsmHeroWeaponBaseAttack::UpdateBattlePropertyValue() {
  // For two records, indices 0, 1 and 2 load records 0, 1 and 1. A step without records keeps the
  // values loaded before, at first the defaults of the field. The test for empty must come first,
  // as size() - 1 would wrap around.
  const auto hits = m_move.Hits(AttackCounter);
  if (!hits.empty()) m_battleValues = hits[std::min<std::size_t>(AttackIndex, hits.size() - 1)];
}

// False means that the state goes on, not that nothing happened: the hero may have turned.
bool FsmHeroWeaponBaseAttack::TryJumpOrTurn() {
  if (!EnableMove) return false;
  if (OnGround() && TryJump()) return true;
  FaceInput();
  return false;
}

// Down forbids the jump on the ground, and in the air turns it into a dive.
bool FsmHeroWeaponBaseAttack::TryAnyJump() {
  if (OnGround()) return !IsDownHeld() && TryJump();
  return IsDownHeld() ? TryDive() : TryAirJump();
}

// The state stops the hero again in its next step, so each event moves him for one.
void FsmHeroWeaponBaseAttack::MoveFeet(float pace) {
  // A lunge goes ahead without looking for room. A step back needs the stick not to point ahead,
  // and looks for room behind. The velocity below still points ahead, so a clip moves the hero
  // backwards by a negative pace.
  const bool mayMove = [this] {
    switch (m_move.Feet) {
      case Footwork::Step: return HasRoomToStep(Hero().Facing(), kStepReach);
      case Footwork::ShortStep: return HasRoomToStep(Hero().Facing(), kShortStepReach);
      case Footwork::StepBack:
        return Horizontal() != Hero().BodyDirection() && HasRoomToStep(-Hero().Facing(), kStepReach);
      case Footwork::Lunge: return true;
      case Footwork::None: break;
    }
    return false;
  }();
  if (mayMove) Move({Hero().BodyDirection() * Data().BattleMoveSpeed * FixedDeltaTime * pace, Hero().MoveVelocity.y});
}

// Both checks must pass, the one for ground and the one for enemies. For a body 0.5 wide, a step
// looks 1 ahead and a short step 0.5.
bool FsmHeroWeaponBaseAttack::HasRoomToStep(Vec2 direction, float bodyWidths) const {
  const float distance = bodyWidths * Hero().Width();
  return Hero().CheckHorizontalDownGround(direction, distance, Hero().Height() / 2) &&
         Hero().CapsuleCheckHorizontalDirectionEnemy(direction, distance, Hero().Position());
}

void FsmHeroWeaponBaseAttack::OnAnimationStartUpdateEventCallBack(std::string_view animation, std::string_view frame) {
  Hero().ShowEffectSprites(m_effectObject, animation, frame);
}

// With the values that the fields hold as the frame ends, which its events may have changed.
void FsmHeroWeaponBaseAttack::OnAnimationEndUpdateEventCallBack(std::string_view animation, std::string_view frame) {
  ExcuteBattleAttack(animation, frame, AttackDamageRatio, AttackID);
}

// A state that serves several statuses strikes only under the one it was entered for.
bool FsmHeroWeaponBaseAttack::ExcuteBattleAttack(std::string_view animation, std::string_view frame, float attackRatio,
                                                 int attackID) {
  if (!EnableAttack || Hero().CurrentStatus != Status) return false;
  const HeroWeaponsType weapon = Hero().CurrentWeapon();
  // A frame without a box puts the status back to ReadyAttack, so Attacking lasts just as long as
  // the striking frames.
  if (!Hero().HasBattleCollision(weapon, animation, frame)) {
    Hero().Status = BattleObjectStatusType::ReadyAttack;
    return false;
  }
  Hero().Status = BattleObjectStatusType::Attacking;
  // The hero is both the attacker and its owner here. The id and the ratio passed in replace those
  // that MakeAttack took from the fields. The result says that the frame had a box, not that it
  // touched anyone.
  BattleAttackData attack = MakeAttack(Hero());
  attack.AttackID = attackID;
  attack.AttackDamageRatio = attackRatio;
  attack.Strike(Hero().ExcuteBattleCollisionSet(weapon, animation, frame, Hero().BattleCollision));
  return true;
}

// A weapon adds its quality and its forging, a skill its quality alone. Other attack types add
// nothing.
float FsmHeroWeaponBaseAttack::DamageRatio() const {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  switch (FsmAttackType) {
    case HeroBattleAttackType::Weapon: {
      const HeroWeaponsType weapon = Hero().CurrentWeapon();
      return MyGameEntry::MyDataTable->GetWeaponQualityDamageRatio(weapon, saved.GetWeaponQualityLevel(weapon)) +
             saved.GetWeaponCurrentIntensifyAdvanceDamageRatio(weapon);
    }
    case HeroBattleAttackType::Skill:
      return MyGameEntry::MyDataTable->GetSkillQualityDamageRatio(Skill, saved.GetSkillQualityLevel(Skill));
  }
  return 0;
}

BattleAttackData FsmHeroWeaponBaseAttack::MakeAttack(IBattleObject& attackerChild) const {
  using Property = BattleAttackPropertyType;
  const auto factor = [](Property property) {
    return 1 + MyGameEntry::MyGameData->BattleAttackPropertyAdvancePercent(property);
  };
  const BuffData buffs = Hero().Buffs();
  BattleAttackValueData hit = m_battleValues;
  hit.DamageValue *= factor(Property::Damage) + DamageRatio();
  hit.SpasticityValue =
      hit.SpasticityValue * factor(Property::SpasticityAttack) + buffs.SpasticityDamageThresholdAttackBuff;
  hit.BreakValue = hit.BreakValue * factor(Property::BreakAttack) + buffs.BreakDamageThresholdAttackBuff;
  hit.VertigoValue = hit.VertigoValue * factor(Property::VertigoAttack) + buffs.VertigoDamageThresholdAttackBuff;
  hit.RepelValue = hit.RepelValue * factor(Property::RepelAttack) + buffs.RepelDamageThresholdAttackBuff;
  hit.CriticalProbability = hit.CriticalProbability * factor(Property::Critical) + Hero().CriticalBuffValue();
  return BattleAttackData{.AttackID = AttackID,
                          .AttackProperty = AttackProperty,
                          .AttackerChild = &attackerChild,
                          .AttackerOwner = &Hero(),
                          .AttackAnimationName = m_clip,
                          .AttackDamageRatio = AttackDamageRatio,
                          .AttackType = AttackType,
                          .ContinueDamage = ContinueDamage}
      .WithOrigin(hit);
}

Pose FsmHeroWeaponBaseAttack::PoseAt(Vec2 local) const {
  return Hero().FacingPose().At(Hero().ConverLocalPositionToWorldPosition(local));
}

}  // namespace qv
