/*
 * Shows that an attack is coming, and then sends the item back to its pool. In both items SetData
 * readies the visible parts and starts a routine that animates them and ends by unspawning.
 * OnUnspawn clears what SetData switched on, so that the next use starts afresh.
 */
#include "game/items/effects/warning_items.h"

#include "game/services/tween.h"

namespace qv {
namespace {

constexpr float kRepeatsPerUnit = 0.2f;

}  // namespace

void WarnTipItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("Tip", m_tfTip);
  fields("StartPosition", m_startPosition);
  fields("EndPosition", m_endPosition);
  fields("Move", m_ac);
  fields("MoveTime", m_moveTime);
  fields("Sound", m_sound);
}

void WarnTipItem::SetData(float delayTime) {
  m_goEffect->SetActive(true);
  StartRoutine(Play(delayTime));
  m_sound.Play(Position());
}

Routine WarnTipItem::Play(float delayTime) {
  co_await Tween(m_moveTime, [this](float done) {
    m_tfTip->SetLocalPosition(Lerp(m_startPosition, m_endPosition, m_ac.Evaluate(done)));
  });
  // The stay counts from the end of the move: with a delay of 1 the mark is out for 0.3 + 1 = 1.3
  // seconds.
  co_await UnspawnAfter(delayTime);
}

void AttackDirectionLineItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_effect);
  fields("Material", m_mat);
  fields("StartPoint", m_goStartPoint);
  fields("EndPoint", m_goEndPoint);
  fields("Speed", m_speed);
}

void AttackDirectionLineItem::SetData(float delayTime, Vec2 start, Vec2 end) {
  m_goStartPoint->SetPosition(start);
  m_goEndPoint->SetPosition(end);
  m_effect->Points = {start, end};
  m_effect->Material = m_mat->Copy();
  m_effect->Material->Tiling = {Distance(start, end) * kRepeatsPerUnit, 1};
  StartRoutine(Scroll(delayTime, Distance(start, end)));
}

Routine AttackDirectionLineItem::Scroll(float delayTime, float length) {
  // At a speed of 3 a 10-unit line shifts its offset by 0.3 a second; one without length stands
  // still, which avoids a division by zero.
  const float repeatsPerSecond = length > 0 ? m_speed / length : 0;
  co_await Tween(delayTime, [&](float) { m_effect->Material->Offset.x -= repeatsPerSecond * Clock::Delta(); });
  Unspawn();
}

}  // namespace qv
