/*
 * Rebuilds a jagged line between two points again and again, which makes it flicker. Both the
 * scene component and the pooled item lay their points through the same arc, but the component
 * draws from its own random stream and the item from the game's. The item also counts down its
 * life and remembers where its ends were last seen.
 */
#include "game/items/effects/electric_line.h"

#include "engine/scene/decoration_random.h"

namespace qv {
namespace {

constexpr float kShortestSegment = 0.01f;

}  // namespace

void ElectricArc::Describe(Fields& fields) {
  fields("DistancePerSegment", DistancePerSegment);
  fields("MinNoiseDistance", MinNoiseDistance);
  fields("MaxNoiseDistance", MaxNoiseDistance);
}

void ElectricArc::Lay(std::vector<Vec2>& points, Vec2 start, Vec2 end, RandomStream& random) const {
  // The floor keeps a zero setting from dividing the distance by zero.
  const float segment = std::max(DistancePerSegment, kShortestSegment);
  const int count = FloorToInt(Distance(start, end) / segment);
  const Vec2 step = Normalized(end - start) * segment;
  points.assign(1, start);
  // The loop stops short of the end, so the last stretch is two to three segments long. Over a
  // distance of 2.2 with segments of 0.5, count is 4, and the inner points lie near 0.5 and 1.0.
  // Below a count of 3 the line is straight.
  for (int k = 1; k < count - 1; ++k) points.push_back(start + step * static_cast<float>(k) + Noise(random));
  points.push_back(end);
}

Vec2 ElectricArc::Noise(RandomStream& random) const {
  const Vec2 direction = DirectionOf(random.Range(0.f, 360.f));
  return direction * random.Range(MinNoiseDistance, MaxNoiseDistance);
}

void ElectricLine::Describe(Fields& fields) {
  fields("LineRenderer", m_LineRenderer);
  fields("StartPoint", m_tfStartPoint);
  fields("EndPoint", m_tfEndPoint);
  fields("Arc", m_arc);
}

void ElectricLine::SetData(SceneObject& startPoint, SceneObject& endPoint) {
  m_tfStartPoint = &startPoint;
  m_tfEndPoint = &endPoint;
  // Lays the line at once, without waiting for the next update.
  OnUpdate();
}

void ElectricLine::OnStarted() { m_random = DecorationStream(Object()); }

void ElectricLine::OnUpdate() {
  if (!m_tfStartPoint || !m_tfEndPoint) return;
  m_arc.Lay(m_LineRenderer->Points, m_tfStartPoint->LocalPosition(), m_tfEndPoint->LocalPosition(), m_random);
}

void ElectricLineItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("LineRendererSet", m_LineRendererSet);
  fields("Arc", Arc);
}

void ElectricLineItem::SetData(float delayTime, SceneObject& startPoint, SceneObject& endPoint, int lineIndex) {
  const End start{&startPoint, startPoint.Position()};
  const End end{&endPoint, endPoint.Position()};
  // An index outside the set makes at() throw.
  StartRoutine(Flicker(delayTime, start, end, m_LineRendererSet.at(lineIndex)));
}

Routine ElectricLineItem::Flicker(float delayTime, End start, End end, Ref<LineRenderer> line) {
  co_await NextFrame();
  line->Object().SetActive(true);
  // Game time is counted, so a pause also stops the countdown. The first pass lays the points even
  // then, or the line would show old ones.
  for (bool isFirst = true; delayTime > 0; delayTime -= Clock::Delta(), isFirst = false) {
    // A stopped game shows a still frame.
    if (isFirst || Clock::Delta() > 0) {
      Arc.Lay(line->Points, start.Follow(), end.Follow(), Random::Stream());
      // The far end trembles around its object, while the start stays fixed to its own.
      line->Points.back() += Arc.Noise(Random::Stream());
    }
    co_await NextFrame();
  }
  Unspawn();
}

void ElectricLineItem::OnUnspawn() {
  for (const Ref<LineRenderer>& line : m_LineRendererSet) line->Object().SetActive(false);
}

}  // namespace qv
