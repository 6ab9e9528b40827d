// The usable things that the hero touches, and which of them the function button would use. That one shows its tip.
#pragma once

#include <vector>

#include "game/world/interaction/inter_active.h"

namespace qv {

class InterActiveTracker : public Tracked {
 public:
  Ref<IInterActive> CurrentInterActive;

  void Touch(IInterActive& thing);
  void Leave(IInterActive& thing);
  // For when the current one may have become unusable, or usable again.
  void ShowCurrentTip();
  // A prompt says what the function button would do, so none shows while the hero is not free to use (a blow, a roll,
  // a talk, a seat, a passage, a menu); the current one comes back when he is free again.
  void Offer(bool offered);
  // A dead hero is gone from what he touches: its whole use tip goes, a pickup's popup too, until he lives again.
  void Withdraw();
  // A push upwards moves on to the next one.
  void OnVerticalValueChangedEvent(float oldValue, float newValue);
  void Clear();
  bool IsEmpty() const { return InterActiveSet.empty(); }
  bool Has(const IInterActive& thing) const;

 private:
  IInterActive* LatestUsable() const;
  IInterActive* NextAfterCurrent() const;
  void MakeCurrent(IInterActive* thing);
  void ShowTipIfUsable();

  // In the order they were touched.
  std::vector<Ref<IInterActive>> InterActiveSet;
  std::int64_t m_switchInterActiveStep = 0;
  enum class Offering { Offered, PromptHidden, Withdrawn };
  Offering m_offering = Offering::Offered;
};

}  // namespace qv
