// Hit requests, and the coming, going and dying of characters.
#pragma once

#include <span>

#include "framework/event/event.h"

namespace qv {

struct BattleAttackData;
class Collider;
class IBattleObject;
class ObjectBaseEntity;
class PracticeEnemyItem;

// Everything that follows from the hit, deaths included, has happened when the firing call returns.
struct RequestExcuteAttackEventArgs : Event<RequestExcuteAttackEventArgs> {
  std::span<const Ref<Collider>> NeedExcuteColliders;
  const BattleAttackData* BattleData = nullptr;
};
// An attack's progress, as its attacker announces it.
struct WillStartAttackObjectEventArgs : Event<WillStartAttackObjectEventArgs> {
  IBattleObject* Attacker = nullptr;
  IBattleObject* Victim = nullptr;
};
struct BeginAttackObjectEventArgs : Event<BeginAttackObjectEventArgs> {
  ObjectBaseEntity* Attacker = nullptr;
};
struct EndAttackObjectEventArgs : Event<EndAttackObjectEventArgs> {
  ObjectBaseEntity* Attacker = nullptr;
};
// A victim has accepted the hit and is about to take it.
struct AttackingObjectEventArgs : Event<AttackingObjectEventArgs> {
  IBattleObject* Attacker = nullptr;
  int AttackID = 0;
};

struct ShowObjectBaseEntitySuccessEventArgs : Event<ShowObjectBaseEntitySuccessEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};
struct HideObjectBaseEntitySuccessEventArgs : Event<HideObjectBaseEntitySuccessEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};
struct ObjectEntityDeathEventArgs : Event<ObjectEntityDeathEventArgs> {
  ObjectBaseEntity* ObjectEntity = nullptr;
};
struct KillEnemySuccessEventArgs : Event<KillEnemySuccessEventArgs> {
  ObjectBaseEntity* Enemy = nullptr;
};

// Every enemy that is shown regains its hit points, and its life if need be.
struct RequestReliveEnemyEventArgs : Event<RequestReliveEnemyEventArgs> {};

struct ThorHammerBackSuccessEventArgs : Event<ThorHammerBackSuccessEventArgs> {
  IBattleObject* Owner = nullptr;
  bool Rebound = false;  // the hero sent it back
};
struct SetPracticeEnemyIDEventArgs : Event<SetPracticeEnemyIDEventArgs> {
  PracticeEnemyItem* Target = nullptr;
  int EntityID = 0;
};

// Offered to scripts; the game neither fires nor hears these.
struct AppyDamageEventArgs : Event<AppyDamageEventArgs> {
  IBattleObject* Attacker = nullptr;
  IBattleObject* Victim = nullptr;
  int AttackID = 0;
  float DamageValue = 0;
  float BreakValue = 0;
  float VertigoValue = 0;
  int BattleAttackLevel = 0;
};
struct OnHitEventArgs : Event<OnHitEventArgs> {
  IBattleObject* Attacker = nullptr;
  IBattleObject* Victim = nullptr;
  int AttackLevel = 0;
  int AttackID = 0;
  float DamageValue = 0;
  float BreakValue = 0;
  float VertigoValue = 0;
};
struct EnemyHpValueChangedEventArgs : Event<EnemyHpValueChangedEventArgs> {
  float OldHpValue = 0;
  float NewHpValue = 0;
  float TotalHpValue = 0;
};
struct RequestActOnFunctionObjectEventArgs : Event<RequestActOnFunctionObjectEventArgs> {
  IBattleObject* Attacker = nullptr;
  Collider* AttailedCollider = nullptr;
  float DamageValue = 0;
  int AttackLevel = 0;
};

// The enemy attack editor asks, and every shown enemy answers once for each of its states; UserData is the state.
struct RequestGetEnemyAttackDataConfigEventArgs : Event<RequestGetEnemyAttackDataConfigEventArgs> {};
struct RequestSetEnemyAttackDataConfigEventArgs : Event<RequestSetEnemyAttackDataConfigEventArgs> {
  Tracked* UserData = nullptr;
};

}  // namespace qv
