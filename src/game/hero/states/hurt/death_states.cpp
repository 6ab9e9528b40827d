// Death. The hero falls in slow motion; then he takes a revival if one was offered, or dissolves and the dialog opens.
#include "engine/core/step_timer.h"
#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/hurt/reeling_state.h"
#include "game/hero/states/interaction/standing_action.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/overlays/hero_dead_ui_form.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr SoundCue kDeathSound{.Path = "Sounds/Common/HeroDead.mp3", .StartTime = 0.05f};
constexpr float kSplitSeconds = 1;
constexpr float kReliveEffectSeconds = 2;

struct DeathSide {
  Slide Slides;
  ObjectMotionStatusType GetsUpBy;
};

// Serves both death statuses, with DeathSide holding what differs. The state lasts for as long as
// the hero counts as dead: an offer only sets a flag, the revival is requested once the collapse
// has played, and getting up waits until IsDeath turns false.
class FsmHeroDeadBase : public ReelingState {
 public:
  FsmHeroDeadBase(const HeroStateSetup& setup, DeathSide side)
      : ReelingState(setup, side.Slides), m_collapseAnimation(setup.AnimationName), m_getsUpBy(side.GetsUpBy) {}

 private:
  void OnEnter() override {
    // Subscribing and clearing the old offer both come before the start event, because a listener
    // may answer that event with an offer from inside Fire. Clearing later would wipe out that
    // offer.
    m_subscriptions.Add(this, &FsmHeroDeadBase::OnRequestReadyReliveHeroEvent);
    RedayRelive = false;
    ResumeHpValue = 0;
    m_opened = m_showSplitEffect = false;
    GameSpeedTime.Reset();
    DelayOpenUIFormTime.Reset();
    kDeathSound.Play(Hero().Position());
    MaskHud(true, this);
    // The rest of the game hears of the death while he still stands as the blow found him; a revival offered now
    // waits for his fall.
    const Ref<IBattleObject> attacker = EntryData<FsmHeroDeadBaseData>().Attacker;
    Fire(HeroDeadStartEventArgs{.Attacker = attacker.Get(), .Hero = &Hero()}, this);
    // An offer made during the start event holds back the end event, so listeners do not take the
    // death as final.
    if (!RedayRelive) Fire(HeroDeadEndEventArgs{.Attacker = attacker.Get(), .Hero = &Hero()}, this);

    Hero().EnabledShell(false);
    Hero().BattleProperty = BattlePropertyType::DodgeAttack;
    // AnimationName is overwritten here, so the status's own animation is kept in
    // m_collapseAnimation for the next death. An attack level of 2 plays the roll; the default of
    // 1 plays the collapse.
    AnimationName = WasBowledOver() ? "OnHitRoll" : m_collapseAnimation;
    PlayAnimation(false);
  }

  void OnFixedUpdate(float step) override {
    if (IsAnimationEnd() && Hero().IsDeath()) RedayRelive ? TakeRevival() : Dissolve(step);
    // The calls above fire events and open a dialog, and these can move the hero to another state
    // at once. Going on would slow the game again after OnLeave had restored its speed.
    if (!IsCurrent()) return;
    SlowTime(step);
    OnGround() ? MoveAlongGround(0) : Fall(0);
    if (Hero().IsDeath()) return;
    Hero().UpdateBuffBodyMatEffect();
    // After the roll he gets up from the front, whichever side the status stands for.
    SwitchTo(WasBowledOver() ? GetUpFront : m_getsUpBy);
  }

  // Undoes the slow motion and the hidden HUD for every way out of the state, not only for a
  // revival.
  void OnLeave(const FsmData& next) override {
    m_subscriptions.Clear();
    MyGameEntry::Base->ResetNormalGameSpeed();
    MaskHud(false, this);
    Hero().SetUntouchable(false);
  }

  bool WasBowledOver() const { return EntryData<FsmHeroDeadBaseData>().AttackLevel > 1; }

  void SlowTime(float step) {
    GameSpeedTime.Tick();
    // After 0.5 seconds the curve is read at 0.25, and after 2 seconds at 1.
    const float progress = GameSpeedTime.Seconds() / TotalGameSpeedTime;
    MyGameEntry::Base->SetGameSpeed(MyGameEntry::MyGameSceneSetting->GetCurveValue("HeroDeadTimeSpeed", progress));
  }

