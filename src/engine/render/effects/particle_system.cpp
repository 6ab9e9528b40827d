/*
 * Simulates particles once a frame and draws them from the state that this leaves. The late update
 * starts a pending cycle, then moves the living particles and removes the finished ones, emits new
 * ones and measures the bounds around them. Rates add up in a shared debt whose whole part is
 * emitted and whose fraction is carried to the next frame. Two random shares stay with each
 * particle, so its place in the velocity ranges does not jitter from frame to frame.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/render/stock_sprites.h"
#include "engine/scene/decoration_random.h"

namespace qv {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestPrewarm = 30;
constexpr float kShortestSpan = 0.001f;
constexpr float kPlainWidth = 3 / kPixelsPerUnit;
// A longer move in one frame is a jump to another place, and leaves no particles on the way.
constexpr float kLongestTravel = 4;

Color ColorAt(const std::vector<Color>& stops, float share) {
  if (stops.empty()) return kWhite;
  // Three stops and a share of 0.75 give place 1.5, halfway between the second and third. At a
  // share of 1 there is no next stop, hence the min.
  const float place = share * (stops.size() - 1);
  const std::size_t before = TruncateToInt(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

const auto& ItemAt(const auto& items, float share) {
  // The items must not be empty. With 4 of them a share of 0.5 picks index 2, and a share of 1 is
  // held at index 3.
  return items[std::min<std::size_t>(TruncateToInt(share * items.size()), items.size() - 1)];
}

}  // namespace

void FieldCodec<ParticleRange>::Load(const Json& json, ParticleRange& range, const FieldSource&) {
  const Vec2 ends = json.IsNumber() ? Vec2(json.AsFloat()) : json.AsVec2();
  range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Emission", Emission);
  fields("Loop", Loop);
  fields("Prewarm", Prewarm);
  fields("Delay", Delay);
  fields("Duration", Duration);
  fields("Burst", Burst);
  fields("Rate", Rate);
  fields("RatePerUnit", RatePerUnit);
  fields("MaxParticles", MaxParticles);
  fields("Shape", Shape);
  fields("Radius", Radius);
  fields("BoxSize", BoxSize);
  fields("WorldSpace", WorldSpace);
  fields("Lifetime", Lifetime);
  fields("Speed", Speed);
  fields("Direction", Direction);
  fields("Radial", Radial);
  fields("Gravity", Gravity);
  fields("Drag", Drag);
  fields("VelocityX", VelocityX);
  fields("VelocityY", VelocityY);
  fields("Sway", Sway);
  fields("Rotation", Rotation);
  fields("Spin", Spin);
  fields("Frames", Frames);
  fields("RandomFrame", RandomFrame);
  fields("Sprite", Sprite);
  fields("Soft", Soft);
  fields("Size", Size);
  fields("Stretch", Stretch);
  fields("Colors", Colors);
  fields("ColorOverLife", ColorOverLife);
  fields("AlphaOverLife", AlphaOverLife);
  fields("SizeOverLife", SizeOverLife);
}

void ParticleSystem::Play() { m_begun = false; }

void ParticleSystem::OnEnabled() {
  Drawable::OnEnabled();
  Clear();
  Play();
}

void ParticleSystem::OnLateUpdate() {
  if (!m_begun) Begin();
  Advance(Clock::Delta());
  MeasureBounds();
}

// Waits for the end of the frame, because pooled effects are switched on first and placed afterwards.
void ParticleSystem::Begin() {
  m_begun = true;
  m_lastPosition = Object().DrawPosition();
  m_random = DecorationStream(Object(), m_lastPosition);
  m_cycleTime = -Delay;
  m_owed = 0;
  m_burstDue = true;
  if (!Prewarm) return;

  // No particle lives longer than this, so one born earlier would be gone by now. A lifetime of 2
  // takes about 20 steps.
  const float span = std::min(std::max(Lifetime.From, Lifetime.To), kLongestPrewarm);
  for (float done = 0; done < span; done += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
  // Moves first, so that particles born below do not age or fly in the frame of their birth.
  Move(seconds);
  const Vec2 position = Object().DrawPosition();
  Vec2 wayBack = std::exchange(m_lastPosition, position) - position;
  if (!WorldSpace || Length(wayBack) > kLongestTravel) wayBack = {};

  // Taken before AdvanceCycle changes the time; travel during the delay or after the last cycle
  // adds nothing.
  const bool running = m_cycleTime >= 0 && m_cycleTime < Duration;
  if (running) m_owed += RatePerUnit * Length(wayBack);
  const int burst = AdvanceCycle(seconds);
  const int steady = TruncateToInt(m_owed);
  // Of 2.7 owed particles, 2 are emitted now and 0.7 wait.
  m_owed = Repeat(m_owed, 1);
  // By now the cycle has advanced and the debt is settled, so switching Emission back on does not
  // release a saved-up crowd.
  if (!Emission) return;
  for (int i = 0; i < burst && Count() < MaxParticles; ++i) Emit({});
  // A random point on the way back spreads the births along the path, where a fast object would
  // otherwise leave clumps.
  for (int i = 0; i < steady && Count() < MaxParticles; ++i) Emit(wayBack * m_random.Value());
}

// Answers how many particles burst now.
int ParticleSystem::AdvanceCycle(float seconds) {
  const float duration = std::max(Duration, kShortestSpan);
  if (Loop && m_cycleTime >= duration) {
    m_cycleTime = Repeat(m_cycleTime, duration);
    // With a duration of 1 and steps of 0.2, a cycle at 0.9 ends at 1.1 and is paid for 0.1 only.
    // The next call wraps to 0.1 and pays that remainder here.
    m_owed += Rate * std::min(m_cycleTime, seconds);
    m_burstDue = true;
  }
  const float before = std::exchange(m_cycleTime, m_cycleTime + seconds);
  m_owed += Rate * (Clamp(m_cycleTime, 0, duration) - Clamp(before, 0, duration));
  // The flag is cleared only once the delay is over, because the left side is tested first.
  return m_cycleTime >= 0 && std::exchange(m_burstDue, false) ? Burst : 0;
}

void ParticleSystem::Move(float seconds) {
  // Exponential, so that two half steps slow a particle just as much as one whole step.
  const float kept = std::exp(-Drag * seconds);
  for (Particle& particle : m_particles) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity + Gravity * seconds) * kept;
    particle.Position += VelocityOf(particle) * seconds;
    particle.Rotation += particle.Spin * seconds;
  }
  std::erase_if(m_particles, [this](const Particle& particle) {
    return particle.Age >= particle.Lifetime || IsUnderFloor(particle);
  });
}

bool ParticleSystem::IsUnderFloor(const Particle& particle) const {
  return !m_floor.Heights.empty() && VelocityOf(particle).y < 0 && m_floor.IsBelow(particle.Position);
}

std::vector<Vec2> ParticleSystem::Positions() const {
  std::vector<Vec2> positions;
  positions.reserve(m_particles.size());
  for (const Particle& particle : m_particles) positions.push_back(particle.Position);
  return positions;
}

void ParticleSystem::Emit(Vec2 shift) {
  // The base's transform by name, since the override is the identity in world space. Particles
  // that go along with the object are born in local space and get its pose when drawn.
  const Affine space = WorldSpace ? Drawable::DrawTransform() : Affine();
  const Vec2 place = BirthPlace();
  // The middle itself has no outward direction, so it falls back on Direction.
  const Vec2 heading = Radial && place != Vec2() ? Normalized(place) : DirectionOf(Roll(Direction));
  m_particles.push_back({
      .Position = space.Point(place) + shift,
      .Velocity = space.Vector(heading * Roll(Speed)),
      .Shares = {m_random.Value(), m_random.Value()},
      .Age = 0,
      .Lifetime = std::max(Roll(Lifetime), kShortestSpan),
      .Scale = Length(space.AxisY),
      .Width = Roll(Size),
      .Rotation = Roll(Rotation),
      .Spin = Roll(Spin),
      .Tint = Colors.empty() ? kWhite : ItemAt(Colors, m_random.Value()),
  });
  if (IsUnderFloor(m_particles.back())) m_particles.pop_back();
}

Vec2 ParticleSystem::BirthPlace() {
  switch (Shape) {
    case EmitterShape::Disc: return m_random.InsideUnitCircle() * Radius;
    case EmitterShape::Ring: return DirectionOf(Roll({0, 360})) * Radius;
    case EmitterShape::Line: return {Roll({-Radius, Radius}), 0};
    case EmitterShape::Box: return Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})} * BoxSize;
  }
  return {};
}

Vec2 ParticleSystem::VelocityOf(const Particle& particle) const {
  const Vec2 shares = particle.Shares;
  // Each particle sways at its own pace, 1.5 to 3.5 radians a second, and from its own phase, so
  // that they do not move in step.
  const float flutter = Sway != 0 ? Sway * std::sin(particle.Age * (1.5f + 2 * shares.x) + shares.y * 2 * kPi) : 0;
  return particle.Velocity + Vec2(VelocityX.At(shares.x) + flutter, VelocityY.At(shares.y));
}

const Sprite& ParticleSystem::PictureOf(const Particle& particle) const {
  if (!Frames || Frames->Sprites.empty()) return PictureOr(Sprite, Soft ? GlowSprite() : SquareSprite());
  return *ItemAt(Frames->Sprites, RandomFrame ? particle.Shares.x : particle.Age / particle.Lifetime);
}

Vec2 ParticleSystem::FullSizeOf(const Particle& particle) const {
  const qv::Sprite& picture = PictureOf(particle);
  const bool plain = &picture == &SquareSprite() || &picture == &GlowSprite();
  Vec2 size = plain ? Vec2(kPlainWidth) : picture.Size();
  // Scales both sides, so the shape is kept: a picture of 2 by 1 with width 0.5 becomes 0.5 by
  // 0.25.
  if (particle.Width > 0 && size.x > 0) size *= particle.Width / size.x;
  size *= particle.Scale * SizeOverLife.Evaluate(particle.Age / particle.Lifetime);
  if (Stretch > 0) size.x += Length(VelocityOf(particle)) * Stretch;
  return size;
}

void ParticleSystem::MeasureBounds() {
  if (m_particles.empty()) return;
  m_bounds = Rect::Around(m_particles.front().Position, {});
  for (const Particle& particle : m_particles) m_bounds = m_bounds.Including(particle.Position);
  // Measuring one particle and allowing for larger ones is much cheaper than measuring all.
  const float widest = std::max(Size.From, Size.To) * m_particles.front().Scale;
  const float margin = 2 * std::max({Length(FullSizeOf(m_particles.front())), widest, 0.5f});
  m_bounds = {m_bounds.Min - margin, m_bounds.Max + margin};
}

void ParticleSystem::Draw(Batcher& batcher) {
  const Affine space = DrawTransform();
  for (const Particle& particle : m_particles) {
    const float life = particle.Age / particle.Lifetime;
    Color tint = particle.Tint * ColorAt(ColorOverLife, life);
    tint.a *= AlphaOverLife.Evaluate(life);

    const Vec2 axis = DirectionOf(Stretch > 0 ? AngleOf(VelocityOf(particle)) : particle.Rotation);
    batcher.SetTransform(space * Affine{axis, Perpendicular(axis), particle.Position});
    const qv::Sprite& picture = PictureOf(particle);
    // Frames are trimmed to different sizes, and only their pivots line up.
    const Vec2 size = FullSizeOf(particle);
    // Frames put their pivot on the particle's position: halfway along the region is half the
    // drawn size. Other pictures are centred.
    const Vec2 corner = Frames ? -size * picture.Pivot / picture.Region.Size() : -size * 0.5f;
    batcher.DrawSprite(picture, {corner, corner + size}, tint);
  }
}

}  // namespace qv
