/*
 * Fit gives the buffer and the drawn line one entry for each point, and SetData then jitters the
 * buffer and copies it into the line.
 */
#include "game/world/mechanisms/electric_lines.h"

#include "engine/scene/decoration_random.h"
#include "game/services/jitter.h"

namespace qv {

void ElectricChain::Describe(Fields& fields) {
  fields("LineRenderer", m_LineRenderer);
  fields("Points", m_tfPoints);
  fields("NoiseDistance", m_NoiseDistance);
}

void ElectricChain::Fit() {
  m_random = DecorationStream(Object());
  m_NoiseLinePositions.assign(m_tfPoints.size(), {});
  m_LineRenderer->Points.assign(m_tfPoints.size(), {});
}

void ElectricChain::SetData() {
  // Before Fit the buffer is empty, and size() - 1 would wrap round to a huge index.
  if (m_NoiseLinePositions.empty()) return;
  const std::size_t last = m_NoiseLinePositions.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    // With four points, entry 3 repeats the jittered entry 0, so the ring closes without a gap. A
    // lone point fails last > 0 and is still jittered.
    if (m_closed && i == last && last > 0) {
      m_NoiseLinePositions[i] = m_NoiseLinePositions[0];
    } else if (m_tfPoints[i]) {
      m_NoiseLinePositions[i] = m_tfPoints[i]->Position() + JitterOnSphere(m_random, m_NoiseDistance);
    }
  }
  std::ranges::copy(m_NoiseLinePositions, m_LineRenderer->Points.begin());
}

}  // namespace qv
