/*
 * Reads a scene row column by column, with its own readers for currency drops and soul ball
 * limits.
 */
#include "game/tables/rows/scene_row.h"

#include "game/tables/columns.h"

namespace qv {

static void ReadCell(std::string_view text, MapEnemyRandomDropCurrencyData& drop) {
  // The cell 1_0.2_5_10 means currency number 1, a chance of 0.2, MinValue 5 and MaxValue 10.
  ReadPieces(text, '_', ByNumber(drop.Currency), drop.Probability, drop.MinValue, drop.MaxValue);
}

static void ReadCell(std::string_view text, OrderedMap<BattleSoulBallType, CheckSoulBallData>& limits) {
  const auto readLimit = [](std::string_view entry, BattleSoulBallType& kind, CheckSoulBallData& limit) {
    ReadPieces(entry, '_', limit.SoulBall, limit.MinCount, limit.MaxCount);
    // The entry names its ball once; it becomes the map key and also stays in the value, so the
    // two agree.
    kind = limit.SoulBall;
  };
  ReadCell(text, MapOf(limits, readLimit));
}

void DRScene::Read(Columns& columns) {
  columns(kNote, AssetName, BackgroundMusicId, LanguageKey, Map, EnableBattleCounter);
  columns(ScreenFlareStyle, ScreenFogStyle, ScreenFallingStyle, EnableHeroPointLight, HeroPointLightIntensity,
          EnableRainEffect, EnableSnowEffect);
  columns(ListOf('/', RadomDropCurrencyDatas), CheckMinSoulBallThreshold, DropOutSoulBall, ListOf(',', CheckSoulDatas));
  columns(ListOf('_', EnablePortalNeedKillEnemyPercent), UpgradeMaxDifficultyLevel, LinkNextSceneMapID);
}

}  // namespace qv
