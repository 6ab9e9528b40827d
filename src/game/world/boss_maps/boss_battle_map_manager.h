// The arena around a boss fight. When the hero comes in it holds his side still and calls the boss group; boss and
// hero greet each other before the camera; the boss's death pays a weapon and a skill; the way on opens once the whole
// group has fallen. A random map hands over its end portal, boxes and spawner by events; a hand-made one names them.
#pragma once

#include <optional>
#include <vector>

#include "game/tables/game_enums.h"
#include "game/world/boss_maps/enemy_wave.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class ArdunEntity;
struct DREnemyBaseProperty;
class ObjectBaseEntity;
class PortalController;
class RandomMapObjectEntitySpawner;
class RandomMapRandomRewardBoxItem;
struct BossEnterWaitStatusEventArgs;
struct EnemyTalkMessageEndEventArgs;
struct KillEnemySuccessEventArgs;
struct RequestSetManEndPortalInstanceEventArgs;
struct RequestSetMapEndObjectEntitySpawnerInstanceEventArgs;
struct RequestSetMapEndRandomRewardBoxInstanceEventArgs;

// What a boss leaves: the weapon and skill that were granted, and where they lie.
struct BossReward {
  Vec2 Position;
  std::optional<HeroWeaponsType> Weapon;
  int WeaponQualityLevel = 0;
  std::optional<HeroSkillType> Skill;
  int SkillQualityLevel = 0;
};

class BossBattleMapManager : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

  void ExcuteSpawnerEnemy();
  bool AllEnemyDead() const { return m_enemySet.AllEnemyDead(); }
  const EnemyWave& EnemySet() const { return m_enemySet; }

  void StartOrStopExcuteBossBattleCameraAnimation(bool value);
  void StartOrStopBossDeadScaleTime(bool value, const BossReward& reward = {}, const DREnemyBaseProperty* boss = {});
  void StartOrStopDelayDropHeroWeapon(bool value, HeroWeaponsType weapon = {}, int qualityLevel = 0, Vec2 at = {});
  void StartOrStopDelayDropHeroSkill(bool value, HeroSkillType skill = {}, int qualityLevel = 0, Vec2 at = {});
  void StartOrStopDelayDropCurrency(bool value, Vec2 at = {}, const DREnemyBaseProperty* boss = {});
  void StartOrStopDelayShowPortal(bool value);

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override { m_enemySet.Stop(); }

  void OnRequestSetManEndPortalInstanceEvent(const RequestSetManEndPortalInstanceEventArgs& registration);
  void OnRequestSetMapEndRandomRewardBoxInstanceEvent(const RequestSetMapEndRandomRewardBoxInstanceEventArgs& box);
  void OnRequestSetMapEndObjectEntitySpawnerInstanceEvent(
      const RequestSetMapEndObjectEntitySpawnerInstanceEventArgs& registration);
  void OnEnterBossMapEvent();
  void OnBossEnterWaitStatusEvent(const BossEnterWaitStatusEventArgs& waiting);
  void OnBossSayHelloFinishedEvent() { m_bossSayHelloFinished = true; }
  void OnHeroSayHelloFinishedEvent() { m_heroSayHelloFinished = true; }
  void OnEnemyTalkMessageEndEvent(const EnemyTalkMessageEndEventArgs& line);
  void OnKillEnemySuccessEvent(const KillEnemySuccessEventArgs& killed);
  void OnMemberGone(int serialId);

  void RegisterPortal(SceneObject* portal);
  void RegisterRewardBox(RandomMapRandomRewardBoxItem* box);
  void RegisterSpawner(RandomMapObjectEntitySpawner* spawner);

  bool IsHeroAlive() const;
  bool IsHeroGreeting() const;
  void ProtectHero();
  void FreezeHeroSide();
  void ReleaseHeroSide();
  void RewardBoss(const ObjectBaseEntity& boss, const DREnemyBaseProperty& row);
  void FinishMap();
  void OpenWithoutBoss();

  Routine ExcuteBossBattleCameraAnimation();
  Routine ExcuteBossDeadScaleTime(BossReward reward, const DREnemyBaseProperty* boss);
  Routine ExcuteDelayDropHeroWeapon(HeroWeaponsType weapon, int qualityLevel, Vec2 at);
  Routine ExcuteDelayDropHeroSkill(HeroSkillType skill, int qualityLevel, Vec2 at);
  Routine ExcuteDelayDropCurrency(Vec2 at, const DREnemyBaseProperty* boss);
  Routine ExcuteDelayShowPortal();

  // A hand-made map names these; a random map registers them as it is finished.
  Ref<SceneObject> m_goPortal;
  std::vector<Ref<RandomMapRandomRewardBoxItem>> m_randomRewardBox;
  Ref<RandomMapObjectEntitySpawner> m_bossSpawner;
  Ref<SceneObject> m_tfDropPropParent;
  float m_bossDeadScaleTime = 1;
  float m_delayDropHeroWeaponTime = 0;
  float m_delayDropHeroSkillTime = 0;
  float m_delayDropCurrencyTime = 0;
  float m_delayShowPortalTime = 1;

  EnemyWave m_enemySet;
  Ref<ObjectBaseEntity> m_boss;
  Ref<ArdunEntity> m_hero;
  bool m_entered = false;
  bool m_bossSayHelloFinished = false;
  bool m_heroSayHelloFinished = false;
  // A line of the boss ended while the hero could not answer it.
  bool m_lineUnanswered = false;
  RoutineSlot m_corBossBattleCameraAnimation;
  RoutineSlot m_corBossDeadScaleTime;
  RoutineSlot m_corDelayDropHeroWeapon;
  RoutineSlot m_corDelayDropHeroSkill;
  RoutineSlot m_corDelayDropCurrency;
  RoutineSlot m_corDelayShowPortal;
};

}  // namespace qv
