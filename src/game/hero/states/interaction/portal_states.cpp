// Stepping into a portal or a door, and out on the other side. The screen mask hides the journey between.
#include "game/events/camera_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/interaction/standing_action.h"
#include "game/savedata/game_data_component.h"
#include "game/ui/overlays/developer_ui_form_data.h"
#include "game/ui/overlays/mask_ui_form.h"
#include "game/world/mechanisms/room_door_item.h"

namespace qv {
namespace {

// The share of the clip after which the hero starts to fade.
constexpr float kFadeStart = 0.5f;

class FsmHeroEnterOut : public StandingAction {
 public:
  using StandingAction::StandingAction;

 protected:
  void OnEnter() override {
    Hero().SetUntouchable(true);
    StandingAction::OnEnter();
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    StandingAction::OnFixedUpdate(step);
  }

  void OnLeave(const FsmData& next) override { Hero().SetUntouchable(false); }
};

// The same step, with a fade and a journey at its end.
class FsmHeroEnterIn : public FsmHeroEnterOut {
 public:
  using FsmHeroEnterOut::FsmHeroEnterOut;

 private:
  void OnEnter() override {
    m_data = EntryData<FsmHeroEnterData>();
    m_excuted = false;
    FsmHeroEnterOut::OnEnter();
    MaskHud(true, this);
  }

  void Carry(float step) override {
    SetBodyAlpha(1 - InverseLerp(kFadeStart, 1, Animation().GetCurrentAnimationProgressPercent()));
  }

  void OnAnimationOver() override {
    if (m_excuted) return;
    if (m_data.Enter == EnterType::Portal && m_data.Collider) {
      m_excuted = TryCoverScreen({this, &FsmHeroEnterIn::OnPortalCovered});
      if (m_excuted) Fire(EnterPortalSuccessEventArgs{.PortalCollider = m_data.Collider.Get()}, this);
    } else if (m_data.Enter == EnterType::Room) {
      m_excuted = TryCoverScreen({this, &FsmHeroEnterIn::OnRoomCovered});
    } else {
      SwitchTo(EnterOut);
    }
  }

  void OnLeave(const FsmData& next) override {
    FsmHeroEnterOut::OnLeave(next);
    SetBodyAlpha(1);
    MaskHud(false, this);
  }

  void SetBodyAlpha(float alpha) { Hero().Body->Color = Color{1, 1, 1, alpha}; }

  // It fails while the mask of the last journey is still sliding away.
  static bool TryCoverScreen(Callback<void()> onCovered) {
    const MaskUIFormData mask{.m_maskTime = MaskUIFormData::kJourneyTime, .m_onOpenCallBack = onCovered};
    return UIExtension::OpenUIForm(UIFormId::MaskUIForm, mask).has_value();
  }

  void OnPortalCovered() {
    if (!m_data.FromMapEndPoint || !MyGameEntry::MyGameData->ShowDeveloper) return EnterPortal();
    UIExtension::OpenUIForm(UIFormId::DeveloperUIForm,
                            DeveloperUIFormData{.OnShowEndCallBack = {this, &FsmHeroEnterIn::EnterPortal}});
  }

  // The portal changes the scene, and the next hero sends the mask away.
  void EnterPortal() {
    if (m_data.FromMapEndPoint) Fire(RequestEnableNextMapPortalEventArgs{.FromSceneID = m_data.FromSceneID}, this);
    Fire(RequestEnterPortalEventArgs{.PortalCollider = m_data.Collider.Get()}, this);
  }

  void OnRoomCovered() {
    RoomDoorItem* room = m_data.Room.Get();
    SceneObject* way = room ? room->RoomWay() : nullptr;
    if (way) Hero().Object().SetPosition(way->Position());
    SwitchTo(EnterOut);
    if (way) Fire(HeroEnterRoomSuccessEventArgs{.Door = way}, this);
    Fire(RequestResetCameraPositionEventArgs{}, this);
    RequestCloseScreenMaskEventArgs uncover;
    if (room) uncover.CallBack = {room, &RoomDoorItem::OnOutEnd};
    Fire(uncover, this);
    if (way) Fire(RequestSetRoomCameraDataEventArgs{.Room = room}, this);
  }

  FsmHeroEnterData m_data;
  bool m_excuted = false;  // the mask is on its way
};

}  // namespace

void AddPortalStates(HeroStateTable& states) {
  states.Add<FsmHeroEnterIn>(ObjectMotionStatusType::EnterIn, "EnterIn");
  states.Add<FsmHeroEnterOut>(ObjectMotionStatusType::EnterOut, "EnterOut");
}

}  // namespace qv
