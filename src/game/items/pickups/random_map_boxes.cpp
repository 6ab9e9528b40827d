/*
 * Runs the level boxes from their one decision to their opening. SetData draws whether the box
 * stays and lets the subclass fill it; a box that loses the draw or has nothing to hold is
 * switched off. A use passes through AnswerUse, where a subclass may refuse it, and becomes a
 * pick-up request; EnableProp then opens the box and drops the contents. Currency and single soul
 * balls are settled at filling, while food and the reward box's prizes are drawn only at opening.
 */
#include "game/items/pickups/random_map_boxes.h"

#include "engine/core/random.h"
#include "game/combat/battle_component.h"
#include "game/combat/reward_draws.h"
#include "game/events/level_events.h"
#include "game/events/prop_events.h"
#include "game/events/scene_events.h"
#include "game/services/utilities/random_tool.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kFrameSeconds = 0.05f;
// About 8 degrees of lean: a box tilted by 5 degrees (cosine 0.996) still counts as upright, one
// tilted by 10 (0.985) does not.
constexpr float kUprightCosine = 0.99f;
constexpr float kDropHeight = 1;

}  // namespace

void RandomMapCurrencyBoxData::Describe(Fields& fields) {
  fields("Currency", Currency);
  fields("ProbabilityWeight", ProbabilityWeight);
  fields("MinRandomCount", MinRandomCount);
  fields("MaxRandomCount", MaxRandomCount);
}

CurrencyPrize CurrencyPrize::Draw(const std::vector<RandomMapCurrencyBoxData>& outcomes) {
  std::vector<float> weights;
  for (const auto& outcome : outcomes) weights.push_back(outcome.ProbabilityWeight);
  const std::optional<int> index = RandomTool::GetRandomIndexByWeight(weights);
  const auto* difficulty = MyGameEntry::MyDataTable->GetCurrentDifficultyLevelDataRow();
  // Without a drawn outcome or a difficulty row the prize is the default one, with a count of 0.
  if (!index || !difficulty) return {};
  const RandomMapCurrencyBoxData& drawn = outcomes[*index];
  return {drawn.Currency, DrawAmount(drawn.MinRandomCount, drawn.MaxRandomCount, difficulty->SceneCurrencyBoxRatio)};
}

void RandomMapBox::Describe(Fields& fields) {
  HeroPropBase::Describe(fields);
  fields("Picture", m_sprBox);
  fields("Frames", m_frames);
  fields("OpenLook", m_goOpen);
  fields("ClosedLook", m_goClose);
  fields("Sound", m_sound);
  fields("EnableProbability", m_enableProbability);
}

void RandomMapBox::OnCreated() {
  m_subscriptions.Add<RequestStartSceneObjectBehaviourEventArgs>(this, [this] {
    // An inactive box stays undecided, so a later SetData can still fill it.
    if (IsActive()) SetData();
  });
}

void RandomMapBox::SetData() {
  if (std::exchange(m_isDecided, true)) return;
  // The chance comes first because Fill can have effects outside the box: a soul ball box
  // announces its ball there, which must not happen for a box that is removed.
  if (!DrawChance(m_enableProbability) || !Fill()) return Object().SetActive(false);
  // This has to follow Fill, which may replace m_frames with the diamond set.
  if (!m_frames.empty()) m_sprBox->Sprite = m_frames.front();
}

// Up is measured against the downward direction, so a perfectly upright box gives -1, and the test
// is for values near that.
bool RandomMapBox::IsUpright() const { return Dot(Object().Up(), WorldGravity::Down()) <= -kUprightCosine; }

Pose RandomMapBox::DropPose() const { return {Position() + Object().Up() * kDropHeight, Object().Rotation()}; }

void RandomMapBox::ShowOrHideInterActiveTip(bool show) {
  HeroPropBase::ShowOrHideInterActiveTip(show && !Open() && IsUpright());
}

void RandomMapBox::EnableInterActive(ObjectBaseEntity& user) {
  if (!Open() && IsUpright()) AnswerUse(user);
}

void RandomMapBox::EnableProp() {
  // Clearing IsUsable at once makes Open() true, so a second call cannot drop the contents again.
  if (!std::exchange(IsUsable, false)) return;
  m_goClose->SetActive(false);
  m_goOpen->SetActive(true);
  StartOrStopOpenBox(true);
  ShowOrHideInterActiveTip(false);
  DropContents();
  m_sound.Play(Position());
  OfferNextInterActive();
}

// A new opening replaces one that still runs.
void RandomMapBox::StartOrStopOpenBox(bool value) { m_corOpenBox.StartOrStop(*this, value, ExcuteOpenBox()); }

