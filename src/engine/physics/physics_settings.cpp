/*
 * Turns the authored layer rules into bit masks, one per layer, that can be looked up by index.
 * The default constructor fills the masks, while the one that reads JSON starts from empty ones
 * and adds what the rules name. All rules pass through LetCollide and LetSense, which keep the
 * matrices consistent.
 */
#include "engine/physics/physics_settings.h"

namespace qv {
namespace {

struct LayerRules {
  std::vector<LayerId> Collides;
  std::vector<LayerId> Senses;
  bool OneWay = false;

  void Describe(Fields& fields) {
    fields("Collides", Collides);
    fields("Senses", Senses);
    fields("OneWay", OneWay);
  }
};

void Include(LayerMask& mask, LayerId layer) { mask = mask | layer; }

}  // namespace

PhysicsSettings::PhysicsSettings() {
  for (Matrix* matrix : {&m_collides, &m_sensedFrom, &m_sensing}) matrix->fill(LayerMask::All());
}

PhysicsSettings::PhysicsSettings(const Json& json) {
  json.AllowOnly({"Gravity", "Layers"});
  m_gravity = json.Vec2Or("Gravity", m_gravity);
  const Json& layers = json["Layers"];
  for (const auto& [name, entry] : layers.Members()) {
    // A rule may only name layers that have an entry of their own under "Layers"; any other fails
    // at the entry that names it.
    const auto declared = [&, &place = entry](LayerId other) {
      if (!layers.Find(other.Name())) place.Fail(fmt::format("there is no layer \"{}\"", other.Name()));
      return other;
    };
    const LayerId layer(name);
    const auto rules = ReadContent<LayerRules>(entry);
    for (const LayerId other : rules.Collides) LetCollide(layer, declared(other));
    for (const LayerId other : rules.Senses) LetSense(layer, declared(other));
    if (rules.OneWay) Include(m_oneWay, layer);
  }
}

// Collision is mutual, so naming it in one of the two layers' entries is enough. It also lets the
// triggers of each layer sense the other.
void PhysicsSettings::LetCollide(LayerId a, LayerId b) {
  Include(m_collides[a.Index()], b);
  Include(m_collides[b.Index()], a);
  LetSense(a, b);
  LetSense(b, a);
}

// Sensing runs one way and is stored from both ends, so both matrices have to change together.
void PhysicsSettings::LetSense(LayerId trigger, LayerId sensed) {
  Include(m_sensedFrom[trigger.Index()], sensed);
  Include(m_sensing[sensed.Index()], trigger);
}

}  // namespace qv
