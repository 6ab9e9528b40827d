// The hero's answers to what the game asks of him. A request that he refuses is dropped without a word.
#include "game/characters/base/ground_places.h"
#include "game/combat/streamer_buff_item.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/events/shop_events.h"
#include "game/events/ui_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/states/hero_state_data.h"
#include "game/items/hero_prop.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/interaction/chair.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr float kFoodSoundStart = 0.02f;

}  // namespace

// Room to stand is asked even of a crouching hero, so under a low ceiling he is not free. IsIn
// looks at the running state, so he is not free without one either.
bool ArdunEntity::IsFree() const {
  return !IsDeath() && (IsStill() || IsIn({Walk, Run, DropGround, Crouch, CrouchLoop})) && AllowStand();
}

// Coming to a halt after a walk or a run already counts as still.
bool ArdunEntity::IsStill() const { return IsIn({Idle, WalkEnd, RunEnd}); }

// All of them, in this order, from the hero's showing to his hiding.
void ArdunEntity::SubscribeEvents() {
  // Where a handler takes the event as its parameter, Add deduces the type from it. Handlers
  // without a parameter must name the event type explicitly.
  m_subscriptions.Add(this, &ArdunEntity::OnAllwaysEnableRunValueChangedEvent);
  m_subscriptions.Add<TryEnableFunctionObjectEventArgs>(this, &ArdunEntity::OnTryEnableFunctionObjectEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestSetHeroWeaponEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnTalkMessageToHeroEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnReadyEnterPortalEvent);
  m_subscriptions.Add<RequestDrinkBloodVialEventArgs>(this, &ArdunEntity::OnRequestDrinkBloodVialEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestPickUpBattlePropEvent);
  m_subscriptions.Add<HeroFullChasmEventArgs>(this, &ArdunEntity::OnHeroFullChasmEvent);
  m_subscriptions.Add<RequestSwitchCurrentWeaponEventArgs>(this, &ArdunEntity::OnRequestSwitchCurrentWeaponEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestSetHeroSkillEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestEnterRoomEvent);
  m_subscriptions.Add<RequestHeroUpdateBattlePropertyValueEventArgs>(
      this, &ArdunEntity::OnRequestHeroUpdateBattlePropertyValueEvent);
  m_subscriptions.Add<RequestPlaceStreamerEventArgs>(this, &ArdunEntity::OnRequestPlaceStreamerEvent);
  m_subscriptions.Add<UseStreamerSuccessEventArgs>(this, &ArdunEntity::OnUseStreamerSuccessEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestEatFoodEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestSitDownOrSitUpEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestSetGravityDirectionEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestEnableMagicSquareOutRotateEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestEnableMagicSquareInRotateEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnReuqestSwitchMagicSquareDoorEvent);
  m_subscriptions.Add<RequestShowCurrentInterActiveTipEventArgs>(this,
                                                                 &ArdunEntity::OnRequestShowCurrentInterActiveTipEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestHeroSayHelloEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestSetHeroBodyDirectionEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestForceSetHeroStatusEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestReliveHeroEvent);
  m_subscriptions.Add<RequestCheckHeroPropertyEventArgs>(this, &ArdunEntity::OnRequestCheckHeroPropertyEvent);
  m_subscriptions.Add(this, &ArdunEntity::OnRequestSetHeroHpEvent);
}

void ArdunEntity::OnAllwaysEnableRunValueChangedEvent(const AllwaysEnableRunValueChangedEventArgs& change) {
  Data().AllwaysEnableRun = change.NewValue;
}

void ArdunEntity::OnTalkMessageToHeroEvent(const TalkMessageToHeroEventArgs& talk) {
  if (IsFree()) SetOperateAndFsm(Talk, MakeHeroData(FsmHeroTalkData{talk.Target, talk.MessageSet}));
}

