/*
 * Fills a fighting character's show record from its table row by plain assignment, with no scaling
 * or range check, and leaves IInput as it was.
 */
#include "game/characters/base/hero_base_entity_data.h"

#include "game/tables/rows/character_rows.h"

namespace qv {

void HeroBaseEntityData::FullDataRowPropertyData(const CharacterPropertyRow& row) {
  VertigoTime = row.VertigoTime;
  // The record's defaults of 1 and 0.5 are overwritten whatever the row holds: a 0 there becomes a
  // share of 0.
  IdleStatusDamageRatio = row.IdleStatusDamageRatio;
  DefendStatusDamageRatio = row.DefendStatusDamageRatio;
  // AllowStand measures the room between floor and ceiling against this height.
  BodyStandHeight = row.BodyStandHeight;
  BodyStandWidth = row.BodyStandWidth;
  BodyCrothHeight = row.BodyCrothHeight;
  BodyJumpHeight = row.BodyJumpHeight;
  WalkSpeed = row.WalkSpeed;
  RunSpeed = row.RunSpeed;
  RunFastSpeed = row.RunFastSpeed;
  SpeelHorizontalSpeed = row.SpeelHorizontalSpeed;
  JumpSpeelHorizontalHeight = row.JumpSpeelHorizontalHeight;
  SwimSpeed = row.SwimSpeed;
  BattleMoveSpeed = row.BattleMoveSpeed;
  RollSpeed = row.RollSpeed;
  RunJumpSpeed = row.RunJumpSpeed;
  JumpPower = row.JumpPower;
  SpringPower = row.SpringPower;
  WalkJumpSpeed = row.WalkJumpSpeed;
  SpeelJumpPower = row.SpeelJumpPower;
  SpeelMoveSpeed = row.SpeelMoveSpeed;
  GravityPower = row.GravityPower;
  MaxDropSpeed = row.MaxDropSpeed;
  MaxVelocity = row.MaxVelocity;
  SafeHeight = row.SafeHeight;
  DropHeight = row.DropHeight;
  OnHitRollSpeed = row.OnHitRollSpeed;
}

}  // namespace qv