  // Serves offers from elsewhere and the one from this state's own dialog. A later offer replaces
  // the share of an earlier one.
  void OnRequestReadyReliveHeroEvent(const RequestReadyReliveHeroEventArgs& offer) {
    RedayRelive = true;
    ResumeHpValue = offer.ResumeHpValuePercent;
  }

  void TakeRevival() {
    // A share of 0.5 and an HpValue of 80 ask for 40 hit points. The hero is not changed here;
    // whoever handles the request does that.
    Fire(RequestReliveHeroEventArgs{.ResumeHpValue = RoundToInt(ResumeHpValue * Hero().HpValue())}, this);
    const Pose atFeet{Hero().FootPoint(), Hero().Object().Rotation()};
    // The glow is only decoration, so the revival goes ahead when no item could be created.
    if (auto* glow = MyGameEntry::MyItemObjectPool->CreateReliveEffectItem(atFeet)) glow->SetData(kReliveEffectSeconds);
  }

  void Dissolve(float step) {
    // Runs in every step after the collapse, so the flag lets the effect start only once.
    if (!std::exchange(m_showSplitEffect, true)) Hero().StartOrStopDeadSplitEffect(true, kSplitSeconds);
    DelayOpenUIFormTime.Tick();
    // The time has to be tested first. The exchange marks the dialog as opened, and if it ran
    // before the delay was over, the dialog would never open.
    if (!DelayOpenUIFormTime.HasReached(TotalDelayOpenUIFormTime) || std::exchange(m_opened, true)) return;
    UIExtension::OpenUIForm(UIFormId::HeroDeadUIForm, DialogData());
  }

  HeroDeadUIFormData DialogData() {
    const MapType map = MyGameEntry::MyDataTable->CurrentMapType();
    // In these two maps confirming the dialog revives him on the spot. Elsewhere it reports the
    // death as finished, and the dialog is also given the way back to the village.
    if (map == MapType::Train || map == MapType::Village) {
      return {.DeadContent = "HeroTrainDeadContent",
              .CallBack = {this, &FsmHeroDeadBase::OnHeroTrainDeadConfirmCallBack}};
    }
    return {.DeadContent = "HeroBattleDeadContent",
            .CallBack = {this, &FsmHeroDeadBase::OnHeroBattleDeadConfirmCallBack},
            .BackVillage = true};
  }

  // This event comes back to the state's own handler, so the next step takes the revival, with a
  // share of 1 for full hit points.
  void OnHeroTrainDeadConfirmCallBack() { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}, this); }
  void OnHeroBattleDeadConfirmCallBack() { Fire(HeroDeadFinishedEventArgs{.Hero = &Hero()}, this); }

  const std::string m_collapseAnimation;
  const ObjectMotionStatusType m_getsUpBy;
  Subscriptions m_subscriptions;
  // In game seconds. The slow-motion curve is read from 0 to 1 over the first.
  static constexpr float TotalGameSpeedTime = 2;
  // Counted from the first step of Dissolve, so the length of the collapse animation does not
  // shorten it.
  static constexpr float TotalDelayOpenUIFormTime = 1;

  bool RedayRelive = false;
  // The share of his hit points that the latest offer would bring him back with.
  float ResumeHpValue = 0;
  StepTimer GameSpeedTime;
  StepTimer DelayOpenUIFormTime;
  bool m_showSplitEffect = false;
  bool m_opened = false;
};

constexpr DeathSide FsmHeroOnHitBackDead{Slide::Backward, ObjectMotionStatusType::GetUpBack};
constexpr DeathSide FsmHeroOnHitFrontDead{Slide::Forward, ObjectMotionStatusType::GetUpFront};

}  // namespace

void AddDeathStates(HeroStateTable& states) {
  states.Add<FsmHeroDeadBase>(ObjectMotionStatusType::OnHitBackDeath, "OnHitBackDead", FsmHeroOnHitBackDead);
  states.Add<FsmHeroDeadBase>(ObjectMotionStatusType::OnHitFrontDeath, "OnHitFrontDead", FsmHeroOnHitFrontDead);
}

}  // namespace qv
