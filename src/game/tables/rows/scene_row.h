// One loadable scene: its asset, its weather, and its rules for drops, the portal and finishing the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/tables/game_enums.h"
#include "game/tables/table_row.h"

namespace qv {

// Tried on every kill of an ordinary enemy. The amounts are scaled by the difficulty.
struct MapEnemyRandomDropCurrencyData {
  CurrencyType Currency{};
  float Probability = 0;
  int MinValue = 0;
  int MaxValue = 0;
};

// What one scene adds to the soul balls that the hero is owed, and to those he may hold.
struct CheckSoulBallData {
  BattleSoulBallType SoulBall{};
  int MinCount = 0;
  int MaxCount = 0;
};

struct DRScene : TableRow {
  std::string AssetName;
  int BackgroundMusicId = 0;
  std::string LanguageKey;
  MapType Map{};
  bool EnableBattleCounter = false;

  // Style n is the n-th effect of its kind; 0 is none.
  int ScreenFlareStyle = 0;
  int ScreenFogStyle = 0;
  int ScreenFallingStyle = 0;
  bool EnableHeroPointLight = false;
  float HeroPointLightIntensity = 0;
  bool EnableRainEffect = false;
  bool EnableSnowEffect = false;

  std::vector<MapEnemyRandomDropCurrencyData> RadomDropCurrencyDatas;
  float CheckMinSoulBallThreshold = 0;  // the share of enemies killed from which owed soul balls drop for certain
  bool DropOutSoulBall = false;
  // Both by difficulty level.
  std::vector<OrderedMap<BattleSoulBallType, CheckSoulBallData>> CheckSoulDatas;
  std::vector<float> EnablePortalNeedKillEnemyPercent;

  bool UpgradeMaxDifficultyLevel = false;  // its boss finishes the game
  int LinkNextSceneMapID = 0;

  void Read(Columns& columns) override;
};

}  // namespace qv
