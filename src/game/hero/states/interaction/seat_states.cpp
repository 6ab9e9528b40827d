// Resting on a seat until the player uses it again. A bench heals, and a throne refills the blood vial.
#include "engine/core/step_timer.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/interaction/standing_action.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/interaction/chair.h"

namespace qv {
namespace {

class FsmHeroSitDown : public StandingAction {
 public:
  using StandingAction::StandingAction;

 private:
  void OnAnimationOver() override { SwitchTo(SitLoop, FsmHeroSitLoopData{EntryData<FsmHeroSitDownData>().Chair}); }
};

class FsmHeroSitLoop : public StandingAction {
 public:
  using StandingAction::StandingAction;

 private:
  void OnEnter() override {
    CachedTime.Reset();
    PlayAnimation(true);
    Halt();
    m_subscriptions.Add<RequestSitDownOrSitUpEventArgs>(this, [this] { SwitchTo(SitUp); });
  }

  // The time runs on while there is nothing to refill, so the first refill after a loss comes at once.
  void Carry(float step) override {
    const Ref<IChair> seat = EntryData<FsmHeroSitLoopData>().Chair;
    if (!seat) return;
    CachedTime.Tick();
    const DRGameConfig& config = *MyGameEntry::MyDataTable->GameConfig;
    if (seat->Chair() == ChairType::Bench && IsHurt() && TakeTurn(config.ChairResumeHPCDTime)) {
      Hero().AddHPPercentBuff(config.ChairResumeHpPercent);
    }
    if (seat->Chair() == ChairType::Throne && HasRoomInVial() && TakeTurn(config.ChairResumeBloodVialCDTime)) {
      Fire(RequestResumeBloodVialEventArgs{.Value = config.ChairResumeBloodVialValue}, this);
    }
  }

  void OnLeave(const FsmData& next) override { m_subscriptions.Clear(); }

  bool IsHurt() const { return Hero().CurrentHp() < Hero().HpValue(); }
  static bool HasRoomInVial() {
    return MyGameEntry::MyGameData->CurrentBloodVialSurplus() < MyGameEntry::MyGameData->TotalBloodVialCapacity();
  }
  bool TakeTurn(float resumeCDTime) {
    if (!CachedTime.HasReached(resumeCDTime)) return false;
    CachedTime.Reset();
    return true;
  }

  Subscriptions m_subscriptions;
  StepTimer CachedTime;  // since the last refill
};

using FsmHeroSitUp = StandingAction;

}  // namespace

void AddSeatStates(HeroStateTable& states) {
  states.Add<FsmHeroSitDown>(ObjectMotionStatusType::SitDown, "SitDown");
  states.Add<FsmHeroSitLoop>(ObjectMotionStatusType::SitLoop, "SitLoop");
  states.Add<FsmHeroSitUp>(ObjectMotionStatusType::SitUp, "SitUp");
}

}  // namespace qv
