// What a character knows of others: whom it senses, and how far their attacks on it have come.
#include <algorithm>

#include "game/characters/base/object_base_entity.h"
#include "game/events/combat_events.h"

namespace qv {

// Both the layer and the tag must match, and the object must also carry an ObjectBaseEntity;
// otherwise the result is null.
ObjectBaseEntity* ObjectBaseEntity::AsOpponent(const SceneObject& other) const {
  const bool hostile = Data().EnemyMask.Contains(other.Layer()) && std::ranges::count(Data().EnemyTagNames, other.Tag);
  return hostile ? other.Find<ObjectBaseEntity>() : nullptr;
}

// True means the set has grown. An opponent already in it is turned away, so the trigger handler
// reports a change only when there is one.
bool ObjectBaseEntity::AddEnemy(const SceneObject& object) {
  ObjectBaseEntity* opponent = AsOpponent(object);
  if (!opponent || IsEnemy(opponent)) return false;
  EnemySet.push_back(opponent);
  return true;
}

bool ObjectBaseEntity::RemoveEnemy(const SceneObject& object) {
  const ObjectBaseEntity* opponent = AsOpponent(object);
  return opponent && std::erase(EnemySet, opponent) > 0;
}

void ObjectBaseEntity::OnTriggerEnterCheckCollider(Collider& other) {
  if (AddEnemy(other.Object())) OnEnemyListChanged();
}

void ObjectBaseEntity::OnTriggerExitCheckCollider(Collider& other) {
  if (RemoveEnemy(other.Object())) OnEnemyListChanged();
}

// A handle meets an interface pointer through a cast, so that is done once rather than at every opponent.
bool ObjectBaseEntity::IsEnemy(const IBattleObject* other) const {
  if (!other || EnemySet.empty()) return false;
  const LifeWatch watch(other);
  return std::ranges::any_of(EnemySet,
                             [&](const Ref<ObjectBaseEntity>& opponent) { return opponent.Watch() == watch; });
}

// Every character asks this every step, and two handles compare without a cast.
ObjectBaseEntity* ObjectBaseEntity::CurrentEnemy() {
  // The handle is tested before it is dereferenced, since an entry may be empty.
  const auto qualifies = [this](const Ref<ObjectBaseEntity>& opponent) {
    return opponent && !opponent->IsDeath() && CanTarget(*opponent);
  };
  // The current target is kept while it is still sensed and qualifies, whatever its place in the
  // set. With A and B sensed and B current, B stays; once B dies, the search from the front picks
  // A.
  const bool isStillEnemy = std::ranges::find(EnemySet, m_currentEnemy) != EnemySet.end();
  if (isStillEnemy && qualifies(m_currentEnemy)) return m_currentEnemy;
  const auto next = std::ranges::find_if(EnemySet, qualifies);
  // Null is stored too when no one qualifies, and the next call then searches the set again.
  return m_currentEnemy = next == EnemySet.end() ? nullptr : *next;
}

// This event names the victim; the begin and end events below carry only the attacker, so
// receivers rely on what they noted here.
void ObjectBaseEntity::OnSelfWillStartAttack(IBattleObject* target) {
  Fire(WillStartAttackObjectEventArgs{.Attacker = this, .Victim = target}, this);
}
void ObjectBaseEntity::OnSelfBeginAttack() { Fire(BeginAttackObjectEventArgs{.Attacker = this}, this); }
void ObjectBaseEntity::OnSelfEndAttack() { Fire(EndAttackObjectEventArgs{.Attacker = this}, this); }

// An attacker is followed only from the moment it announces an attack on this very character.
void ObjectBaseEntity::WatchAttackers() {
  using enum AttackProgressType;
  m_subscriptions.Add<ObjectEntityDeathEventArgs>(this, [this](const auto& death) { Forget(*death.ObjectEntity); });
  m_subscriptions.Add<WillStartAttackObjectEventArgs>(this, [this](const auto& attack) {
    // Every announcement arrives here, so those aimed at others or made by the same camp are
    // dropped.
    if (attack.Victim == this && attack.Attacker->Camp() != Camp()) OnEnemyWillStartAttack(*attack.Attacker);
  });
  m_subscriptions.Add<BeginAttackObjectEventArgs>(this, [this](const auto& attack) {
    // No victim is checked from here on: an attacker without an entry in AttackerStatusSet is
    // ignored.
    if (AdvanceAttacker(attack.Attacker, BeginAttack)) OnEnemyBeginAttack(*attack.Attacker);
  });
  m_subscriptions.Add<AttackingObjectEventArgs>(this, [this](const auto& attack) {
    if (AdvanceAttacker(attack.Attacker, Attacking)) OnEnemyAttacking(*attack.Attacker, attack.AttackID);
  });
  m_subscriptions.Add<EndAttackObjectEventArgs>(this, [this](const auto& attack) {
    // Ending removes the entry, so the attacker must announce again before its next attack is
    // followed.
    if (AttackerStatusSet.Remove(attack.Attacker)) OnEnemyEndAttack(*attack.Attacker);
  });
}

void ObjectBaseEntity::OnEnemyWillStartAttack(IBattleObject& attacker) {
  if (!HasWillStartAttackEnemy(&attacker)) AttackerStatusSet[&attacker] = AttackProgressType::WillStartAttack;
}

// Looks the attacker up without adding it, and overwrites the progress without checking the order:
// Attacking may directly follow WillStartAttack.
bool ObjectBaseEntity::AdvanceAttacker(IBattleObject* attacker, AttackProgressType progress) {
  AttackProgressType* known = AttackerStatusSet.Find(attacker);
  if (known) *known = progress;
  return known != nullptr;
}

// Null stands for an attacker that is not being followed.
AttackProgressType ObjectBaseEntity::GetEnemyAttackProgress(const IBattleObject* attacker) const {
  const AttackProgressType* progress = AttackerStatusSet.Find(attacker);
  return progress ? *progress : AttackProgressType::Null;
}

// Runs for every death announced, whether or not the dead was an opponent. EnemySet is left alone,
// as CurrentEnemy passes over the dead itself.
void ObjectBaseEntity::Forget(const IBattleObject& dead) {
  AttackerStatusSet.Remove(&dead);
  CachedWillStartAttacker.Remove(&dead);
  for (HitLedger& ledger : m_ledgers) ledger.ForgetFirstOf(&dead);
  RemoveIgnoreDamageObject(dead);
}

}  // namespace qv
