// Showing and hiding the hero.
#include "game/hero/entity/ardun_entity.h"

#include "framework/base/base_component.h"
#include "game/events/camera_events.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/hero/hero_component.h"
#include "game/hero/states/hero_states.h"
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/savedata/game_data_component.h"
#include "game/services/camera/camera_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// The hero's step comes after the input and the controls, and before the enemies'.
constexpr int kUpdatePriority = 1000;
// Serves as the key for removal too: OnHide takes the callback out by this number, so both places
// must use the same constant.
constexpr int kFixedUpdatePriority = 2000;

using InputCallback = decltype(IInputDataBase::InputVerticalEvent)::Entry;

}  // namespace

// Returns false before changing anything when there is no current scene. Otherwise it fills the
// data from the input, the save and the tables, and moves the hero only if the scene is a village.
bool ArdunEntityData::FillForSpawn() {
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  const DRScene* scene = tables.GetCurrentScene();
  if (!scene) return false;
  JoinPlayerSide(CampType::Hero);
  IInput = MyGameEntry::MyInput.Get();
  Weapons = MyGameEntry::MyGameData->AllHasWeapons();
  EnablePointLight = scene->EnableHeroPointLight;
  PointLightIntensity = scene->HeroPointLightIntensity;
  SpasticityTime = tables.HeroBaseProperty->SpasticityTime;
  MaxSpasticityTime = tables.HeroBaseProperty->MaxSpasticityTime;
  if (MyGameEntry::MyGameSceneSetting->CurrentVillage()) ArriveInVillage();
  return true;
}

// A new hero falls from the sky; later he comes home through a portal.
void ArdunEntityData::ArriveInVillage() {
  // Status stays unset on this path, so OnShow picks the opening state itself. Without a recorded
  // arrival point the position already in the data is kept.
  if (MyGameEntry::MyGameData->GameGuideProgress() > 0) {
    Position = MyGameEntry::MyGameSceneSetting->LastPortalArrivalPoint().value_or(Position);
    return;
  }
  Position = MyGameEntry::MyDataTable->GameConfig->HeroFirstSpawnerPoint;
  // OnShow prefers a preset status, so the new hero begins in mid-fall instead of going through
  // DropStart.
  Status = ObjectMotionStatusType::DropLoop;
}

// Resets what a previous showing left behind, then builds the states, registers the updates and
// enters the first state. The hero is announced last, so those who hear of him find him complete.
void ArdunEntity::OnShow(const UserData& userData) {
  Fire(RequestUprateHeroBattlePropPrpertyDataEventArgs{}, this);
  Fire(RequestCheckHeroHpValueEventArgs{}, this);
  HeroBaseEntity::OnShow(userData);
  MainCameraVisable = true;
  EnemySet.clear();
  FullBaseProperty();
  Data().AllwaysEnableRun = MyGameEntry::MyInput->AllwaysEnableRun();
  SubscribeEvents();
  CurrentBattleCollision = AttachItem(MyGameEntry::MyItemObjectPool->CreateHeroBattleColliderItem(), {}, &Object());
  // Must come before the first state is entered below, since this empties and refills the sets
  // that hold the states.
  BuildStates();
  MyGameEntry::Base->AddUpdateEndEvent(kUpdatePriority, {this, &ArdunEntity::OnUpdateEndEvent});
  MyGameEntry::Base->AddFixedUpdateStartEvent(kFixedUpdatePriority, {this, &ArdunEntity::OnFixedUpdateEvent});
  // A preset status wins; failing that, a hero on a portal steps out of it, and one elsewhere
  // starts to drop.
  SetOperateAndFsm(
      Data().Status.value_or(OnPortal() ? ObjectMotionStatusType::EnterOut : ObjectMotionStatusType::DropStart));
  TakeTheStage();
}

void ArdunEntity::FullBaseProperty() {
  const DRHeroBaseProperty& row = *MyGameEntry::MyDataTable->HeroBaseProperty;
  OriginHpValue = row.HpValue;
  OriginAttackValue = row.AttackValue;
  OriginDefendValue = row.DefendValue;
  // Each pair is a time and a damage threshold, in the fixed order spasticity, break, vertigo,
  // repel. Swapping rows would give one reaction the limits of another.
  OriginThresholds = {{{row.SpasticityTimeThreshold, row.SpasticityDamageThreshold},
                       {row.BreakTimeThreshold, row.BreakDamageThreshold},
                       {row.VertigoTimeThreshold, row.VertigoDamageThreshold},
                       {row.RepelTimeThreshold, row.RepelDamageThreshold}}};
  Data().FullDataRowPropertyData(row);
}

// The states of the last showing are only freed here, as one of them may have been running when the hero was hidden.
void ArdunEntity::BuildStates() {
  FsmMotionSet.Clear();
  AddMotionStates(FsmMotionSet);
  AddMovementStates(FsmMotionSet);
  ShareMovementStates();
  // Dropped before the skill sets are destroyed, so that it cannot be left pointing into them.
  m_skillStates = nullptr;
  FsmSkillSet.clear();
  for (const HeroSkillType skill : EnumValues<HeroSkillType>()) {
    // Null stands for no skill and gets no set. The set is constructed in place inside the map
    // with the hero as its owner, then filled through the reference that try_emplace yields.
    if (skill != HeroSkillType::Null) AddSkillState(FsmSkillSet.try_emplace(skill, *this).first->second, skill);
  }
  // Weapons and skill are chosen only now, once the states they work with exist again.
  SetWeapons(Data().Weapons);
  SetWeapon(CurrentWeapon());
  SetSkill(CurrentSkill());
}

