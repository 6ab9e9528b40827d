/*
 * Keeps one current choice among the touched things and moves the use tip along with it. Touching,
 * leaving and pushing upwards change the choice, while m_offering decides separately whether a tip
 * may show. Tips are shown only through ShowTipIfUsable, which needs both the Offered state and a
 * usable choice. So the choice can change while tips are held back, and Offer(true) then shows the
 * latest one.
 */
#include "game/hero/entity/inter_active_tracker.h"

#include <algorithm>
#include <ranges>

#include "engine/core/clock.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {
namespace {

constexpr float kSwitchSeconds = 0.3f;

bool IsUsable(const IInterActive* thing) { return thing && thing->IsUsable; }

}  // namespace

bool InterActiveTracker::Has(const IInterActive& thing) const {
  return std::count(InterActiveSet.begin(), InterActiveSet.end(), &thing) > 0;
}

void InterActiveTracker::Touch(IInterActive& thing) {
  if (!Has(thing)) InterActiveSet.push_back(&thing);
  if (thing.IsUsable) MakeCurrent(&thing);
}

void InterActiveTracker::Leave(IInterActive& thing) {
  std::erase_if(InterActiveSet, [&](const Ref<IInterActive>& touched) { return !touched || touched == &thing; });
  // The erase above must come first, or LatestUsable could choose the very thing that is being
  // left.
  if (CurrentInterActive == &thing) CurrentInterActive = LatestUsable();
  thing.ShowOrHideInterActiveTip(false);
  ShowTipIfUsable();
}

void InterActiveTracker::ShowCurrentTip() {
  // When nothing is usable the old choice stays, and its tip can return once it is usable again.
  if (!IsUsable(CurrentInterActive) && LatestUsable()) CurrentInterActive = LatestUsable();
  ShowTipIfUsable();
}

void InterActiveTracker::OnVerticalValueChangedEvent(float oldValue, float newValue) {
  const bool pushedUp = oldValue == 0 && newValue == 1;
  if (!pushedUp || InterActiveSet.size() < 2 || !Clock::HasPassedSince(m_switchInterActiveStep, kSwitchSeconds)) return;
  m_switchInterActiveStep = Clock::StepCount();
  if (CurrentInterActive) MakeCurrent(NextAfterCurrent());
}

void InterActiveTracker::Offer(bool offered) {
  if (offered) {
    if (std::exchange(m_offering, Offering::Offered) != Offering::Offered) ShowTipIfUsable();
    return;
  }
  // After Withdraw a false offer changes nothing, so the state stays Withdrawn until Offer(true)
  // or Clear.
  if (m_offering != Offering::Offered) return;
  m_offering = Offering::PromptHidden;
  // Only the prompt goes: the speaker still knows that he is being heard, and a pickup keeps its popup.
  if (CurrentInterActive && CurrentInterActive->InterActiveTip) CurrentInterActive->InterActiveTip->Hide();
}

void InterActiveTracker::Withdraw() {
  if (std::exchange(m_offering, Offering::Withdrawn) == Offering::Withdrawn) return;
  if (CurrentInterActive) CurrentInterActive->ShowOrHideInterActiveTip(false);
}

void InterActiveTracker::Clear() {
  InterActiveSet.clear();
  CurrentInterActive = nullptr;
  m_switchInterActiveStep = 0;
  m_offering = Offering::Offered;
}

IInterActive* InterActiveTracker::LatestUsable() const {
  for (IInterActive* thing : std::views::reverse(InterActiveSet)) {
    if (IsUsable(thing)) return thing;
  }
  return nullptr;
}

// When none of the others is usable, the search ends on the last one it tried.
IInterActive* InterActiveTracker::NextAfterCurrent() const {
  const auto current = std::find(InterActiveSet.begin(), InterActiveSet.end(), CurrentInterActive);
  const std::size_t count = InterActiveSet.size();
  const std::size_t first = current == InterActiveSet.end() ? 0 : current - InterActiveSet.begin() + 1;
  IInterActive* next = nullptr;
  // With three things and the current one at index 1, first is 2 and the tries go to 2 and then 0.
  // Stopping at count - 1 tries leaves out the current one.
  for (std::size_t tried = 0; tried + 1 < count && !IsUsable(next); ++tried) {
    next = InterActiveSet[(first + tried) % count];
  }
  return next;
}

void InterActiveTracker::MakeCurrent(IInterActive* thing) {
  if (CurrentInterActive) CurrentInterActive->ShowOrHideInterActiveTip(false);
  CurrentInterActive = thing;
  ShowTipIfUsable();
}

void InterActiveTracker::ShowTipIfUsable() {
  if (m_offering == Offering::Offered && IsUsable(CurrentInterActive))
    CurrentInterActive->ShowOrHideInterActiveTip(true);
}

}  // namespace qv