Routine RandomMapBox::ExcuteOpenBox() {
  for (const SpritePtr& frame : m_frames) {
    // The wait comes before each frame, so six frames put the last one up after 0.3 seconds.
    co_await Seconds(kFrameSeconds);
    m_sprBox->Sprite = frame;
  }
}

void RandomMapCurrencyBoxItem::Describe(Fields& fields) {
  RandomMapBox::Describe(fields);
  fields("RandomDatas", m_randomDatas);
  fields("DiamondFrames", m_spDiamonds);
}

bool RandomMapCurrencyBoxItem::Fill() {
  m_prize = CurrencyPrize::Draw(m_randomDatas);
  if (m_prize.Currency == CurrencyType::Diamond) m_frames = m_spDiamonds;
  return true;
}

void RandomMapCurrencyBoxItem::AnswerUse(ObjectBaseEntity& user) {
  // Fill keeps a box even when its draw came out empty; such a box stays in the level but does not
  // answer a use.
  if (m_prize.Count > 0) HeroPropBase::EnableInterActive(user);
}

void RandomMapCurrencyBoxItem::DropContents() {
  BattleComponent::DropCurrency(m_prize.Currency, m_prize.Count, DropPose().Position);
}

void RandomMapFoodBoxItem::DropContents() {
  const auto food = MyGameEntry::MyDataTable->TryGetRandomFood(/*allRandom=*/false);
  if (food) BattleComponent::DropOutFood(*food, DropPose().Position);
}

bool RandomMapSoulBallBoxItem::Fill() {
  m_soulBall = MyGameEntry::MyBattle->GetRandomSoulBall();
  if (m_soulBall == BattleSoulBallType::Null) return false;
  // Announces the ball while it is still inside; DropContents takes this back.
  Fire(AddBattlePropSoulBallCachedEventArgs{.SoulBall = m_soulBall}, this);
  return true;
}

void RandomMapSoulBallBoxItem::DropContents() {
  if (m_soulBall == BattleSoulBallType::Null) return;
  // Withdrawn before the drop, because SoulBallItem::SetData announces a ball itself and the kind
  // would otherwise be counted twice.
  Fire(RemoveBattlePropSoulBallCachedEventArgs{.SoulBall = m_soulBall}, this);
  BattleComponent::DropOutSoulBall(m_soulBall, DropPose().Position, DropPose().Rotation);
}

void RandomMapRandomRewardBoxItem::Describe(Fields& fields) {
  RandomMapBox::Describe(fields);
  fields("LockedLook", m_goDisable);
  fields("EnableNeedRedSoulPercent", m_enableNeedRedSoulPercent);
  fields("MinSoulBallCount", m_minSoulBallCount);
  fields("MaxSoulBallCount", m_maxSoulBallCount);
  fields("CurrencyProbability", m_currencyProbability);
  fields("RandomDatas", m_randomDatas);
}

void RandomMapRandomRewardBoxItem::OnCreated() {
  RandomMapBox::OnCreated();
  m_subscriptions.Add<PortalProgressChangedEventArgs>(this, [this] { OnPortalProgressChangedEvent(); });
}

bool RandomMapRandomRewardBoxItem::Fill() {
  // Sets the locked look for the present progress; later changes arrive through the portal event.
  OnPortalProgressChangedEvent();
  return true;
}

bool RandomMapRandomRewardBoxItem::EnableReward() const {
  return m_enableNeedRedSoulPercent <= MyGameEntry::MyGameSceneSetting->GetRedSoulPercent();
}

void RandomMapRandomRewardBoxItem::AnswerUse(ObjectBaseEntity& user) {
  if (!EnableReward()) return ShowTip(Localize("Box energy charge is not complete"));
  HeroPropBase::EnableInterActive(user);
}

void RandomMapRandomRewardBoxItem::DropContents() {
  const Pose drop = DropPose();
  bool hasSoulBall = false;
  // With the defaults 1 and 5 this makes one to four draws. A draw that yields Null is used up
  // without a ball, so fewer balls may drop.
  for (int draws = Random::Range(m_minSoulBallCount, m_maxSoulBallCount); draws > 0; --draws) {
    const BattleSoulBallType kind = MyGameEntry::MyBattle->GetRandomSoulBall();
    if (kind == BattleSoulBallType::Null) continue;
    BattleComponent::DropOutSoulBall(kind, drop.Position, drop.Rotation);
    hasSoulBall = true;
  }
  // Currency is left to chance only if a ball has dropped; with no ball the currency draw always
  // takes place.
  if (hasSoulBall && !DrawChance(m_currencyProbability)) return;
  const CurrencyPrize prize = CurrencyPrize::Draw(m_randomDatas);
  BattleComponent::DropCurrency(prize.Currency, prize.Count, drop.Position);
}

}  // namespace qv
