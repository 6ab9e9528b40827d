/*
 * Plays short character effects as routines that animate a sprite or a position and then return
 * the item to its pool. SetData starts the routine, and Tween hands its callback a progress from 0
 * to 1. As items are reused, what an earlier run left behind has to be set again or switched off
 * in OnUnspawn.
 */
#include "game/items/effects/status_items.h"

#include "game/services/tween.h"

namespace qv {

void ShieldEffectItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Sprite", m_spr);
  fields("Scale", m_ac);
  fields("ScaleRatio", m_scaleRatio);
  fields("StartFadeTime", m_startFadeTime);
  fields("DelayTime", m_delayTime);
  fields("HideFadeTime", m_hideFadeTime);
}

Routine ShieldEffectItem::Play() {
  co_await Tween(m_startFadeTime, [this](float done) {
    // Setting the full colour also undoes the zero alpha that the previous run ended with.
    m_spr->Color = kWhite.WithAlpha(done);
    m_spr->Object().SetLocalScale(Vec2(m_scaleRatio * m_ac.Evaluate(done)));
  });
  co_await Seconds(m_delayTime);
  // Only alpha changes here, so the bubble keeps the size it swelled to. The three stages last 0.1
  // + 0.5 + 0.4 = 1 second by default.
  co_await Tween(m_hideFadeTime, [this](float done) { m_spr->Color.a = 1 - done; });
  Unspawn();
}

void DefendCounterFireEffectItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("DelayHideTime", m_delayHideTime);
  fields("Effect", m_goEffect);
  fields("Shield", m_sprShield);
  fields("StartPoint", m_startPoint);
  fields("EndPoint", m_endPoint);
  fields("Scale", m_acvScale);
  fields("Move", m_acvMove);
  fields("Fade", m_acvFade);
}

Routine DefendCounterFireEffectItem::Play() {
  m_goEffect->SetActive(true);
  // One progress value drives all three curves, so fade, move and scale stay in step whatever
  // m_delayHideTime is.
  co_await Tween(m_delayHideTime, [this](float done) {
    m_sprShield->Color = kWhite.WithAlpha(m_acvFade.Evaluate(done));
    m_sprShield->Object().SetLocalPosition(Lerp(m_startPoint, m_endPoint, m_acvMove.Evaluate(done)));
    m_sprShield->Object().SetLocalScale(Vec2(m_acvScale.Evaluate(done)));
  });
  Unspawn();
}

void QuickSilverFlashEffectItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("DelayHideTime", m_delayHideTime);
}

void QuickSilverFlashEffectItem::SetData(Vec2 startPosition, SceneObject& target, float moveTime) {
  m_startPosition = startPosition;
  m_target = &target;
  m_moveTime = moveTime;
  // Comes after the three fields, since Chase reads them.
  StartOrStopMoving(true);
  m_goEffect->SetActive(true);
}

// The wait before the return is part of Chase, so passing false cancels that return as well as the
// flight.
void QuickSilverFlashEffectItem::StartOrStopMoving(bool value) { m_moving.StartOrStop(*this, value, Chase()); }

Routine QuickSilverFlashEffectItem::Chase() {
  Vec2 lastSeen = m_startPosition;
  co_await Tween(m_moveTime, [&](float done) {
    // The end point follows the target while it exists. Once it is gone, the streak heads for the
    // last place seen, or stays at its start if there never was one.
    if (m_target) lastSeen = m_target->Position();
    Object().SetPosition(Lerp(m_startPosition, lastSeen, done));
  });
  co_await UnspawnAfter(m_delayHideTime);
}

void SpriteFadeItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Sprite", m_sprr);
}

void SpriteFadeItem::SetData(const SpriteRenderer& body, float delayTime, float startFade) {
  Pose::Of(body.Object()).ApplyTo(Object());
  Object().SetLocalScale(body.Object().LocalScale());
  m_sprr->Sprite = body.Sprite;
  m_sprr->Color = body.Color;
  m_sprr->FlipX = body.FlipX;
  StartRoutine(Fade(delayTime, startFade));
}

Routine SpriteFadeItem::Fade(float delayTime, float startFade) {
  // Overrides the alpha copied from the body and keeps its tint: from a startFade of 0.6, it is
  // 0.3 halfway. The parameters are taken by value, so they outlive the caller during the wait.
  co_await Tween(delayTime, [&](float done) { m_sprr->Color.a = Lerp(startFade, 0, done); });
  Unspawn();
}

}  // namespace qv
