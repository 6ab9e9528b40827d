// Taking up a weapon or a skill.
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/states/hero_states.h"
#include "game/hero_combat/fsm_hero_weapon_base_attack.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr SoundCue kSetWeaponSound{.Path = "Sounds/Common/SetWeapon.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
constexpr SoundCue kSetSkillSound{.Path = "Sounds/Common/SetSkill.mp3", .StartTime = 0.05f, .SpatialBlend = 1};

// The range test leans on the order of the enum: every status declared from Defend through UpPunch
// counts as fighting, so one inserted between them counts as well. CounterFire is named on its
// own.
bool IsFighting(ObjectMotionStatusType status) {
  using enum ObjectMotionStatusType;
  return (status >= Defend && status <= UpPunch) || status == CounterFire;
}

// The ID drawn here is the handle by which UpdateWeaponProperty takes the buff away again at the
// next change.
BuffData BuffOf(const DRHeroWeaponsBaseProperty& weapon) {
  return {.ID = MyGameEntry::MyBattle->BuffID(),
          .HpValueBuff = weapon.HpValueBuff,
          .AttackValueBuff = weapon.AttackValueBuff,
          .DefendValueBuff = weapon.DefendValueBuff,
          .SpasticityTimeThresholdDefendBuff = weapon.SpasticityTimeThresholdBuff,
          .SpasticityDamageThresholdDefendBuff = weapon.SpasticityDamageThresholdBuff,
          .BreakTimeThresholdDefendBuff = weapon.BreakTimeThresholdBuff,
          .BreakDamageThresholdDefendBuff = weapon.BreakDamageThresholdBuff,
          .VertigoTimeThresholdDefendBuff = weapon.VertigoTimeThresholdBuff,
          .VertigoDamageThresholdDefendBuff = weapon.VertigoDamageThresholdBuff,
          .RepelTimeThresholdDefendBuff = weapon.RepelTimeThresholdBuff,
          .RepelDamageThresholdDefendBuff = weapon.RepelDamageThresholdBuff,
          .CriticalValueBuff = weapon.CriticalValueBuff,
          .VertigoTimePercentDefendBuff = weapon.VertigoTimePercentBuff,
          .SpasticityTimePercentDefendBuff = weapon.SpasticityTimePercentBuff};
}

}  // namespace

void ArdunEntity::OnRequestSetHeroWeaponEvent(const RequestSetHeroWeaponEventArgs& request) {
  SetWeapon(request.Weapon);
}

void ArdunEntity::OnRequestSwitchCurrentWeaponEvent() { SwitchWeapon(); }

void ArdunEntity::OnRequestSetHeroSkillEvent(const RequestSetHeroSkillEventArgs& request) { SetSkill(request.Skill); }

void ArdunEntity::OnRequestCheckHeroPropertyEvent() { UpdateCurrentHp(); }

// The other attacks load their values when they are entered.
void ArdunEntity::OnRequestHeroUpdateBattlePropertyValueEvent() {
  // The cast yields null both for another kind of state and when there is no current state, so the
  // request then does nothing.
  if (auto* attack = dynamic_cast<FsmHeroWeaponBaseAttack*>(CurrentMontionFsm.Get()))
    attack->UpdateBattlePropertyValue();
}

void ArdunEntity::SetWeapons(const std::vector<HeroWeaponsType>& weapons) {
  for (const HeroWeaponsType weapon : weapons) AddWeaponFsm(weapon);
}

using enum ObjectMotionStatusType;
// AddWeaponFsm, ShareMovementStates and SetWeapon all walk this table. A row marked true takes its
// state from FsmMotionSet, one marked false from the weapon's own table. The size is fixed, so a
// row removed without lowering it would leave a zero-filled entry whose Set is null, and the loops
// would follow it.
const ArdunEntity::WeaponBoundStatus ArdunEntity::kWeaponBoundStatuses[16] = {
    {Idle, &ArdunEntity::WeaponBaseIdleSet, true},
    {Walk, &ArdunEntity::WeaponBaseWalkSet, true},
    {Run, &ArdunEntity::WeaponBaseRunSet, true},
    {JumpUp, &ArdunEntity::WeaponBaseJumpUp, true},
    {JumpDown, &ArdunEntity::WeaponBaseJumpDown, true},
    {DropGround, &ArdunEntity::WeaponBaseDorpGround, true},
    {Crouch, &ArdunEntity::WeaponBaseCrouch, true},
    {CrouchLoop, &ArdunEntity::WeaponBaseCrouchStay, true},
    {CrouchUp, &ArdunEntity::WeaponBaseCrouchUp, true},
    {Punch, &ArdunEntity::WeaponBaseAttackSet, false},
    {ForwardPunch, &ArdunEntity::WeaponBaseForwardAttackSet, false},
    {CrouchPunch, &ArdunEntity::WeaponBaseCrouchAttackSet, false},
    {JumpPunch, &ArdunEntity::WeaponBaseJumpAttackSet, false},
    {UpPunch, &ArdunEntity::WeaponBaseUpPunchAttackSet, false},
    {Defend, &ArdunEntity::WeaponBaseDefendSet, false},
    {CounterFire, &ArdunEntity::WeaponBaseDefendCounterFireSet, false},
};

