// The seer: she waits for a new hero, then drifts about the square and gives hints.
#include "engine/core/random.h"
#include "framework/ui/ui_component.h"
#include "game/companions/npcs/npc_entities.h"
#include "game/companions/npcs/npc_states.h"
#include "game/events/hero_events.h"
#include "game/events/ui_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/overlays/talk_message_ui_form.h"

namespace qv {
namespace {

// Sent by ForeKnowEntity when she is used while her talk state already runs. The state listens for
// it only between its OnEnter and OnLeave.
struct RequestExcuteNextMessageContentEventArgs : Event<RequestExcuteNextMessageContentEventArgs> {
  ObjectBaseEntity* Owner = nullptr;
};

bool IsHeroNew() { return MyGameEntry::MyGameData->GameGuideProgress() < 1; }

// The texts "ForeKnow_Scene_Forest_0" upward, as far as the first gap.
std::vector<std::string> HintsForNextScene() {
  std::vector<std::string> hints;
  const DRScene* scene = MyGameEntry::MyDataTable->GetScene(MyGameEntry::MyGameData->MainPortalTargetSceneID());
  while (scene) {
    // The size of the list is the number of the next key: with texts 0, 1 and 3 the loop stops at
    // the missing 2 and returns two hints. Without a scene row the loop is not entered, and the
    // empty list keeps OpenBubble from opening anything.
    const std::string key = fmt::format("ForeKnow_{0}_{1}", scene->LanguageKey, hints.size());
    if (!MyGameEntry::Localization->HasRawString(key)) break;
    hints.push_back(Localize(key));
  }
  return hints;
}

class FsmForeKnowGuide : public FsmNPCGrounded {
 public:
  using FsmNPCGrounded::FsmNPCGrounded;

 private:
  void OnEnter() override { Stand("NormalIdle"); }

  void OnFixedUpdate(float step) override {
    StandStill();
    if (!IsHeroNew()) SwitchTo<FsmNPCPatrolIdle>();
  }
};

class FsmForeKnowPatrolIdleAction : public FsmNPCGrounded {
 public:
  using FsmNPCGrounded::FsmNPCGrounded;

 private:
  // Played once, not looped, because this state ends when the clip does.
  void OnEnter() override { Stand("IdleAction", false); }

  void OnFixedUpdate(float step) override {
    if (TryDrop()) return;
    StandStill();
    if (IsAnimationEnd()) SwitchTo<FsmNPCPatrolIdle>();
  }
};

class FsmForeKnowPatrolIdle : public FsmNPCPatrolIdle {
 public:
  using FsmNPCPatrolIdle::FsmNPCPatrolIdle;

 private:
  void MoveOn() override {
    // Coming from the action she tries to fly on without a toss, so the clip does not play twice
    // running. The base MoveOn stays in this state while no side is free, and then the choice is
    // made again on the next step.
    if (Npc().States.CameFrom<FsmForeKnowPatrolIdleAction>() || Random::Coin()) return FsmNPCPatrolIdle::MoveOn();
    SwitchTo<FsmForeKnowPatrolIdleAction>();
  }
};

// She keeps near the place where her first flight began.
class FsmForeKnowPatrolFly : public FsmNPCPatrolWalkNearPost {
 public:
  // With the post at x = 10, a flight to the left ends once she is past 6, and one to the right
  // once she is past 18.
  explicit FsmForeKnowPatrolFly(NPCBaseEntity& owner) : FsmNPCPatrolWalkNearPost(owner, 4, 8) {}

 private:
  // Runs neither base entry, since those would play the walk, and so must keep the post itself:
  // CurrentHorizontalOffset reads CachedPosition without testing it.
  void OnEnter() override {
    PlayAnimation("Fly", true);
    KeepPost();
  }

  float Speed() const override { return Npc().Data().RunSpeed; }
};

class FsmForeKnowInterActive : public FsmNPCInterActive {
 public:
  using FsmNPCInterActive::FsmNPCInterActive;

 private:
  void OnEnter() override {
    FsmNPCInterActive::OnEnter();
    m_subscriptions.Add<RequestExcuteNextMessageContentEventArgs>(this, &FsmForeKnowInterActive::ShowNextHint);
    m_subscriptions.Add<RequestLeaveTalkEventArgs>(this, &FsmForeKnowInterActive::CloseBubble);
    // Read anew on each entry, so the hints follow the portal's present target.
    m_messageSet = HintsForNextScene();
    OpenBubble();
  }

