// What a character is shown with. The defaults describe an enemy; each kind lays its table row over them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/layer.h"
#include "game/services/entities/entity.h"
#include "game/tables/game_enums.h"

namespace qv {

struct ObjectBaseEntityData : EntityData {
  // The spawner calls this once it has set the ids, the pose and the scene. False means a table row is missing.
  virtual bool FillForSpawn() { return true; }
  // Swaps the masks for those of the hero, the companion and the NPCs.
  void JoinPlayerSide(CampType camp);

  int SpawnSceneID = 0;
  Color OriginColor = kWhite;
  CampType Camp = CampType::Null;

  LayerMask SelfMask{"Enemy", "EnemyIgnorePlatform"};
  LayerMask EnemyMask{"Player", "PlayerIgnorePlatform"};
  std::vector<std::string> EnemyTagNames{"Player"};
  // For lines of sight towards opponents, and from attackers towards this character.
  LayerMask CheckEnemyVisibleMask{"Player", "PlayerIgnorePlatform", "Ground", "Platform"};
  LayerMask CheckSelfVisibleMask{"Enemy", "EnemyIgnorePlatform", "Ground", "Platform"};
  // What its hit boxes find.
  LayerMask AllAttackableMask{"Player", "EnemyIgnorePlatform"};

  LayerMask GroundLayerMask{"Ground"};
  LayerMask AllGroundLayerMask{"Ground", "Platform"};
  LayerMask AllStepGroundLayerMask{"Ground", "Platform", "Water"};
  LayerMask WaterLayerMask{"Water"};
  LayerMask AllowStandLayerMask{"Ground", "Platform"};
  LayerMask PlatformMask{"Platform"};
  LayerMask SpeelablePlatformMask{"Platform"};
  LayerMask SpeelableWallLayerMask{"Ground"};
  LayerMask FunctionLayerMask{"Function"};

  float BodyStandHeight = 2;
  float BodyStandWidth = 0.5f;
  float BodyCrothHeight = 1.4f;
  float BodyJumpHeight = 2;

  // A speed times the fixed step is a velocity: 340 runs at 6.8 units a second. "Speel" is climbing.
  float WalkSpeed = 125;
  float RunSpeed = 340;
  float RunFastSpeed = 600;
  float SwimSpeed = 225;
  float BattleMoveSpeed = 175;
  float RollSpeed = 750;
  float OnHitRollSpeed = 100;
  float WalkJumpSpeed = 225;
  float RunJumpSpeed = 450;
  float SpeelMoveSpeed = 140;
  float SpeelHorizontalSpeed = 225;
  bool AllwaysEnableRun = true;

  // In units and seconds.
  float JumpPower = 18;
  float SpeelJumpPower = 14;
  float SpringPower = 0.85f;
  float JumpSpeelHorizontalHeight = 2.8f;
  float GravityPower = -50;
  float MaxDropSpeed = -15;
  float MaxVelocity = 100;
  float SafeHeight = 9;      // a shorter fall is landed safely
  float DropHeight = 3.75f;  // a longer fall is a drop

  bool EnablePointLight = false;
  float PointLightIntensity = 0;

  float VertigoTime = 2;
  // Each hit-stop adds this much, up to the maximum.
  float SpasticityTime = 0.1f;
  float MaxSpasticityTime = 0.2f;
};

}  // namespace qv
