// The soul balls that the hero holds, and the bonuses they add up to.
#include "game/events/progress_events.h"
#include "game/savedata/save_data_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

namespace {

constexpr float kBonusPrecision = 10000;

// Keeps four decimal places: 0.12346 becomes 1234.6, then 1235, then 0.1235.
float RoundedBonus(float bonus) { return static_cast<float>(RoundToInt(bonus * kBonusPrecision)) / kBonusPrecision; }

}  // namespace

void GameDataComponent::AnswerSoulBallRequests() {
  Subscribe(this, &GameDataComponent::OnRequestEnableBattlePropPropertyEvent);
  Subscribe(this, &GameDataComponent::OnRequestClearHeroSoulBallEvent);
  Subscribe(this, &GameDataComponent::OnHeroSoulBallCountChangedEvent);
  Subscribe(this, &GameDataComponent::OnRequestUprateHeroBattlePropPrpertyDataEvent);
}

// A pickup whose kind has no table row is ignored.
void GameDataComponent::OnRequestEnableBattlePropPropertyEvent(const RequestEnableSoulBallPropertyEventArgs& pickup) {
  if (const DRSoulBallProperty* row = Tables().GetBattlePropProperty(pickup.SoulBall)) AddSoulBallData(*row);
}

void GameDataComponent::OnRequestClearHeroSoulBallEvent(const RequestClearHeroSoulBallEventArgs&) {
  // Only the counts by scene are emptied. The records stay, and with them TotalGetCount and
  // MaxHasCount.
  for (auto& [kind, record] : MyData.SoulBallSet) record.SoulBallCount.clear();
  Fire(HeroSoulBallCountChangedEventArgs{}, this);
  // The most he may have falls with them.
  SetHP(HP());
}

// Passes the change on as a request, so pickups, clearing and requests from elsewhere all end in
// UpdateBattlePropPropertyAdvance.
void GameDataComponent::OnHeroSoulBallCountChangedEvent(const HeroSoulBallCountChangedEventArgs&) {
  Fire(RequestUprateHeroBattlePropPrpertyDataEventArgs{}, this);
}

void GameDataComponent::OnRequestUprateHeroBattlePropPrpertyDataEvent(
    const RequestUprateHeroBattlePropPrpertyDataEventArgs&) {
  UpdateBattlePropPropertyAdvance();
}

// Adds up what was collected in each scene; a kind without a record counts as 0.
int GameDataComponent::GetCurrentSoulBallCount(BattleSoulBallType kind) const {
  const BattleSoulBallData* record = MyData.SoulBallSet.Find(kind);
  return record ? SumOf(record->SoulBallCount) : 0;
}

int GameDataComponent::MaxHasSoulBallCount(BattleSoulBallType kind) const {
  return ValueOrBlank(MyData.SoulBallSet, kind).MaxHasCount;
}

int GameDataComponent::TotalGetSoulBallCount(BattleSoulBallType kind) const {
  return ValueOrBlank(MyData.SoulBallSet, kind).TotalGetCount;
}

// Balls are counted by the scene they were found in. With 2 from one scene and 3 from the current
// one, a pickup makes the latter 4 and the sum 6, and MaxHasCount rises to 6 if it was lower.
void GameDataComponent::AddSoulBallData(const DRSoulBallProperty& dataRow) {
  BattleSoulBallData& record = MyData.SoulBallSet[dataRow.Prop];
  Increase(record.SoulBallCount[Tables().CurrentSceneID()]);
  Increase(record.TotalGetCount);
  // Has to follow the increase above, or the highest count would lag one ball behind.
  record.MaxHasCount = std::max(record.MaxHasCount, SumOf(record.SoulBallCount));
  Fire(AddSoulBallPropertySuccessEventArgs{.SoulBall = dataRow.Prop}, this);
  Fire(HeroSoulBallCountChangedEventArgs{}, this);
}

// Rebuilds the bonuses from the counts each time instead of adjusting them, so calling it again
// does not add them twice.
void GameDataComponent::UpdateBattlePropPropertyAdvance() {
  // Clearing comes before the check for training, so no bonus from an earlier map lasts into it.
  BattlePropertyAdvanceDatas.clear();
  // Training shows the hero as he is without them.
  if (Tables().CurrentMapType() == MapType::Train) return;

  float cap = 0;  // one for all bonuses: that of the last kind
  for (const auto& [kind, record] : MyData.SoulBallSet) {
    const DRSoulBallProperty* row = Tables().GetBattlePropProperty(kind);
    // A kind without a row adds no bonus and leaves the cap as it was.
    if (!row) continue;
    cap = row->MaxAdvancePercent;
    const auto held = static_cast<float>(SumOf(record.SoulBallCount));
    for (const auto property : EnumValues<BattleAttackPropertyType>()) {
      // Kinds add to the same property: 3 balls at 0.02 and 2 at 0.01 give 0.08 before rounding
      // and the cap.
      BattlePropertyAdvanceDatas[property] += held * row->AdvancePercent(property);
    }
  }
  // Rounding comes first, so that it cannot lift a bonus above the cap.
  for (auto& [property, bonus] : BattlePropertyAdvanceDatas) bonus = Clamp(RoundedBonus(bonus), 0, cap);

  // Both events wait until the bonuses are final, as listeners may read them.
  Fire(RequestCheckHeroPropertyEventArgs{}, this);
  Fire(BattlePropertyChangedEventArgs{}, this);
}

float GameDataComponent::BattleAttackPropertyAdvancePercent(BattleAttackPropertyType property) const {
  return ValueOrBlank(BattlePropertyAdvanceDatas, property);
}

}  // namespace qv
