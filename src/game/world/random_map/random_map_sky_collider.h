// The walls and the roof that close the sky over a finished map.
#pragma once

#include "game/world/random_map/random_map_piece.h"

namespace qv {

class RandomMapSkyCollider : public Component {
 public:
  void Describe(Fields& fields) override;

  void Hide() { SetWallsActive(false); }
  void Excute(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces);
  // The underside of the roof.
  float SkyHeight() const { return m_skyHeight; }

 private:
  void SetWallsActive(bool active);

  Ref<BoxCollider> m_colliderLeft;
  Ref<BoxCollider> m_colliderRight;
  Ref<BoxCollider> m_colliderTop;
  float m_height = 20;  // above the highest piece
  float m_skyHeight = 0;
};

}  // namespace qv
