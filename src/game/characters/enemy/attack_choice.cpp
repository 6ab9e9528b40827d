// How an enemy sizes up its target, and which of its attacks it picks.
#include <algorithm>

#include "game/characters/enemy/enemy_base_entity.h"
#include "game/characters/enemy/fsm_enemy_logic_base.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// A need counts only when the choice sets it. The ground is asked last, so a choice that already
// fails on sight or level never pays for the walk.
bool NeedsAreMet(const BattleFsmPropertyData& choice, const TargetSurvey& survey) {
  return (!choice.NeedVisiable || survey.IsVisiable) && (!choice.NeedHorizontal || survey.HorizontalVisible) &&
         (!choice.NeedMoveableTargetPosition || survey.MoveableTargetPosition.Leads());
}

// Both ends belong to the reach: with 2 and 5, a target at exactly 2 or exactly 5 still counts.
bool IsInReach(const BattleFsmPropertyData& choice, float distance) {
  return choice.MinAttackDistance <= distance && distance <= choice.MaxAttackDistance;
}

}  // namespace

// Rebuilds the choices at each show, after AddStates, because each one is tied to a state that
// must already be in the machine. Without a table row the list stays empty, and the enemy finds no
// attack.
void EnemyBaseEntity::FullDataRowPropertyData() {
  m_choices.clear();
  const DREnemyAttack* row = MyGameEntry::MyDataTable->GetEnemyAttack(Data().TypeId);
  if (!row) return;
  for (BattleFsmPropertyData choice : row->BattlePropertyData) {
    if (choice.FsmType.empty()) continue;  // reported when the table was read
    // The cast gives null for a missing state and for one of another type. Both are kept out,
    // since IsReady calls through FsmLogic without asking.
    choice.FsmLogic = dynamic_cast<FsmEnemyLogicBase*>(States.GetFsm(choice.FsmType));
    // The first listing of a state wins.
    const bool isRepeated = std::ranges::count(m_choices, choice.FsmType, &BattleFsmPropertyData::FsmType) > 0;
    if (choice.FsmLogic && !isRepeated) {
      m_choices.push_back(std::move(choice));
    } else {
      Log::Error("Enemy {} skips the attack '{}': it has no such state, or it is listed twice.", Data().TypeId,
                 choice.FsmType);
    }
  }
}

Vec2 EnemyBaseEntity::EnemyHorizontalDirection(const ObjectBaseEntity& target) const {
  return WorldGravity::HorizontalPart(target.Position() - Position());
}

bool GroundToTarget::Leads() const {
  if (!m_walker) return false;
  // The answer is kept, so several choices that ask about the same survey cost one walk.
  if (!m_leads) m_leads = m_walker->CheckTargetDirectionGround(m_from, m_way, *m_target, Length(m_way));
  return *m_leads;
}

TargetSurvey EnemyBaseEntity::Survey(const ObjectBaseEntity& target) const {
  const Vec2 way = EnemyHorizontalDirection(target);
  return {.Distance = Length(way),
          .IsVisiable = IsVisibleTargetToSelf(target.Self()),
          .HorizontalVisible = IsHorizontalDirection(target.Self()),
          .MoveableTargetPosition = GroundToTarget(*this, Position(), way, target.Self())};
}

// No attack is started on one who cannot be hurt: it would land the moment that he can.
bool EnemyBaseEntity::MayStrike(const ObjectBaseEntity* target) const {
  return IsEnemy(target) && !target->IsUnhurtable();
}

bool EnemyBaseEntity::AttackableTarget(const ObjectBaseEntity* target, bool ignoreHorizontal) const {
  if (!MayStrike(target) || m_choices.empty()) return false;
  TargetSurvey survey = Survey(*target);
  // Changes only this local survey, so that a need for level ground between the two is waived for
  // the question below.
  survey.HorizontalVisible |= ignoreHorizontal;
  return std::ranges::any_of(m_choices, [&](const auto& choice) { return NeedsAreMet(choice, survey); });
}

bool EnemyBaseEntity::IsReady(const BattleFsmPropertyData& choice) const {
  // The cool-down runs from the step in which the state was last left, not entered, and the attack
  // now in progress is never ready.
  return !choice.FsmLogic->IsCurrent() && Clock::HasReachedSince(choice.FsmLogic->LeaveStep, choice.CDTime);
}

FsmEnemyLogicBase* EnemyBaseEntity::GetFsmBattleAttack(const TargetSurvey& survey) const {
  const BattleFsmPropertyData* best = nullptr;
  for (const BattleFsmPropertyData& choice : m_choices) {
    const bool suits = IsReady(choice) && IsInReach(choice, survey.Distance) && NeedsAreMet(choice, survey);
    // Strictly greater keeps the earlier choice on a tie: priorities 3, 5, 5 give the second.
    if (suits && (!best || choice.Priority > best->Priority)) best = &choice;
  }
  return best ? best->FsmLogic.Get() : nullptr;
}

FsmEnemyLogicBase* EnemyBaseEntity::GetFsmBattleAttack(const TargetSurvey& survey, Vec2 targetPosition) const {
  return CheckHeight(Position(), targetPosition, Data().HeightDistance) ? GetFsmBattleAttack(survey) : nullptr;
}

float EnemyBaseEntity::CurrentAttackMaxDistance() const {
  float reach = 0;
  for (const BattleFsmPropertyData& choice : m_choices) {
    // With every attack cooling down the reach stays 0.
    if (IsReady(choice)) reach = std::max(reach, choice.MaxAttackDistance);
  }
  return reach;
}

float EnemyBaseEntity::CurrentAttackMaxDistanceIgoreCDTime() const {
  float reach = 0;
  for (const BattleFsmPropertyData& choice : m_choices) reach = std::max(reach, choice.MaxAttackDistance);
  return reach;
}

bool EnemyBaseEntity::IsVisiblePlayer(const SceneObject& target, float distance) const {
  if (!CheckHeight(Position(), target.Position(), Data().HeightDistance)) return false;
  // The cast starts at the body's centre but runs along the way between the two positions, and it
  // succeeds only on a collider whose object's tag is in EnemyTagNames.
  return Physics::Get().CastMeets(
      Shape::Point(BodyCenter()), target.Position() - Position(), distance, Data().CheckEnemyVisibleMask,
      [this](const Collider& collider) { return std::ranges::count(Data().EnemyTagNames, collider.Object().Tag) > 0; });
}

const ColliderList& EnemyBaseEntity::ExcuteBattleCollision(const BattleAttackColliderData& box) {
  return m_resultTemp = Touching(HitBoxShape(box), Data().AllAttackableMask);
}

}  // namespace qv
