/*
 * Decides which kind of soul ball may be given next, so that what the hero holds plus what is
 * placed but not yet taken keeps to the limits in the scene tables. Events keep CachedSoulBallSet
 * up to date, HeldAndPlaced adds it to the hero's own count, and both draws compare that sum with
 * SumOfLimits for the current scene and difficulty. StartCachingSoulBalls has to run first, or the
 * events do not reach the count.
 */
#include "engine/core/random.h"
#include "game/combat/battle_component.h"
#include "game/events/prop_events.h"
#include "game/events/scene_events.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/random_tool.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using enum BattleSoulBallType;

// The limits of all scenes up to this one add up.
int SumOfLimits(int lastSceneID, BattleSoulBallType kind, int CheckSoulBallData::*limit) {
  const int level = MyGameEntry::MyGameData->CurrentDifficultyLevel();
  int sum = 0;
  for (const auto& [id, scene] : MyGameEntry::MyDataTable->Scenes) {
    // A scene without drops, or without data for the current difficulty, adds nothing. With limits
    // of 2, 1 and 3 in scenes 1, 2 and 3, a lastSceneID of 2 gives 3.
    const bool hasLimits = scene->DropOutSoulBall && level >= 0 && level < std::ssize(scene->CheckSoulDatas);
    if (id > lastSceneID || !hasLimits) continue;
    if (const CheckSoulBallData* limits = scene->CheckSoulDatas[level].Find(kind)) sum += limits->*limit;
  }
  return sum;
}

}  // namespace

void BattleComponent::StartCachingSoulBalls() {
  Subscribe<AddBattlePropSoulBallCachedEventArgs>(this, [this](const auto& it) { AddSoulBallCached(it.SoulBall); });
  Subscribe<RemoveBattlePropSoulBallCachedEventArgs>(this,
                                                     [this](const auto& it) { RemoveSoulBallCached(it.SoulBall); });
  // The balls have gone back to their pool by then, but unopened boxes still count.
  Subscribe<ReadyLoadSceneEventArgs>(this, &BattleComponent::ClearSoulBallCached);
}

void BattleComponent::RemoveSoulBallCached(BattleSoulBallType kind) {
  int* count = CachedSoulBallSet.Find(kind);
  // The decrement is part of the test, so it happens whether or not anything is logged. A kind
  // without an entry is left alone.
  if (count && --*count < 0) Log::Error("移除魂丹缓存：{0}：{1}", kind, *count);
}

int BattleComponent::GetSoulBallCached(BattleSoulBallType kind) const {
  const int* count = CachedSoulBallSet.Find(kind);
  return count ? *count : 0;
}

int BattleComponent::GetAllowMaxSoulBall(int sceneID, BattleSoulBallType kind) {
  return SumOfLimits(sceneID, kind, &CheckSoulBallData::MaxCount);
}

int BattleComponent::GetCurrentAllowMaxSoulBall(BattleSoulBallType kind) {
  return GetAllowMaxSoulBall(MyGameEntry::MyGameSceneSetting->CurrentSceneID, kind);
}

int BattleComponent::GetCurrentAllowMinSoulBall(BattleSoulBallType kind) {
  return SumOfLimits(MyGameEntry::MyGameSceneSetting->CurrentSceneID, kind, &CheckSoulBallData::MinCount);
}

int BattleComponent::HeldAndPlaced(BattleSoulBallType kind) const {
  return MyGameEntry::MyGameData->GetCurrentSoulBallCount(kind) + GetSoulBallCached(kind);
}

BattleSoulBallType BattleComponent::GetRandomSoulBall() const {
  std::vector<BattleSoulBallType> candidates;
  for (const BattleSoulBallType kind : {Null, Violent, Guard, FistFight}) {
    // With a limit of 3, a kind is still open at 1 held and 1 placed, and closed once another is
    // placed. Null has to pass the same check.
    if (HeldAndPlaced(kind) < GetCurrentAllowMaxSoulBall(kind)) candidates.push_back(kind);
  }
  return candidates.empty() ? Null : Random::Pick(candidates);
}

BattleSoulBallType BattleComponent::DrawSoulBall(const DREnemyBaseProperty& enemy, const DRScene& scene,
                                                 float probabilityRatio) const {
  std::vector<BattleSoulBallType> kinds;
  std::vector<float> weights;
  for (const auto& [kind, weight] : enemy.BattlePropProbabilitySet) {
    if (kind != Null && HeldAndPlaced(kind) >= GetCurrentAllowMaxSoulBall(kind)) continue;
    kinds.push_back(kind);
    // Only the weights of real balls are scaled. With Null 6, Violent 2, Guard 2 and a ratio of 2,
    // the balls together go from 4 of 10 to 8 of 14.
    weights.push_back(kind == Null ? weight : weight * probabilityRatio);
  }
  // Null can be drawn as well and then ends the call here, without the fallback below.
  if (const std::optional<int> index = RandomTool::GetRandomIndexByWeight(weights)) return kinds[*index];

  // With nothing to draw from, a hero who has cleared enough of the level gets what he is owed.
  if (MyGameEntry::MyGameSceneSetting->GetRedSoulPercent() < scene.CheckMinSoulBallThreshold) return Null;
  // The first kind short of its minimum wins, so Violent is made up before Guard, and Guard before
  // FistFight.
  for (const BattleSoulBallType kind : {Violent, Guard, FistFight}) {
    if (HeldAndPlaced(kind) < GetCurrentAllowMinSoulBall(kind)) return kind;
  }
  return Null;
}

}  // namespace qv
