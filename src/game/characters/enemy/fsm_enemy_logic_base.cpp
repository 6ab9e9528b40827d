/*
 * Runs what enemy states share: clip events are matched against the state's rule table, and each
 * matching rule's action gets the state itself. Actions can leave a sound ID or a trail on the
 * state, and OnLeave clears both, so the next visit starts without them.
 */
#include "game/characters/enemy/fsm_enemy_logic_base.h"

#include "game/characters/enemy/enemy_base_entity.h"
#include "game/items/effects/trail_items.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

constexpr float kTrailLingerSeconds = 0.2f;

}  // namespace

FsmEnemyLogicBase::FsmEnemyLogicBase(EnemyBaseEntity& enemy, std::string_view animation, EventTable events)
    : FsmWalkerLogicBase(enemy), m_enemy(enemy), m_events(std::move(events)) {
  AnimationName = animation;
}

ObjectBaseEntity* FsmEnemyLogicBase::Target() const { return m_enemy.CurrentEnemy(); }

void FsmEnemyLogicBase::FaceTarget() {
  if (const ObjectBaseEntity* target = Target()) FaceTowards(target->Position());
}

bool FsmEnemyLogicBase::IsClearOfOpponents(Vec2 direction, float widths) const {
  return m_enemy.CapsuleCheckHorizontalDirectionEnemy(direction, widths * m_enemy.Width(), m_enemy.Position());
}

void FsmEnemyLogicBase::EndTrail() {
  // The trail may have gone on to another use since, and must not be hidden then.
  if (Trail.IsSameUse()) Trail->DelayHide(kTrailLingerSeconds);
  Trail = nullptr;
}

void FsmEnemyLogicBase::OnLeave(const FsmData& next) {
  SoundCue::Stop(std::exchange(AttackSoundID, 0));
  EndTrail();
}

void FsmEnemyLogicBase::OnAnimationEventCallBack(std::string_view key, float value) {
  for (const EventRule& rule : m_events) {
    // Checked anew for each rule, because an earlier action may have switched the state.
    if (rule.Event == key && IsCurrent()) rule.Action(*this, value);
  }
}

}  // namespace qv