// A weapon is built once and passed over afterwards, so repeats in a list are harmless.
// FsmMotionSet must already hold the movement states, and the weapon's table its seven others,
// because SetWeapon dereferences all sixteen entries.
void ArdunEntity::AddWeaponFsm(HeroWeaponsType weapon) {
  if (m_weaponFsmSet.contains(weapon)) return;
  HeroStateTable& states = m_weaponFsmSet.try_emplace(weapon, *this).first->second;
  AddWeaponStates(states, weapon);
  for (const auto& [status, set, moving] : kWeaponBoundStatuses)
    (this->*set)[weapon] = moving ? FsmMotionSet.Find(status) : states.Find(status);
}

// Weapons built in an earlier showing still point to the movement states of that showing. Their
// entries are overwritten here, before anything can follow them to a state that has been replaced.
void ArdunEntity::ShareMovementStates() {
  for (const auto& [status, set, moving] : kWeaponBoundStatuses) {
    if (!moving) continue;
    for (auto& [weapon, state] : this->*set) state = FsmMotionSet.Find(status);
  }
}

void ArdunEntity::SetWeapon(HeroWeaponsType weapon) {
  if (IsFighting(CurrentStatus)) return;
  GameDataComponent& saved = *MyGameEntry::MyGameData;
  const HeroWeaponsType previous = CurrentWeapon();
  // An unowned weapon gives way to the previous one, or to GongFu if that is not owned either.
  // Asking for an unowned Bow with an owned GongFu in hand thus yields GongFu, which equals
  // previous, and no change is announced.
  if (!saved.HaseddHeroWeapon(weapon)) weapon = saved.HaseddHeroWeapon(previous) ? previous : HeroWeaponsType::GongFu;
  saved.SetCurrentWeapon(weapon);
  AddWeaponFsm(weapon);
  // AddWeaponFsm must have run for this weapon, since at() throws on a missing key. Once shared,
  // the states are found by GetFsm through FsmMotionSet.
  for (const WeaponBoundStatus& bound : kWeaponBoundStatuses)
    FsmMotionSet.Share(bound.Status, *(this->*bound.Set).at(weapon));
  DRCurrentWeaponAttack = MyGameEntry::MyDataTable->GetHeroWeaponAttack(weapon);
  UpdateWeaponProperty();
  if (weapon == previous) return;

  // Comes after the sharing, because it compares the running state with the one the table now
  // holds for the same status. A movement state common to all weapons is therefore not entered
  // again.
  ForceResetCurrentMontionFsm();
  Fire(HeroWeaponChangedEventArgs{.PreviourWeapon = previous, .CurrentWeapon = weapon}, this);
  kSetWeaponSound.Play(Position());
  Fire(RequestCollectEventEventArgs{.EventKey = "SetHeroWeapon", .EventValue = std::string(EnumName(weapon))}, this);
}

void ArdunEntity::SwitchWeapon() {
  // Past Bow this value names no weapon and is discarded for GongFu. If the next weapon is not
  // owned, SetWeapon falls back to the current one; it does not search further along the list.
  const auto next = static_cast<HeroWeaponsType>(static_cast<int>(CurrentWeapon()) + 1);
  SetWeapon(CurrentWeapon() == HeroWeaponsType::Bow ? HeroWeaponsType::GongFu : next);
}

void ArdunEntity::UpdateWeaponProperty() {
  const BuffData buff = BuffOf(*MyGameEntry::MyDataTable->GetHeroWeaponProperty(CurrentWeapon()));
  // The exchange stores the new ID and hands back the old, so one weapon's buff leaves before the
  // next arrives and bonuses do not pile up.
  RemoveBuffData(std::exchange(m_baseBuffID, buff.ID));
  AddBuffData(buff);
  UpdateCurrentHp();
  Fire(UpdatedWeaponPropertyEventArgs{}, this);
}

void ArdunEntity::SetSkill(HeroSkillType skill) {
  const bool putsAway = skill == HeroSkillType::Null;
  if (!putsAway && !MyGameEntry::MyGameData->HasHeroSkill(skill)) return;
  const HeroSkillType previous = CurrentSkill();
  MyGameEntry::MyGameData->SetCurrentSkill(skill);
  // A null table makes GetFsm search the movement states alone. For a real skill, at() throws
  // unless its states were built in this showing.
  m_skillStates = putsAway ? nullptr : &FsmSkillSet.at(skill);
  // Choosing the same skill again ends here without an event. Putting away is announced even if no
  // skill was held, but has no sound and is not collected.
  if (!putsAway && skill == previous) return;

  Fire(SwitchHeroSkillFinishedEventArgs{.OldSkill = previous, .NewSkill = skill}, this);
  if (putsAway) return;
  kSetSkillSound.Play(Position());
  Fire(RequestCollectEventEventArgs{.EventKey = "SetHeroSkill", .EventValue = std::string(EnumName(skill))}, this);
}

}  // namespace qv
