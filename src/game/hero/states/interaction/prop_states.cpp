// Drinking from the blood vial, bending down for a prop, and lifting a soul ball overhead.
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/interaction/standing_action.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/hero_prop.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

// Ties the effects of three clips to their frame events: the vial is asked for, the prop enabled
// and the ball moved when the clip says so, not on entry. Drinking only requests the dose, and its
// sound waits for the event that reports success. A picked-up soul ball is handed on to a second
// state that lifts it. Both prop states look the prop up again before each use, since it can
// vanish midway.
constexpr SoundCue kDrinkSound{.Path = "Sounds/Common/Drink.mp3", .StartTime = 0.1f, .SpatialBlend = 1};
constexpr float kDrinkEffectSeconds = 1;

// Where the hand is at each of the lift's frame events, with +x ahead.
constexpr std::pair<std::string_view, Vec2> kHoistPoints[] = {
    {"Hoist_1", {0.3f, -0.15f}}, {"Hoist_2", {0.5f, 0}},      {"Hoist_3", {0.5f, 0.55f}}, {"Hoist_4", {0.35f, 0.7f}},
    {"Hoist_5", {0.3f, 1}},      {"Hoist_6", {0.3f, 1.025f}}, {"Hoist_7", {0.3f, 1.3f}},  {"Hoist_8", {0.3f, 1.5f}},
};

class FsmHeroDrink : public StandingAction {
 public:
  using StandingAction::StandingAction;

 private:
  void OnEnter() override {
    m_subscriptions.Add<ConsumeBloodVialSuccessEventArgs>(this, [this] { kDrinkSound.Play(Hero().Position()); });
    const GameDataComponent& saved = *MyGameEntry::MyGameData;
    Hero().BattleProperty =
        saved.BloodVialDrinkIgnoreDamage() ? BattlePropertyType::DisAttack : BattlePropertyType::Idle;
    Hero().SetSpeed(saved.BloodVialDrinkSpeed());
    StandingAction::OnEnter();
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (key == "Consume") {
      // The dose is a share of the full health, not of what is missing, and its fraction is cut
      // off: 0.3 of 55 is 16.5, so 16 is requested.
      const float dose = MyGameEntry::MyGameData->BloodVialResumePercent() * Hero().HpValue();
      Fire(RequestConsumeBloodVialEventArgs{.ResumeValue = TruncateToInt(dose)}, this);
    } else if (key == "BloodVialBuffEffect") {
      auto* healing = Hero().AttachItem<BloodVialBuffEffectItem>(kDown * (Hero().Height() / 2));
      if (healing) healing->SetData(kDrinkEffectSeconds);
    }
  }

  void OnLeave(const FsmData& next) override {
    // Undoes what OnEnter set, however the drink ends, so a fall halfway keeps neither the
    // protection nor the drinking speed.
    Hero().BattleProperty = BattlePropertyType::Idle;
    Hero().SetSpeed(1);
    m_subscriptions.Clear();
  }

  Subscriptions m_subscriptions;
};

// The prop may go back to its pool, and out again as another, while the hero's clip still runs.
class PropAction : public StandingAction {
 public:
  using StandingAction::StandingAction;

 protected:
  // Without a prop the hero goes back to Idle, and this answers false.
  bool TryBegin(Ref<IHeroProp> prop) {
    // The prop is stored before it is tested, as Prop() reads the member. On false the switch to
    // Idle is already made, so a caller must return without doing more of its entry.
    m_prop = prop;
    if (SwitchIf(!Prop(), Idle)) return false;
    Hero().EnabledShell(false);
    StandingAction::OnEnter();
    return true;
  }

  void OnLeave(const FsmData& next) override { Hero().SetUntouchable(false); }

  // Null once the prop has gone back to its pool, even if the same object is in use again as
  // something else. Callers test it each time and do not keep the pointer between steps.
  IHeroProp* Prop() const { return m_prop.IsSameUse() ? m_prop.Get() : nullptr; }

 private:
  Ref<IHeroProp> m_prop;
};

class FsmHeroPickUp : public PropAction {
 public:
  using PropAction::PropAction;

 private:
  struct PullStart {
    float Percent;
    Vec2 Position;
  };

  void OnEnter() override {
    if (!TryBegin(EntryData<FsmHeroPickUpData>().Prop)) return;
    // Both are cleared on entry, or values left from an earlier pick-up would pull the ball before
    // this clip's "PickUp" event, and from the old place.
    m_startPickUp = false;
    m_pullStart.reset();
    if (Is(HeroPropType::Weapon) || Is(HeroPropType::Skill) || IsSoulBall()) Hero().SetUntouchable(true);
    Fire(StartExcutePickUpBattlePropEventArgs{.Prop = Prop()}, this);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (key == "PickUp") m_startPickUp = true;
    // A soul ball is passed over here, because it is enabled by the same event in the GetProp clip
    // that follows.
    if (key == "EnableProp" && Prop() && !IsSoulBall() && !Is(HeroPropType::Null)) Prop()->EnableProp();
  }

  // A soul ball is drawn in, to arrive as the clip ends.
  void Carry(float step) override {
    if (!m_startPickUp || !IsSoulBall()) return;
    SceneObject& ball = Prop()->Target();
    const float percent = Animation().GetCurrentAnimationProgressPercent();
    // The start is taken once, on the first step after the event. If that was at 0.4 of the clip,
    // then at 0.7 the ball has used 0.3 of the remaining 0.6 and is halfway to the hero.
    if (!m_pullStart) m_pullStart = PullStart{percent, ball.Position()};
    const float way = Progress(percent - m_pullStart->Percent, 1 - m_pullStart->Percent);
    ball.SetPosition(Lerp(m_pullStart->Position, Hero().Position(), way));
  }

  void OnAnimationOver() override {
    // A prop that vanished during the clip no longer counts as a soul ball, so the hero ends in
    // Idle.
    if (!SwitchIf(IsSoulBall(), GetProp, FsmHeroGetPropData{Prop()})) SwitchTo(Idle);
  }

  bool Is(HeroPropType kind) const { return Prop() && Prop()->HeroProp() == kind; }
  bool IsSoulBall() const { return Is(HeroPropType::BattleSoulBall); }

  bool m_startPickUp = false;
  std::optional<PullStart> m_pullStart;
};

class FsmHeroGetProp : public PropAction {
 public:
  using PropAction::PropAction;

 private:
  void OnEnter() override {
    if (!TryBegin(EntryData<FsmHeroGetPropData>().Prop)) return;
    // Set again here, because leaving PickUp has turned it off.
    Hero().SetUntouchable(true);
    Fire(RequestPlayGetPropSoundEventArgs{.Prop = Prop()}, this);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (!Prop()) return;
    if (key == "EnableProp") return Prop()->EnableProp();
    for (const auto& [hoist, point] : kHoistPoints) {
      if (key == hoist) Prop()->Target().SetPosition(Hero().ConverLocalPositionToWorldPosition(point));
    }
  }
};

}  // namespace

void AddPropStates(HeroStateTable& states) {
  states.Add<FsmHeroDrink>(ObjectMotionStatusType::Drink, "Drink");
  states.Add<FsmHeroPickUp>(ObjectMotionStatusType::PickUp, "PickUp");
  states.Add<FsmHeroGetProp>(ObjectMotionStatusType::GetProp, "GetProp");
}

}  // namespace qv
