// Buying, choosing and placing streamers.
#include "engine/core/step_timer.h"
#include "game/events/shop_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

void GameDataComponent::AnswerStreamerRequests() {
  Subscribe(this, &GameDataComponent::OnRequestBuyStreamerEvent);
  Subscribe(this, &GameDataComponent::OnRequestSelectStreamerEvent);
  Subscribe(this, &GameDataComponent::OnRequestUseStreamerEvent);
}

void GameDataComponent::OnRequestBuyStreamerEvent(const RequestBuyStreamerEventArgs& request) {
  BuyStreamer(request.StreamerID, request.CallBack);
}

// The choice is stored whether or not any are in stock; the count is checked on use.
void GameDataComponent::OnRequestSelectStreamerEvent(const RequestSelectStreamerEventArgs& request) {
  MyData.CurrentStreamerID = request.StreamerID;
  Fire(CurrentStreamerIDChangedEventArgs{}, this);
  RequestSave();
}

void GameDataComponent::OnRequestUseStreamerEvent(const RequestUseStreamerEventArgs&) {
  // The order matters: UseStreamer takes one from the stock, so it runs only after EnableStreamer
  // has agreed.
  if (!EnableStreamer(CurrentStreamerID()) || !UseStreamer(CurrentStreamerID())) return;
  Fire(UseStreamerSuccessEventArgs{}, this);
  RequestSave();
}

int GameDataComponent::GetStreamerCount(int id) const { return ValueOrBlank(MyData.StreamerSet, id).Count; }

float GameDataComponent::StreamerCDTime(int id) const { return ValueOrBlank(MyData.StreamerSet, id).CurrentCDTime; }

// The share of the cool-down still to go: 4 seconds left of 10 gives 0.4. The test for a positive
// CDTime prevents a division by zero.
float GameDataComponent::StreamerCDTimePercent(int id) const {
  const DRStreamerBuff* row = Tables().GetStreamerDR(id);
  return row && row->CDTime > 0 ? StreamerCDTime(id) / row->CDTime : 0;
}

void GameDataComponent::BuyStreamer(int id, const PurchaseResult& result) {
  const DRStreamerBuff* row = Tables().GetStreamerDR(id);
  // The row is tested first, so an unknown id never reaches ConsumeCurrency.
  if (!row || !ConsumeCurrency(row->Currency, row->Price)) return result(false);
  // The stock grows before the buyer is told and the save is requested, so both find the new
  // count.
  AddStreamer(id);
  result(true);
  RequestSave();
}

void GameDataComponent::AddStreamer(int drID) {
  StreamerData& stock = MyData.StreamerSet[drID];
  // The first purchase creates the record, so its ID is written here.
  stock.ID = drID;
  Increase(stock.Count);
  Fire(StreamerCountChangedEventArgs{}, this);
}

bool GameDataComponent::UseStreamer(int drID) {
  const DRStreamerBuff* row = Tables().GetStreamerDR(drID);
  // Counting first keeps the lookup below from creating a record for a streamer that was never
  // held.
  if (!row || GetStreamerCount(drID) < 1) return false;
  StreamerData& stock = MyData.StreamerSet[drID];
  --stock.Count;
  // The cool-down starts only if some are left: going from 2 to 1 sets it, going from 1 to 0 does
  // not.
  if (stock.Count > 0) stock.CurrentCDTime = row->CDTime;
  Fire(StreamerCountChangedEventArgs{}, this);
  return true;
}

// A listener may buy a new kind, which moves the records: each is looked up at its turn.
void GameDataComponent::CoolDownStreamers() {
  for (const DRStreamerBuff* row : DRStreamers) {
    const int id = row->Id();
    // Skipping those already at 0 means the status event goes out only on the step that ends a
    // cool-down.
    if (StreamerCDTime(id) <= 0) continue;
    // Counts down in whole steps: 3 become 2, and 1 becomes 0. A remainder shorter than a step
    // would give -1, so it is held at 0.
    const float left = SecondsOfSteps(std::max<std::int64_t>(WholeStepsIn(StreamerCDTime(id)) - 1, 0));
    // Stored before the callback, because StreamerCDTimePercent reads the time back from the
    // record.
    MyData.StreamerSet[id].CurrentCDTime = left;
    DStreamerCDTimeCallBack(id, left, StreamerCDTimePercent(id));
    if (left == 0) Fire(StreamerStatusChangedEventArgs{.StreamerID = id}, this);
  }
}

}  // namespace qv
