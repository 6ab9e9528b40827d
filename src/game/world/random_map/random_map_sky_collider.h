// The walls and the roof that close the sky over a finished map, and the bedrock over the caves that run on past the
// ends of its surface.
#pragma once

#include "engine/render/tile_map.h"
#include "game/world/random_map/random_map_piece.h"

namespace qv {

class RandomMapSkyCollider : public Component {
 public:
  void Describe(Fields& fields) override;

  void Hide() { SetWallsActive(false); }
  void Excute(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces);
  // The underside of the roof.
  float SkyHeight() const { return m_skyHeight; }
  // The top of the bedrock drawn there: the deep rock under the whole map, and over a cave past the ends of the surface
  // up to the surface's floor; the lowest number where none is.
  float CoverTop(float x) const;

 private:
  void SetWallsActive(bool active);
  void CoverCavesPastTheSurface(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces);

  Ref<BoxCollider> m_colliderLeft;
  Ref<BoxCollider> m_colliderRight;
  Ref<BoxCollider> m_colliderTop;
  Ref<TileMap> m_bedrock;
  float m_height = 20;  // above the highest piece
  float m_skyHeight = 0;
};

}  // namespace qv
