// Turns a collider's pieces into Box2D fixtures.
#pragma once

#include "engine/physics/box2d_internal.h"
#include "engine/physics/collider_proxy.h"

namespace qv {

// A fixture carries its collider's layer, which only changes with new fixtures, so that the broad phase can judge its
// many pairs without leaving the fixtures. Box2D's own filter is not used.
inline std::uint16_t LayerOfFixture(LayerId layer) { return static_cast<std::uint16_t>(layer.Index()); }
inline int LayerOfFixture(const b2Fixture& fixture) { return fixture.GetFilterData().categoryBits; }

// `toBody` maps the world into the body's space. Fixtures that still fit are kept, and their contacts with them.
// Answers whether they were made anew.
bool FitFixtures(ColliderProxy& proxy, b2Body& body, const Affine& toBody);
void DestroyFixtures(ColliderProxy& proxy);

// The body's moment of inertia for a mass of 1, taking it for the box around its fixtures.
float InertiaPerMass(const b2Body& body);

}  // namespace qv
