/*
 * Sets up streaks and ends them on request, either at once or after a delay that lets them die
 * away. Neither item times itself: without a call from its creator, it stays.
 */
#include "game/items/effects/trail_items.h"

namespace qv {

void TrailLineItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_effect);
}

void TrailLineItem::SetData(Color startColor, Color endColor, float startWidth, float fadeTime) {
  m_effect->StartColor = startColor;
  m_effect->EndColor = endColor;
  m_effect->StartWidth = startWidth;
  m_effect->Time = fadeTime;
  // Drops the points of the last use before the streak is shown, or it could stretch from the old
  // place.
  m_effect->Clear();
  m_effect->Object().SetActive(true);
}

void TrailLineItem::DelayHide(float delayTime) {
  if (IsActive()) StartRoutine(UnspawnAfter(delayTime));
}

void MoveTrailLightPointItem::SetData(LightTrailStyle style) {
  // The enum value is the child's index: Red is 1, so only the second child is on.
  for (SceneObject* trail : Object().Children()) trail->SetActive(trail->SiblingIndex() == static_cast<int>(style));
}

void MoveTrailLightPointItem::StartDelayHide(bool value, float delayTime) {
  // Stopping first lets false, or a new delay, cancel a pending return.
  m_delayHide.Stop();
  if (!value || !IsActive()) return;
  Object().SetParent(&MyGameEntry::MyItemObjectPool->Parent());
  m_delayHide.Start(*this, UnspawnAfter(delayTime));
}

void MoveTrailLightPointItem::OnUnspawn() {
  for (SceneObject* trail : Object().Children()) trail->SetActive(false);
}

}  // namespace qv
