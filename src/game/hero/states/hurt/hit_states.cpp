// The six knock-backs and the stun. The push away from the attacker is not theirs: a repel moves the hero in any state.
#include "game/hero/states/hero_states.h"
#include "game/hero/states/hurt/reeling_state.h"
#include "game/items/effects/status_items.h"

namespace qv {
namespace {

constexpr int kFlinchLevel = 1;
constexpr int kFlyLevel = 2;
constexpr int kTumbleLevel = 3;
constexpr float kStarsHeight = 1.5f;

struct KnockBack {
  int Level;  // only a hit of a higher level breaks in
  Slide Slides = Slide::None;
  // When set, a small gap to the floor is closed in every step that is not frozen, so uneven
  // ground does not end the reaction in a fall.
  bool HugsGround = true;
};

// One class plays all six knock-backs, and KnockBack holds what differs. The level is put on the
// hero on entry and cleared on leaving, so it describes only the reaction that is running.
class FsmHeroOnHitBase : public ReelingState {
 public:
  FsmHeroOnHitBase(const HeroStateSetup& setup, KnockBack kind) : ReelingState(setup, kind.Slides), m_kind(kind) {}

 private:
  void OnEnter() override {
    Hero().Status = BattleObjectStatusType::OnHit;
    Hero().CachedOnHitBattleAttackLevel = m_kind.Level;
    // OnLeave takes this back under the same test on a constant, so the two stay paired however
    // the state ends.
    if (IsTumble()) Hero().SetUntouchable(true);
    if (m_kind.Level == kFlinchLevel) Halt();
    PlayAnimation(false);
    // Only a flinch can freeze; a Freeze flag that comes with a fly or a tumble is ignored.
    m_isFrozen = m_kind.Level == kFlinchLevel && EntryData<FsmHeroOnHitData>().Freeze;
  }

  void OnFixedUpdate(float step) override {
    if (m_isFrozen && Hero().IsFreeze()) return StayFrozen();
    // The exchange makes this run once, in the first step after the freeze has ended, to refresh
    // the body's look.
    if (std::exchange(m_isFrozen, false)) Hero().UpdateBuffBodyMatEffect();

    if (m_kind.HugsGround) AppressGround();
    if (!IsAnimationEnd()) return HaltOrFall();
    // Has to come before Halt: DropStart builds its fall on MoveVelocity, and halting first would
    // take away the vertical speed gained so far.
    if (TryFall()) return;
    Halt();
    SwitchTo(IsTumble() ? GetUpFront : Idle);
  }

  void OnLeave(const FsmData& next) override {
    Hero().Status = BattleObjectStatusType::Null;
    Hero().CachedOnHitBattleAttackLevel = 0;
    if (IsTumble()) Hero().SetUntouchable(false);
  }

  // The ice holds the pose that it caught, and the flinch shows when it breaks.
  void StayFrozen() {
    // Set afresh in each frozen step, so the pause follows the hero's own freeze time.
    Animation().PauseTime = Hero().FreezeTime;
    HaltOrFall();
  }

  bool IsTumble() const { return m_kind.Level == kTumbleLevel; }

  const KnockBack m_kind;
  bool m_isFrozen = false;
};

// A "Back" reaction answers a blow from the front, a "Front" one a blow from behind.
constexpr KnockBack FsmHeroOnHitBack{kFlinchLevel};
constexpr KnockBack FsmHeroOnHitFront{kFlinchLevel};
constexpr KnockBack FsmHeroOnHitBackFly{kFlyLevel, Slide::Forward};
constexpr KnockBack FsmHeroOnHitFrontFly{kFlyLevel, Slide::Forward};
constexpr KnockBack FsmHeroOnHitBackRoll{kTumbleLevel, Slide::Backward};
constexpr KnockBack FsmHeroOnHitFrontRoll{.Level = kTumbleLevel, .Slides = Slide::Forward, .HugsGround = false};

// A stun that ends by time and not by its animation. The stars belong to the state, which keeps
// the reference in order to take them away again.
class FsmHeroVertigo : public ReelingState {
 public:
  explicit FsmHeroVertigo(const HeroStateSetup& setup) : ReelingState(setup, Slide::None) {}

 private:
  void OnEnter() override {
    Hero().Status = BattleObjectStatusType::Vertigo;
    PlayAnimation(false);
    MoveAlongGround(0);
    m_starItem = Hero().AttachItem(MyGameEntry::MyItemObjectPool->CreateVertigoStarItem(), kUp * kStarsHeight);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    // The entry animation plays once and hands over to a loop, which can fill a stun of any
    // length.
    if (key == "End") PlayAnimation("VertigoIdle", true);
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    // The time is 3 when the state is entered without a record. HaltOrFall is skipped after the
    // switch, so it cannot disturb the motion that Idle has set.
    if (!SwitchIf(HasPassed(EntryData<FsmHeroVertigoData>().VertigoTime), Idle)) HaltOrFall();
  }

  void OnLeave(const FsmData& next) override {
    Hero().Status = BattleObjectStatusType::Null;
    // Done on leaving rather than when the time is up, so the stars also vanish when something
    // else cuts the stun short.
    UnspawnIfHeld(m_starItem);
  }

  Ref<ItemBase> m_starItem;
};

}  // namespace

void AddHitStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroOnHitBase>(OnHitBack, "OnHitBack", FsmHeroOnHitBack);
  states.Add<FsmHeroOnHitBase>(OnHitFront, "OnHitFront", FsmHeroOnHitFront);
  states.Add<FsmHeroOnHitBase>(OnHitBackFly, "OnHitBackFly", FsmHeroOnHitBackFly);
  states.Add<FsmHeroOnHitBase>(OnHitFrontFly, "OnHitFrontFly", FsmHeroOnHitFrontFly);
  // Both tumbles play the same animation and differ only in the slide and in hugging the ground.
  states.Add<FsmHeroOnHitBase>(OnHitBackRoll, "OnHitRoll", FsmHeroOnHitBackRoll);
  states.Add<FsmHeroOnHitBase>(OnHitFrontRoll, "OnHitRoll", FsmHeroOnHitFrontRoll);
  states.Add<FsmHeroVertigo>(Vertigo, "VertigoEnter");
}

}  // namespace qv