void ArdunEntity::OnRequestPickUpBattlePropEvent(const RequestPickUpBattlePropEventArgs& request) {
  if (IsFree()) SetOperateAndFsm(PickUp, MakeHeroData(FsmHeroPickUpData{request.Prop}));
}

// A banner stands on dry ground under him, whatever he is doing; where there is none, as over water or a pit, none is
// planted and none is spent.
std::optional<Vec2> ArdunEntity::BannerGround() const { return DryGroundUnder(BodyCenter(), FootPoint()); }

// Only the first half of planting: this asks for a banner to be used, and
// OnUseStreamerSuccessEvent sets it down once the use has succeeded.
void ArdunEntity::OnRequestPlaceStreamerEvent() {
  if (!IsDeath() && BannerGround()) Fire(RequestUseStreamerEventArgs{}, this);
}

// Stricter than IsFree about movement: a hero who walks, runs or crouches must first come to rest,
// or the chair's request is dropped.
void ArdunEntity::OnRequestSitDownOrSitUpEvent(const RequestSitDownOrSitUpEventArgs& request) {
  if (IsStill()) SetOperateAndFsm(SitDown, MakeHeroData(FsmHeroSitDownData{request.Chair}));
}

void ArdunEntity::OnRequestSetGravityDirectionEvent(const RequestSetGravityDirectionEventArgs& request) {
  if (IsStill()) Fire(SetWorldGravityDirectionEventArgs{.Direction = request.GravityDirection}, this);
}

// The consent goes out in the name of the switch that asked.
template <class Consent>
void ArdunEntity::ConsentWhileStill(const EventArgs& request) {
  // The consent carries no field set here, so its sender is what ties it to the request. The
  // template is defined in this source file and can be instantiated only by callers that see it,
  // such as the three below.
  if (IsStill()) Fire(Consent{}, request.Sender);
}

void ArdunEntity::OnRequestEnableMagicSquareOutRotateEvent(const RequestEnableMagicSquareOutRotateEventArgs& request) {
  ConsentWhileStill<AllowEnableMagicSquareOutRotateEventArgs>(request);
}

void ArdunEntity::OnRequestEnableMagicSquareInRotateEvent(const RequestEnableMagicSquareInRotateEventArgs& request) {
  ConsentWhileStill<AllowEnableMagicSquareInRotateEventArgs>(request);
}

void ArdunEntity::OnReuqestSwitchMagicSquareDoorEvent(const ReuqestSwitchMagicSquareDoorEventArgs& request) {
  ConsentWhileStill<AllowSwitchMagicSquareDoorEventArgs>(request);
}

void ArdunEntity::OnRequestShowCurrentInterActiveTipEvent() { m_interActives.ShowCurrentTip(); }

// Scripted scenes and the developer tools are obeyed whatever the hero is doing.
void ArdunEntity::OnRequestHeroSayHelloEvent(const RequestHeroSayHelloEventArgs& request) {
  SetOperateAndFsm(SayHello, MakeHeroData(FsmHeroNoneData{request.Target}));
}

void ArdunEntity::OnRequestSetHeroBodyDirectionEvent(const RequestSetHeroBodyDirectionEventArgs& request) {
  // Without a target he keeps the way he faces.
  if (request.Target) SetBodyDirection(GetTargetHorizontalDirection(request.Target->Position()));
}

// Neither IsFree nor IsStill is asked. The data is passed on as it came, so the sender must supply
// what the state of that status expects. A status for which he has no state is logged by
// SetOperateAndFsm and changes nothing.
void ArdunEntity::OnRequestForceSetHeroStatusEvent(const RequestForceSetHeroStatusEventArgs& request) {
  SetOperateAndFsm(request.Status, request.StatusUserData);
}

void ArdunEntity::OnRequestReliveHeroEvent(const RequestReliveHeroEventArgs& request) { Relive(request.ResumeHpValue); }

void ArdunEntity::OnRequestSetHeroHpEvent(const RequestSetHeroHpEventArgs& request) { SetAndAnnounceHp(request.Value); }

