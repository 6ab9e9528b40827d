/*
 * Turns settings from an enemy's event table into the closures that its clip events run. A factory
 * is called once, while the table is built; its closure runs whenever the clip fires the event,
 * and gets the running state and the event's value. What a sound or a trail starts is kept in that
 * state, so that a later event can end it.
 */
#include "game/enemies/standard/event_actions.h"

#include "framework/sound/sound_component.h"
#include "game/events/camera_events.h"
#include "game/items/effects/trail_items.h"
#include "game/services/sound_cue.h"
#include "game/services/utilities/extend_tool.h"

namespace qv::Act {

int PlaySoundAt(const EnemyBaseEntity& enemy, std::string_view file, float startTime, float volume) {
  const std::string path = fmt::format("Sounds/Attacks/Enemy/{}", file);
  return SoundCue{.Path = path, .StartTime = startTime, .Volume = volume, .SpatialBlend = 1}.Play(enemy.Position());
}

// The closure holds a view of the name, not a copy, so the text must outlive it, as a literal
// does.
EventAction Sound(std::string_view file, float startTime, float volume) {
  return [=](FsmEnemyLogicBase& state, float) {
    state.AttackSoundID = PlaySoundAt(state.Enemy(), file, startTime, volume);
  };
}

EventAction LastingSound(std::string_view file, float startTime, float volume) {
  return [=](FsmEnemyLogicBase& state, float) { PlaySoundAt(state.Enemy(), file, startTime, volume); };
}

EventAction FadeSound(float seconds) {
  return [=](FsmEnemyLogicBase& state, float) {
    // The id is zeroed as it is handed over, so a second fade does not name the old sound again.
    MyGameEntry::Sound->StopSound(std::exchange(state.AttackSoundID, 0), seconds);
  };
}

EventAction Step(StepRule rule) {
  return [rule](FsmEnemyLogicBase& state, float value) {
    EnemyBaseEntity& enemy = state.Enemy();
    const Vec2 way = enemy.Forward() * (rule.Signed ? ExtendTool::GetNormalFloat(value) : 1);
    // A refused step returns before SetVelocity and leaves the velocity as it was.
    if (!state.HasFloor(way, rule.Ground)) return;
    const Vec2 lookout = rule.OpponentAhead ? enemy.Forward() : way;
    if (rule.Opponent > 0 && !state.IsClearOfOpponents(lookout, rule.Opponent)) return;

    // At BattleMoveSpeed 100, a step of 0.02, value 1.5 and factor 1 this is 3, or -3 along x when
    // BodyDirection is -1.
    const float speed = enemy.Data().BattleMoveSpeed * state.FixedDeltaTime * value * rule.Factor;
    const float sink = rule.Falls ? state.FixedDeltaTime * enemy.Data().GravityPower : enemy.MoveVelocity.y;
    state.SetVelocity({enemy.BodyDirection() * speed, sink});
    if (rule.AfterImage) enemy.ShowTrilFade();
  };
}

EventAction TrailOn(TrailLook look) {
  return [look](FsmEnemyLogicBase& state, float) {
    // The state has room for one trail, so the old one ends before its handle is overwritten.
    state.EndTrail();
    EnemyBaseEntity& enemy = state.Enemy();
    state.Trail = enemy.AttachItem(MyGameEntry::MyItemObjectPool->CreateTrailLineItem(),
                                   Vec2{look.Offset.x * enemy.BodyDirection(), look.Offset.y});
    if (state.Trail) state.Trail->SetData(look.Start, look.End, look.Width, look.FadeSeconds);
  };
}

void TrailOff(FsmEnemyLogicBase& state, float value) { state.EndTrail(); }

EventAction ShakeScreen(float seconds, float strength) {
  return [=](FsmEnemyLogicBase& state, float) {
    Fire(RequestShakeScreenEffectEventArgs{.Time = seconds, .Strength = strength}, &state);
  };
}

// The cast is to a reference, so in a state that is no attack it throws std::bad_cast.
void NewAttackID(FsmEnemyLogicBase& state, float value) { dynamic_cast<FsmEnemyAttackBase&>(state).ResetAttackID(); }

void NextValues(FsmEnemyLogicBase& state, float value) { ++dynamic_cast<FsmEnemyAttackBase&>(state).AttackIndex; }

}  // namespace qv::Act
