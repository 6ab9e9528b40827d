#include "game/items/effects/wind_force.h"

#include "game/characters/base/character_body.h"

namespace qv {

void WindForce::Describe(Fields& fields) {
  fields("Radius", m_radius);
  fields("Speed", m_speed);
}

// Characters set their own velocity in every step, so the wind is a push that lasts one step.
void WindForce::OnFixedStep() {
  static const LayerMask kBlown{"Player"};
  for (Collider* collider : Physics::Get().OverlapAll(Shape::Circle(Position(), m_radius), kBlown)) {
    auto* body = collider->Object().Find<CharacterBody>();
    if (!body) continue;
    const Vec2 away = body->ConverWorldDirectionToLocalDirection(body->Position() - Position());
    const float speed = Lerp(m_speed, m_speed / 2, Length(away) / m_radius);
    body->AddMovementOffset({Sign(away.x) * speed, 0}, Clock::FixedStep(), /*curveName=*/"");
  }
}

}  // namespace qv
