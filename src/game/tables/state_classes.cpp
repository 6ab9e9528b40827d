/*
 * Holds the fixed list of attack state classes and turns a class name from a table cell into one
 * of them. The list holds bare class names, while cells carry the namespace in front.
 * ResolveStateClass strips that prefix and searches the list for an exact match. A name that fails
 * either test ends in one log line and an empty result, not an exception, so the caller has to
 * expect an empty name.
 */
#include "game/tables/state_classes.h"

#include "engine/core/log.h"

namespace qv {
namespace {

// clang-format off
constexpr std::string_view kAttackStates[] = {
    "FsmBadEggBigBattleAttackBaseFar", "FsmBadEggBigBattleAttackBaseMiddle", "FsmBadEggBigBattleAttackBaseNear",
    "FsmBadEggMiddleBattleAttackBaseFar", "FsmBadEggMiddleBattleAttackBaseNear", "FsmBadEggSmallBattleAttackBase",
    "FsmBeautyDemonBattleAttackBase0", "FsmBeautyDemonBattleAttackBase1", "FsmBeautyDemonBattleAttackForwardEnd",
    "FsmBeautyDemonBattleAttackForwardStart", "FsmBeautyDemonBattleAttackForwarding",
    "FsmBeetleBattleAttackBaseForward", "FsmBeetleBattleAttackBaseNear", "FsmBeetleBattleAttackJump",
    "FsmBossBrawlerBattleComboAttack0", "FsmBossBrawlerBattleComboAttack1", "FsmBossBrawlerBattleComboAttack2",
    "FsmBossBrawlerBattleComboAttack3", "FsmBossBrawlerBattleCounterFire", "FsmBossDespotBattleAttackBase0",
    "FsmBossDespotBattleAttackBase1", "FsmBossDespotBattleAttackBase2", "FsmBossDespotBattleAttackBase3",
    "FsmBossDespotBattleAttackDash", "FsmBossIronFistBattleAttackBaseFar", "FsmBossIronFistBattleAttackBaseMiddle",
    "FsmBossIronFistBattleAttackBaseNear", "FsmBossIronFistBattleAttackEndRoll", "FsmBossIronFistBattleAttackJump",
    "FsmBossIronFistBattleAttackRoll", "FsmBossIronFistBattleAttackStartRoll", "FsmBullKingBattleAttackBase",
    "FsmBullKingBattleAttackRotate", "FsmBullKingBattleAttackSeries", "FsmCorpseEaterBattleAttackBaseForward",
    "FsmCorpseEaterBattleAttackBaseNear", "FsmDeathBattleAttackBaseFar", "FsmDeathBattleAttackBaseMiddle",
    "FsmDeathBattleAttackBaseNear", "FsmExecutionerBattleAttackBaseFar", "FsmExecutionerBattleAttackBaseNear",
    "FsmFengHuangFireBattleAttackBaseFly", "FsmFengHuangIceBattleAttackBaseFly", "FsmGearWarriorBattleAttackBaseFar",
    "FsmGearWarriorBattleAttackBaseMiddle", "FsmGearWarriorBattleAttackBaseNear", "FsmGhostRobberBattleAttackBaseFar",
    "FsmGhostRobberBattleAttackBaseNear", "FsmGhostRobberBattleAttackForwardRotate",
    "FsmGiantMosquitoBattleAttackBaseFar", "FsmGiantMosquitoBattleAttackBaseNear", "FsmGirlArcherBattleAttackFar",
    "FsmGirlArcherBattleAttackMiddle", "FsmGirlArcherBattleAttackNear", "FsmGirlSpearBattleAttackBaseMiddle",
    "FsmGirlSpearBattleAttackBaseNear", "FsmGirlSpearBattleAttackForward", "FsmGirlSpearBattleAttackSeries",
    "FsmGoblinMageBattleAttackFree", "FsmGoblinMageBattleAttackHorizontal", "FsmGoblinMageBattleFlash",
    "FsmGoblinVenomBattleAttackBaseFire", "FsmGoblinVenomBattleAttackBaseFireSeries",
    "FsmGoblinVenomBattleAttackBaseNear", "FsmIceGuardianBattleAttackBase0", "FsmIceGuardianBattleAttackBase1",
    "FsmIceGuardianBattleAttackGround", "FsmIceGuardianBattleAttackRotate", "FsmIceGuardianBattleAttackRotateEnd",
    "FsmIceGuardianBattleAttackRotateStart", "FsmKingCobraBattleAttackBase", "FsmKingCobraBattleVenomAttack",
    "FsmPhagocyticFlowerBattleAttackBase", "FsmPointyHeadBattleAttackBase", "FsmPointyHeadBattleAttackForwardEnd",
    "FsmPointyHeadBattleAttackForwardStart", "FsmPointyHeadBattleAttackForwarding", "FsmPointyHeadBattleAttackRotate",
    "FsmQuickSilverBattleAttackBaseMiddle", "FsmQuickSilverBattleAttackBaseNear", "FsmQuickSilverBattleAttackFlash",
    "FsmQuickSilverMoveBack",
    "FsmRatBattleAttackRotate", "FsmRatBattleAttackRotateReverse", "FsmRedRobeSwordBattleAttackBaseFar",
    "FsmRedRobeSwordBattleAttackBaseNear", "FsmRedRobeSwordBattleAttackForwardFar",
    "FsmRedRobeSwordBattleAttackForwardNear", "FsmRipperBattleAttackBaseFar", "FsmRipperBattleAttackBaseNear",
    "FsmRipperBattleAttackForwardRotate", "FsmRobotWhiteBattleAttackBaseFar", "FsmRobotWhiteBattleAttackBaseFire",
    "FsmRobotWhiteBattleAttackBaseNear", "FsmRobotYellowBattleAttackBaseNear", "FsmRobotYellowBattleAttackGround",
    "FsmRobotYellowBattleAttackGroundSeries", "FsmScarabBattleAttackBaseForward", "FsmScarabBattleAttackBaseNear",
    "FsmScarabBattleAttackRollEnd", "FsmScarabBattleAttackRollStart", "FsmScarabBattleAttackRolling",
    "FsmScareCrowBattleAttackBase1", "FsmScareCrowBattleAttackBase2", "FsmSerpentKingBattleAttackBaseFar",
    "FsmSerpentKingBattleAttackBaseForward", "FsmSerpentKingBattleAttackBaseNear", "FsmSerpentKingBattleAttackPoison",
    "FsmSnowGirlBattleAttackBaseFire", "FsmSnowGirlBattleAttackBaseNear", "FsmSnowGirlBattleAttackWindstorm",
    "FsmSnowMonsterBattleAttackBaseFar", "FsmSnowMonsterBattleAttackBaseMiddle", "FsmSnowMonsterBattleAttackBaseNear",
    "FsmSpiderBigBattleAttackBase", "FsmSpiderBigBattleJumpAttack", "FsmThorBattleAttackBase",
    "FsmThorBattleAttackLightning", "FsmThorBattleAttackThrowEnd", "FsmThorBattleAttackThrowStart",
    "FsmWalkingFlowerBattleAttackBase", "FsmWraithSoldierBattleAttackFar", "FsmWraithSoldierBattleAttackNear",
    "FsmWraithSoldierBattleAttackRotate", "FsmWuKongBattleAttackBase0", "FsmWuKongBattleAttackBase1",
    "FsmWuKongBattleAttackBase2", "FsmZombieABattleAttackBase", "FsmZombieBBattleAttackBase",
};
// clang-format on

}  // namespace

// The span views a constexpr array of literals, so it and its names stay valid for the whole run.
// The names are bare and need kStateClassNamespace in front before ResolveStateClass accepts them.
std::span<const std::string_view> AttackStateClasses() { return kAttackStates; }

// The table and rowId serve only the log line and have no part in the search. For example,
// GameCore.FsmThorBattleAttackBase gives FsmThorBattleAttackBase, while FsmThorBattleAttackBase
// alone is turned down for its missing prefix.
std::string ResolveStateClass(std::string_view fullName, std::string_view table, int rowId) {
  // An empty text fails this test too and is logged like an unknown name, so a caller that allows
  // empty cells must test for them first.
  if (fullName.starts_with(kStateClassNamespace)) {
    // The prefix test makes the cut valid: substr drops the 9 characters of the namespace and its
    // dot, and keeps the rest as a view into the caller's text.
    const std::string_view name = fullName.substr(kStateClassNamespace.size());
    // The whole name has to match, case included; a part of a listed name is not enough. A class
    // that is not in kAttackStates counts as unknown even if it exists, so a new attack state must
    // be added there. The copy into a std::string frees the result from the cell's text.
    if (std::ranges::find(kAttackStates, name) != std::end(kAttackStates)) return std::string(name);
  }
  // Both failures end here, a missing prefix and an unlisted name. The full text is logged, which
  // tells the two apart.
  Log::Error("Table '{}', row {}: there is no state class '{}'.", table, rowId, fullName);
  return {};
}

}  // namespace qv