// The key and the on-screen button alike.
void ArdunEntity::OnTryEnableFunctionObjectEvent() {
  if (!MayUse()) return;
  // A reference, not a copy: an object found below is stored in the tracker as the current one, so
  // the next press goes to the same object as long as it stays current. The search runs only when
  // there is none.
  Ref<IInterActive>& thing = m_interActives.CurrentInterActive;
  if (!thing) thing = GetOperableFunctionObject();
  if (thing) thing->EnableInterActive(*this);
}

// At full hit points, or with no vial left, the request is dropped, so no drink is started for
// nothing. No vial is spent at this point; he only enters the Drink state.
void ArdunEntity::OnRequestDrinkBloodVialEvent() {
  if (IsFree() && MyGameEntry::MyGameData->HasBloodVialSurplus() && CurrentHp() < HpValue()) SetOperateAndFsm(Drink);
}

void ArdunEntity::OnReadyEnterPortalEvent(const ReadyEnterPortalEventArgs& portal) {
  if (!IsFree()) return;
  // Portal and room share the EnterIn state, and Enter tells it which fields to read: here the
  // collider and the place he comes from, for a room only Room.
  SetOperateAndFsm(EnterIn, MakeHeroData(FsmHeroEnterData{.Enter = EnterType::Portal,
                                                          .Collider = portal.Portal,
                                                          .FromSceneID = portal.FromSceneID,
                                                          .FromMapEndPoint = portal.FromMapEndPoint}));
}

void ArdunEntity::OnRequestEnterRoomEvent(const RequestEnterRoomEventArgs& door) {
  if (!IsFree()) return;
  // The door is answered only once he is known to be free, and before his state changes. A refused
  // request gets no answer, so the door must not count on one. Owner is handed back so that the
  // door can recognise its own consent.
  Fire(AllowEnterRoomEventArgs{.Owner = door.Owner}, this);
  SetOperateAndFsm(EnterIn, MakeHeroData(FsmHeroEnterData{.Enter = EnterType::Room, .Room = door.Room}));
}

// Falling overrides whatever a living hero is doing, so IsFree is not asked. The two drop statuses
// are excluded because a repeated event would otherwise start the fall afresh.
void ArdunEntity::OnHeroFullChasmEvent() {
  if (!IsDeath() && !IsIn({Droping, DropLoop})) SetOperateAndFsm(Droping);
}

void ArdunEntity::OnUseStreamerSuccessEvent() {
  const DRStreamerBuff* row = MyGameEntry::MyDataTable->GetStreamerDR(MyGameEntry::MyGameData->CurrentStreamerID());
  if (!row) return;
  // The ground is looked up again, since he may have moved between the request and its success. If
  // there is none now, no banner is created, just as when the current streamer has no row or the
  // pool returns nothing.
  const std::optional<Vec2> ground = BannerGround();
  if (!ground) return;
  if (auto* banner = MyGameEntry::MyItemObjectPool->CreateStreamerBuffItem(FacingPose().At(*ground)))
    banner->SetData(*row);
}

void ArdunEntity::OnRequestEatFoodEvent(const RequestEatFoodEventArgs& food) {
  // The percentage is a fraction of full hit points: 0.25 with 200 gives 50, and 0.33 with 50
  // gives 16.5, which is rounded to a whole number. The healing precedes the table lookup, so a
  // food without a row still heals and merely makes no sound.
  SetHpOffset(RoundToInt(food.ResumeHpPercent * HpValue()));
  const DRFood* row = MyGameEntry::MyDataTable->GetFood(food.FoodIndex);
  if (!row) return;
  // Kept in a local so that the text lasts until the cue has been played.
  const std::string path = fmt::format("Sounds/Common/{}.mp3", row->SoundName);
  SoundCue{.Path = path, .StartTime = kFoodSoundStart}.Play(Position());
}

}  // namespace qv
