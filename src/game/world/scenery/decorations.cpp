/*
 * Runs the small decorations of a level. Splinters fly when ExcuteSplash is called and flip-books
 * advance on physics steps, while looks, lighting and colliders are settled once at the start.
 * RandomPlantAnimation holds no pictures itself: it switches the flip-books below it, and a
 * flip-book that is switched on again starts over from its first picture.
 */
#include "game/world/scenery/decorations.h"

#include "engine/physics/collider.h"

namespace qv {
namespace {

constexpr float kFragmentSeconds = 3;
constexpr float kFragmentSpread = 2;  // up and down the object's height

}  // namespace

void FragmentSplash::Describe(Fields& fields) {
  fields("Fragments", m_rd2D);
  fields("Parent", m_tfParent);
  fields("MinForce", m_minForce);
  fields("MaxForce", m_maxForce);
  fields("MinHeight", m_minHeight);
  fields("MaxHeight", m_maxHeight);
}

void FragmentSplash::ExcuteSplash(float direction) {
  m_tfParent->SetActive(true);
  const Vec2 away = Normalized(Object().Right()) * (direction < 0 ? -1.f : 1.f);
  for (const auto& fragment : m_rd2D) {
    // The same pieces serve each burst, so speed left from the last one must go before the new
    // throw.
    fragment->Velocity = {};
    fragment->Object().SetLocalPosition({0, Random::Range(-kFragmentSpread, kFragmentSpread)});
    fragment->Object().SetLocalRotation(Random::Range(0.f, 360.f));
    // Only the two parts are unit vectors, not their sum, so a steeper throw is also a stronger
    // one: up 1 and force 200 give 200 sideways and 200 upward, about 283 in all.
    const Vec2 throwing = away + Normalized(Object().Up()) * Random::Range(m_minHeight, m_maxHeight);
    fragment->AddForce(throwing * Random::Range(m_minForce, m_maxForce));
  }
  m_corHide.Start(*this, HideLater());
}

Routine FragmentSplash::HideLater() {
  co_await Seconds(kFragmentSeconds);
  Hide();
}

void SpriteAnimationTool::Describe(Fields& fields) {
  fields("Renderer", m_sr);
  fields("Sprites", m_sprites);
  fields("UpdateTime", m_updateTime);
  fields("ReversPlay", m_reversPlay);
}

// The first picture waits a full m_updateTime; until then the renderer keeps what it shows.
void SpriteAnimationTool::OnEnabled() {
  m_currentTime.Start(m_updateTime);
  m_index = m_reversPlay ? static_cast<int>(m_sprites.size()) - 1 : 0;
}

void SpriteAnimationTool::OnFixedStep() {
  // A flip-book without pictures has nothing to show.
  if (m_sprites.empty()) return;
  if (!m_currentTime.Tick()) return;
  m_currentTime.Start(m_updateTime);
  const int count = static_cast<int>(m_sprites.size());
  // Brings an index from outside the list back into it: with 4 pictures, -1 becomes 3.
  m_index = (m_index % count + count) % count;
  m_sr->Sprite = m_sprites[m_index];
  // Backwards is a step of count - 1, which avoids negative numbers: with 4 pictures, 0 goes to 3,
  // then 2.
  m_index = (m_index + (m_reversPlay ? count - 1 : 1)) % count;
}

void SpriteReceiveShadows::Describe(Fields& fields) {
  fields("Renderer", m_sr);
  fields("ShadowMode", m_shadowMode);
}

void SpriteReceiveShadows::OnCreated() {
  if (!m_sr) m_sr = Object().Find<SpriteRenderer>();
}

// Light and shadow fall together on whatever is lit.
void SpriteReceiveShadows::OnStarted() {
  if (!m_sr) return;
  // A material that is already lit is left as it is, and a sprite without one still gets its
  // shadow mode.
  if (m_sr->Material && !m_sr->Material->Lit) m_sr->OwnMaterial().Lit = true;
  m_sr->SetShadowCasting(m_shadowMode);
}

void RandomObjectItem::Describe(Fields& fields) { fields("RandomSet", RandomSet); }

void RandomObjectItem::OnStarted() {
  if (RandomSet.empty()) return;
  for (const auto& look : RandomSet) look->SetActive(false);
  // Relies on the upper bound being left out: three looks draw 0, 1 or 2.
  RandomSet[Random::Range(0, static_cast<int>(RandomSet.size()))]->SetActive(true);
}

// A piece may switch its plants before they have woken, so they gather their flip-books at the first need.
const std::vector<Ref<SpriteAnimationTool>>& RandomPlantAnimation::Tools() {
  // The flag is set even if the search finds nothing, so it runs once; flip-books added later are
  // not picked up.
  if (!std::exchange(m_isGathered, true)) {
    for (SpriteAnimationTool* tool : Object().FindAllInChildren<SpriteAnimationTool>()) m_sats.emplace_back(tool);
  }
  return m_sats;
}

// The first flip-book speaks for the rest, as SetEnabled switches them together.
bool RandomPlantAnimation::Enabled() { return !Tools().empty() && Tools().front()->IsActive(); }

void RandomPlantAnimation::SetEnabled(bool value) {
  for (const auto& tool : Tools()) tool->SetEnabled(value);
}

void AuToSetSpriteCollider::Describe(Fields& fields) { fields("AllGroundParent", m_allGroundParent); }

void AuToSetSpriteCollider::OnStarted() {
  for (const auto& parent : m_allGroundParent) {
    // Only direct children are visited, and one that already has a box keeps it.
    for (SceneObject* child : parent->Children()) {
      const auto* sprite = child->Find<SpriteRenderer>();
      if (sprite && !child->Find<BoxCollider>()) child->Add<BoxCollider>().SetSize(sprite->DrawnSize());
    }
  }
}

}  // namespace qv
