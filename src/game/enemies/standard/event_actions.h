// What the events of an enemy's clips can do.
//
//   .Events = {{"Attack_0_Sound", Act::Sound("BullKing/Attack_0.mp3", 0.08f)}, {"ResetAttackID", Act::NewAttackID}}
#pragma once

#include "game/enemies/standard/attack_state.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv::Act {

// Plays a file below Sounds/Attacks/Enemy/ at the enemy, from that many seconds in. Answers the sound's serial id.
int PlaySoundAt(const EnemyBaseEntity& enemy, std::string_view file, float startTime = 0.05f, float volume = 1);
// The same. Leaving the state stops the last of these, but not a lasting one.
EventAction Sound(std::string_view file, float startTime = 0.05f, float volume = 1);
EventAction LastingSound(std::string_view file, float startTime = 0.05f, float volume = 1);
EventAction FadeSound(float seconds);

// The reaches are in body widths.
struct StepRule {
  float Ground = 1;    // the floor must go on this far
  float Opponent = 0;  // and nobody may stand this near; 0 does not ask
  float Factor = 1;
  bool Signed = false;         // a negative value probes behind
  bool OpponentAhead = false;  // the opponent probe looks ahead, whichever way the value points
  bool Falls = false;          // it sinks by one step of gravity as it goes
  bool AfterImage = false;
};
// Moves the body for this one step, at BattleMoveSpeed times the event's value.
EventAction Step(StepRule rule);

struct TrailLook {
  Color Start{1, 0, 0, 0.5f};
  Color End{1, 0, 0, 0.1f};
  float Width = 0.5f;
  float FadeSeconds = 0.4f;
  Vec2 Offset;  // +x is ahead
};
// A ribbon behind the body, until TrailOff or the end of the state.
EventAction TrailOn(TrailLook look = {});
void TrailOff(FsmEnemyLogicBase& state, float value);

EventAction ShakeScreen(float seconds, float strength);

// Shows an effect at a point of the body, +x being ahead.
template <std::derived_from<TimedEffectItem> Item>
EventAction Effect(PoolCreator<Item> create, Vec2 point = {}, std::optional<float> seconds = {}) {
  return [=](FsmEnemyLogicBase& state, float) {
    const EnemyBaseEntity& enemy = state.Enemy();
    ShowEffect(create, enemy.FacingPose().At(enemy.ConverLocalPositionToWorldPosition(point)), seconds);
  };
}

// The rest are for attack states only.

void NewAttackID(FsmEnemyLogicBase& state, float value);
// The blows that follow deal the next hit of the attack table.
void NextValues(FsmEnemyLogicBase& state, float value);

// Puts an item at a point of the body, facing as the enemy does, and calls launch(item, attack, enemy). Nothing is
// released while the projectile table gives the state no hit.
template <class Item>
EventAction Release(PoolCreator<Item> create, Vec2 point, auto launch) {
  return [=](FsmEnemyLogicBase& state, float) {
    auto& attack = dynamic_cast<FsmEnemyAttackBase&>(state);
    EnemyBaseEntity& enemy = state.Enemy();
    Item* item =
        attack.CreateAttackItem(create, enemy.FacingPose().At(enemy.ConverLocalPositionToWorldPosition(point)));
    if (!item) return;
    if (const std::optional<BattleAttackData> armed = attack.ItemAttack(*item)) return launch(*item, *armed, enemy);
    item->Unspawn();
  };
}
template <class Item>
EventAction Release(Vec2 point, auto launch) {
  return Release(&ItemObjectPoolComponent::CreateAs<Item>, point, launch);
}

}  // namespace qv::Act

namespace qv {

// The two rules of every attack that strikes more than once.
inline const EventRule kResetAttackID{"ResetAttackID", Act::NewAttackID};
inline const EventRule kAddAttackIndex{"AddAttackIndex", Act::NextValues};

}  // namespace qv
