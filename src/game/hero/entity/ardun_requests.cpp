// The hero's answers to what the game asks of him. A request that he refuses is dropped without a word.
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

bool ArdunEntity::IsFree() const {
  return !IsDeath() && (IsStill() || IsIn({Walk, Run, DropGround, Crouch, CrouchLoop})) && AllowStand();
}

bool ArdunEntity::IsStill() const { return IsIn({Idle, WalkEnd, RunEnd}); }

void ArdunEntity::AnswerRequests() {
  On<AllwaysEnableRunValueChangedEventArgs>([this](const auto& change) { Data().AllwaysEnableRun = change.NewValue; });
  On<TryEnableFunctionObjectEventArgs>(&ArdunEntity::OnTryEnableFunctionObjectEvent);
  On<RequestShowCurrentInterActiveTipEventArgs>([this] { m_interActives.ShowCurrentTip(); });
  On<RequestDrinkBloodVialEventArgs>(&ArdunEntity::OnRequestDrinkBloodVialEvent);
  On<RequestEatFoodEventArgs>(&ArdunEntity::OnRequestEatFoodEvent);
  On<RequestPlaceStreamerEventArgs>([this] {
    if (!IsDeath()) Fire(RequestUseStreamerEventArgs{}, this);
  });
  On<UseStreamerSuccessEventArgs>(&ArdunEntity::OnUseStreamerSuccessEvent);
  AnswerLevelRequests();
  AnswerScriptRequests();
}

// The consent goes out in the name of the switch that asked.
template <class Request, class Consent>
void ArdunEntity::ConsentWhileStill() {
  On<Request>([this](const Request& request) {
    if (IsStill()) Fire(Consent{}, request.Sender);
  });
}

void ArdunEntity::AnswerLevelRequests() {
  On<TalkMessageToHeroEventArgs>([this](const auto& talk) {
    if (IsFree()) SetOperateAndFsm(Talk, MakeHeroData(FsmHeroTalkData{talk.Target, talk.MessageSet}));
  });
  On<RequestPickUpBattlePropEventArgs>([this](const auto& request) {
    if (IsFree()) SetOperateAndFsm(PickUp, MakeHeroData(FsmHeroPickUpData{request.Prop}));
  });
  On<RequestSitDownOrSitUpEventArgs>([this](const auto& request) {
    if (IsStill()) SetOperateAndFsm(SitDown, MakeHeroData(FsmHeroSitDownData{request.Chair}));
  });
  On<RequestSetGravityDirectionEventArgs>([this](const auto& request) {
    if (IsStill()) Fire(SetWorldGravityDirectionEventArgs{.Direction = request.GravityDirection}, this);
  });
  On<ReadyEnterPortalEventArgs>(&ArdunEntity::OnReadyEnterPortalEvent);
  On<RequestEnterRoomEventArgs>(&ArdunEntity::OnRequestEnterRoomEvent);
  On<HeroFullChasmEventArgs>(&ArdunEntity::OnHeroFullChasmEvent);
  ConsentWhileStill<RequestEnableMagicSquareOutRotateEventArgs, AllowEnableMagicSquareOutRotateEventArgs>();
  ConsentWhileStill<RequestEnableMagicSquareInRotateEventArgs, AllowEnableMagicSquareInRotateEventArgs>();
  ConsentWhileStill<ReuqestSwitchMagicSquareDoorEventArgs, AllowSwitchMagicSquareDoorEventArgs>();
}

// Scripted scenes and the developer tools are obeyed whatever the hero is doing.
void ArdunEntity::AnswerScriptRequests() {
  On<RequestHeroSayHelloEventArgs>(
      [this](const auto& request) { SetOperateAndFsm(SayHello, MakeHeroData(FsmHeroNoneData{request.Target})); });
  On<RequestSetHeroBodyDirectionEventArgs>([this](const auto& request) {
    if (request.Target) SetBodyDirection(GetTargetHorizontalDirection(request.Target->Position()));
  });
  On<RequestForceSetHeroStatusEventArgs>(
      [this](const auto& request) { SetOperateAndFsm(request.Status, request.StatusUserData); });
  On<RequestReliveHeroEventArgs>([this](const auto& request) { Relive(request.ResumeHpValue); });
  On<RequestSetHeroHpEventArgs>([this](const auto& request) { SetAndAnnounceHp(request.Value); });
}

void ArdunEntity::OnTryEnableFunctionObjectEvent() {
  if (IsIn({EnterIn, EnterOut, Talk})) return;
  Ref<IInterActive>& thing = m_interActives.CurrentInterActive;
  if (!thing) thing = GetOperableFunctionObject();
  if (thing) thing->EnableInterActive(*this);
}

void ArdunEntity::OnRequestDrinkBloodVialEvent() {
  if (IsFree() && MyGameEntry::MyGameData->HasBloodVialSurplus() && CurrentHp() < HpValue()) SetOperateAndFsm(Drink);
}

void ArdunEntity::OnReadyEnterPortalEvent(const ReadyEnterPortalEventArgs& portal) {
  if (!IsFree()) return;
  SetOperateAndFsm(EnterIn, MakeHeroData(FsmHeroEnterData{.Enter = EnterType::Portal,
                                                          .Collider = portal.Portal,
                                                          .FromSceneID = portal.FromSceneID,
                                                          .FromMapEndPoint = portal.FromMapEndPoint}));
}

void ArdunEntity::OnRequestEnterRoomEvent(const RequestEnterRoomEventArgs& door) {
  if (!IsFree()) return;
  Fire(AllowEnterRoomEventArgs{.Owner = door.Owner}, this);
  SetOperateAndFsm(EnterIn, MakeHeroData(FsmHeroEnterData{.Enter = EnterType::Room, .Room = door.Room}));
}

void ArdunEntity::OnHeroFullChasmEvent() {
  if (!IsDeath() && !IsIn({Droping, DropLoop})) SetOperateAndFsm(Droping);
}

void ArdunEntity::OnUseStreamerSuccessEvent() {
  const DRStreamerBuff* row = MyGameEntry::MyDataTable->GetStreamerDR(MyGameEntry::MyGameData->CurrentStreamerID());
  if (!row) return;
  if (auto* banner = MyGameEntry::MyItemObjectPool->CreateStreamerBuffItem(FacingPose().At(FootPoint())))
    banner->SetData(*row);
}

void ArdunEntity::OnRequestEatFoodEvent(const RequestEatFoodEventArgs& food) {
  SetHpOffset(RoundToInt(food.ResumeHpPercent * HpValue()));
  const DRFood* row = MyGameEntry::MyDataTable->GetFood(food.FoodIndex);
  if (!row) return;
  const std::string path = fmt::format("Sounds/Common/{}.mp3", row->SoundName);
  SoundCue{.Path = path, .StartTime = kFoodSoundStart}.Play(Position());
}

}  // namespace qv