  void OnLeave(const FsmData& next) override {
    m_subscriptions.Clear();
    // Closing comes before unmasking, because CloseBubble sets the frame that UnmaskHud then
    // clears. The mask is lifted at once here, as this state gets no later step in which to do it.
    CloseBubble();
    UnmaskHud();
  }

  // The frame's Escape still goes round the screen's keys after the hint has ended: the gear waits for the next.
  void OnFixedUpdate(float step) override {
    // A bubble closed in frame 100 keeps the mask for all of that frame; the first fixed step in
    // frame 101 or later lifts it.
    if (m_maskedUntilFrame && Clock::FrameCount() > *m_maskedUntilFrame) UnmaskHud();
    FsmNPCInterActive::OnFixedUpdate(step);
  }

  // m_messageIndex is the next hint to show. With three hints, opening shows 0, two more uses show
  // 1 and 2, the next use closes the bubble, and the one after opens it again at 0.
  void ShowNextHint() {
    if (!m_talkMessageUIFormID) return OpenBubble();
    if (m_messageIndex >= m_messageSet.size()) return CloseBubble();
    Fire(RequestSetMessageInTalkMessageUIFormEventArgs{.Target = &Npc(), .Message = m_messageSet[m_messageIndex++]},
         this);
  }

  void OpenBubble() {
    if (m_messageSet.empty()) return;
    m_messageIndex = 1;
    const TalkMessageUIFormData bubble{.Owner = &Npc(),
                                       .Target = &Npc().Object(),
                                       .MessageContents = m_messageSet.front(),
                                       .CharDelayTime = 0.05f,
                                       .HeightOffset = 20,
                                       .WaitsForKey = true};
    m_talkMessageUIFormID = UIExtension::OpenUIForm(UIFormId::TalkMessageUIForm, bubble);
    // Escape ends the hint, as it ends a talk, and so must not reach the status panel's gear under it.
    if (!m_masked) Fire(RequestEnableHeroStatusMaskEventArgs{}, this);
    m_masked = true;
    // A bubble reopened before the mask was lifted cancels the pending unmasking, which would
    // otherwise happen while the new bubble is open.
    m_maskedUntilFrame.reset();
  }

  void CloseBubble() {
    // The id is taken out first, so a second call, as when she leaves the state after a talk was
    // ended, returns without moving the frame that the first one set.
    const auto form = std::exchange(m_talkMessageUIFormID, {});
    if (!form) return;
    MyGameEntry::UI->CloseUIForm(*form);
    m_maskedUntilFrame = Clock::FrameCount();
  }

  void UnmaskHud() {
    m_maskedUntilFrame.reset();
    // The flag pairs the requests: one disable for each enable, and none if no bubble was opened.
    if (std::exchange(m_masked, false)) Fire(RequestDisableHeroStatusMaskEventArgs{}, this);
  }

  Subscriptions m_subscriptions;
  std::vector<std::string> m_messageSet;
  std::size_t m_messageIndex = 0;
  std::optional<int> m_talkMessageUIFormID;
  bool m_masked = false;
  std::optional<std::int64_t> m_maskedUntilFrame;
};

}  // namespace

// Shared states switch to FsmNPCPatrolIdle and FsmNPCPatrolWalk by those base types; what she adds
// are her own classes derived from them, one for each.
void ForeKnowEntity::StartStates() {
  AddState<FsmNPCDrop>("FsmForeKnowDrop");
  AddState<FsmForeKnowGuide>("FsmForeKnowGuide");
  AddState<FsmForeKnowPatrolIdle>("FsmForeKnowPatrolIdle");
  AddState<FsmForeKnowPatrolIdleAction>("FsmForeKnowPatrolIdleAction");
  AddState<FsmForeKnowPatrolFly>("FsmForeKnowPatrolFly");
  AddState<FsmForeKnowInterActive>("FsmForeKnowInterActive");
  IsHeroNew() ? States.SetFsm<FsmForeKnowGuide>() : States.SetFsm<FsmNPCDrop>();
}

void ForeKnowEntity::OnEnableInterActiveCallBack(ObjectBaseEntity& user) {
  // The first use enters the state, whose OnEnter shows the first hint itself, so the event is
  // fired only from the second use on.
  if (!States.IsIn<FsmForeKnowInterActive>()) return States.SetFsm<FsmForeKnowInterActive>();
  Fire(RequestExcuteNextMessageContentEventArgs{.Owner = this}, this);
}

}  // namespace qv