// The camera gets its target before it is told to reset its position. The loading screen is asked
// to close only after the hero has been announced, and the wait for it to vanish starts last.
void ArdunEntity::TakeTheStage() {
  MyGameEntry::MyCamera->SetFollowTarget(Object(), BodyForwardCursor(), Rigidbody(), *this);
  Fire(RequestSetHeroInstanceEventArgs{}, this);
  Fire(ShowHeroSuccessEventArgs{.Hero = this}, this);
  Fire(RequestResetCameraPositionEventArgs{}, this);
  Fire(RequestCloseLoadSceneUIFormEventArgs{}, this);
  StartOrtStopWaitCloseLoadSceneUIForm(true);
}

void ArdunEntity::StartOrtStopWaitCloseLoadSceneUIForm(bool value) {
  m_corDelayWaitCloseLoadSceneUIForm.StartOrStop(*this, value, ExcuteWaitCloseLoadSceneUIForm());
}

// Checks once a frame until the loading screen is gone, and only then opens the screen mask, so
// the scene is not uncovered early. If the screen is already closed, the request goes out without
// waiting.
Routine ArdunEntity::ExcuteWaitCloseLoadSceneUIForm() {
  while (MyGameEntry::MyGameManager->IsShowLoadSceneUIForm()) co_await NextFrame();
  Fire(RequestCloseScreenMaskEventArgs{}, this);
}

// Every frame, so that a menu that stops the game still takes the prompt away.
void ArdunEntity::OnUpdateEndEvent(float elapseSeconds, float realElapseSeconds) {
  OnUpdateEvent(elapseSeconds, realElapseSeconds);
  // A dead hero gets no prompt at all; this returns before a new offer can be made.
  if (IsDeath()) return m_interActives.Withdraw();
  m_interActives.Offer(IsFreeToUse());
}

bool ArdunEntity::MayUse() const {
  using enum ObjectMotionStatusType;
  // Landing and getting up count as hurt here, so he cannot use anything until he is back on his
  // feet.
  const bool isHurt = IsIn({OnHitBack, OnHitBackFly, OnHitBackRoll, OnHitFront, OnHitFrontFly, OnHitFrontRoll,
                            OnHitBackDeath, OnHitFrontDeath, Vertigo, DropEnd, GetUp, GetUpBack, GetUpFront});
  const bool isHeld = IsIn({Roll, EnterIn, EnterOut, Talk, SayHello, Drink, PickUp, GetProp});
  // Being alive and in a suitable state is not enough: play input must be getting through, and no
  // form may be covering the game.
  return !IsDeath() && !isHurt && !isHeld && MyGameEntry::MyInput->TakesPlayInput() && !UIExtension::IsPlayCovered();
}

// Stricter than MayUse: a seated hero passes that test but fails this one, as does one with the
// talk form open. The prompt follows this stricter answer.
bool ArdunEntity::IsFreeToUse() const {
  using enum ObjectMotionStatusType;
  return MayUse() && !IsIn({SitDown, SitLoop, SitUp}) && !UIExtension::HasUIForm(UIFormId::TalkMessageUIForm);
}

// The state is left first, while the items that it holds are still out.
void ArdunEntity::OnHide(bool isShutdown, const UserData& userData) {
  // On shutdown the whole clean-up is skipped, including the base class's part and the removal of
  // the update callbacks.
  if (isShutdown) return;
  while (CurrentMontionFsm) ExitFsm();
  HeroBaseEntity::OnHide(isShutdown, userData);
  CurrentBattleCollision = nullptr;
  MyGameEntry::Base->RemoveUpdateEndEvent(kUpdatePriority);
  MyGameEntry::Base->RemoveFixedUpdateStartEvent(kFixedUpdatePriority);
  // Clearing the tracker does not end the input subscription, so it is removed explicitly;
  // otherwise the vertical input would keep calling the tracker of a hidden hero.
  RemoveSwitchInterActiveEvent();
  m_interActives.Clear();
  Fire(RequestStopCameraFollowEventArgs{}, this);
  Fire(HideHeroSuccessEventArgs{.Hero = this}, this);
}

// Unlike the other characters the hero animates off camera too: he may die down in a chasm.
void ArdunEntity::OnTriggerEnter(Collider& other) {
  auto* thing = other.Object().Find<IInterActive>();
  if (!thing) return;
  // Must be asked before Touch, which fills the tracker: only the first thing touched starts the
  // subscription.
  if (m_interActives.IsEmpty()) AddSwitchInterActiveEvent();
  m_interActives.Touch(*thing);
}

void ArdunEntity::OnTriggerExit(Collider& other) {
  auto* thing = other.Object().Find<IInterActive>();
  if (!thing) return;
  m_interActives.Leave(*thing);
  // Asked after Leave, the reverse of entering. Touching two things and leaving one keeps the
  // subscription; leaving the second ends it.
  if (m_interActives.IsEmpty()) RemoveSwitchInterActiveEvent();
}

// Up switches between the things he touches, so he listens to it while he touches any; never twice.
void ArdunEntity::AddSwitchInterActiveEvent() {
  const InputCallback callback(&m_interActives, &InterActiveTracker::OnVerticalValueChangedEvent);
  if (!InputData().InputVerticalEvent.Contains(callback)) InputData().InputVerticalEvent.Add(callback);
}

void ArdunEntity::RemoveSwitchInterActiveEvent() {
  // Names the same object and method as the subscription does, since that pair is what identifies
  // the entry to remove.
  InputData().InputVerticalEvent.Remove(&m_interActives, &InterActiveTracker::OnVerticalValueChangedEvent);
}

}  // namespace qv
