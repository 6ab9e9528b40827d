// What is known about the scene that is loaded, and the small services that all scenes share.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "framework/base/framework_component.h"
#include "game/world/scene_setting_events.h"
#include "game/world/spawning/character_depths.h"

namespace qv {

struct HideObjectBaseEntitySuccessEventArgs;
struct ReadyLoadSceneEventArgs;
struct ResetObjectEntitySafePointSuccessEventArgs;
class WorldBounds;

class GameSceneSettingComponent : public FrameworkComponent {
 public:
  static constexpr float PlatformThickness = 0.2f;

  // Rows of the Scene table.
  int CurrentSceneID = 0;
  int CachedPreviousSceneID = 0;

  LayerMask AllGroundLayerMask{"Ground", "Platform"};
  LayerMask EnemyLayerMask{"Enemy", "EnemyIgnorePlatform"};
  // What stops the grapple's aiming ray.
  LayerMask CheckEnemyLayerMask{"Enemy", "EnemyIgnorePlatform", "Ground"};
  ContactFilter m_contactPlayer{LayerMask{"Player", "PlayerIgnorePlatform"}};
  ContactFilter m_contactEnemy{EnemyLayerMask};

  void Describe(Fields& fields) override;

  bool CurrentVillage() const;
  bool AllowDropOutCurrency() const;
  bool AllowDropOutFood() const { return AllowDropOutCurrency(); }
  bool AllowDropOutSoulBall() const;

  // Characters

  // Shows a character of a kind in CharacterKinds, under an id from EntityExtension::GenerateSerialId. Data of the
  // caller's own is shown as it is. A later frame brings ShowObjectBaseEntitySuccessEventArgs or, after a logged
  // error, ShowEntityFailureEventArgs: whoever waits for the character hears both.
  void SpawnObjectEntity(int entityTypeID, int enitySerialId, Vec2 position, float rotation = 0,
                         std::shared_ptr<EntityData> userData = {});
  // The z of each character's sprites, by entity id, so that characters that overlap keep their order. `kind` is its
  // type id: kinds lie in the order of the entity table, so the hero in front of the enemies.
  CharacterDepths ObjectDepth;
  float AddOrGetObjectDepth(int entityID, int kind);
  void RemoveObjectDepth(int entityID) { ObjectDepth.Remove(entityID); }

  // Ground, along the present gravity

  bool CheckDownGround(Vec2 position, float distance) const;
  std::optional<CastHit> RayCheckDownGroundDistance(Vec2 position) const;
  // Three units above the nearest stretch of dry ground that the view shows.
  std::optional<Vec2> GetSafeGroundPoint(Vec2 position) const;
  // Asks a fallen hero to go there or, without one, to where it came into this scene.
  void RescueHero(ObjectBaseEntity& hero);

  // Use targets that the scene shows only later, such as a boss arena's way home and reward boxes: what drops before
  // they appear keeps off their ground already.
  std::vector<Ref<SceneObject>> UseTargetsToCome;

  // The portal is charged by one red soul per enemy killed.

  Ref<SceneObject> Portal;  // where the red souls fly
  int TotalRedSoulCount = 0;
  int RedSoulCount = 0;

  bool HasPortal() const { return Portal != nullptr; }
  bool EnabledPortal() const;
  // 1 when the portal opens; further souls take it beyond that.
  float GetPortalPercent() const;
  float GetRedSoulPercent() const;

  // Arrivals

  std::vector<PortalData> PortalDataSet;
  std::optional<PortalData> LastEnterPortalDataCached;

  void AddPortalDataCached(const PortalData& portal);
  // After a battle the hero arrives at the portal to the next one, otherwise at the one that leads back.
  std::optional<Vec2> GetLinkPortalPosition(int fromSceneID, int linkTargetSceneID, int number) const;
  // The same for the portal that the hero last entered.
  std::optional<Vec2> LastPortalArrivalPoint() const;

  // Looks

  // Null for an unknown name.
  const Curve* GetCurve(std::string_view curveName) const { return m_curveSet.Find(curveName); }
  bool HasCurve(std::string_view curveName) const { return GetCurve(curveName) != nullptr; }
  // 1 for an unknown name.
  float GetCurveValue(std::string_view curveName, float time) const;
  // An unknown grade has the first colour.
  Color GetColorQuality(int quality) const;
  // Only in front of a collider tagged "BackGroundWall".
  void ShowRandomBackGroundWallDeathBlood(const SceneObject& target) const;

 private:
  void OnStarted() override;
  void OnObjectEntityDropTriggerBoundsEvent(const ObjectEntityDropTriggerBoundsEventArgs& drop);
  void OnObjectEntityDropCollisionBoundsEvent(const ObjectEntityDropCollisionBoundsEventArgs& drop);
  void OnResetObjectEntitySafePointSuccessEvent(const ResetObjectEntitySafePointSuccessEventArgs& reset);
  void OnHideObjectBaseEntitySuccessEvent(const HideObjectBaseEntitySuccessEventArgs& hide);
  void OnRequestSpawnRandomMapObjectEntityEvent(const RequestSpawnRandomMapObjectEntityEventArgs& request);
  void OnRedSoulEnterPortalSuccessEvent();
  void OnReadySpawnBattleSceneEnemyEvent(const ReadySpawnBattleSceneEnemyEventArgs& ready);
  void OnEnablePortalSuccessEvent(const EnablePortalSuccessEventArgs& opened);
  void OnRequestCachedLastEnterPortalDataEvent(const RequestCachedLastEnterPortalDataEventArgs& entered);
  void OnReadyLoadSceneEvent(const ReadyLoadSceneEventArgs& load);
  void SetCameraFollow(ObjectBaseEntity& hero, bool enabled);
  std::vector<Vec2> SafeTopsUnder(Vec2 origin, WorldBounds& world, CastHitList& hits) const;

  OrderedMap<std::string, Curve> m_curveSet;
  std::vector<Color> m_colorQualitys{kWhite};
};

}  // namespace qv
