/*
 * Breaks a sprite into discs that fly apart under physics, then fade together. SetData walks a
 * grid over the picture, CutDisc copies the pixels around each grid point, and ThrowPiece turns
 * them into a moving body. The pieces are listed in m_allSpr, which the fade reads and
 * DestroyPieces empties.
 */
#include "game/items/effects/sprite_split_item.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/services/tween.h"

namespace qv {
namespace {

constexpr float kPiecePixelsPerUnit = 100;
constexpr int kPieceCorners = 6;

// Corners of a regular hexagon, 60 degrees apart, which stands in for the disc's round edge.
std::vector<Vec2> OutlineOf(float radius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < kPieceCorners; ++i) corners.push_back(DirectionOf(360.f * i / kPieceCorners) * radius);
  return corners;
}

}  // namespace

void SpriteSplitItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Piece", m_spr2);
  fields("SplitX", m_splitX);
  fields("SplitY", m_splitY);
  fields("MaxDistance", m_maxDistance);
  fields("PositionRatio", m_positionRatio);
  fields("ScaleRatio", m_scaleRatio);
  fields("MinPower", m_minPower);
  fields("MaxPower", m_maxPower);
  fields("PowerPoint", m_powerPoint);
  fields("Gravity", m_gravity);
  fields("LinearDrag", m_linearDrag);
  fields("AutoDelayUnspawnTime", m_autoDelayUnspawnTime);
  fields("FadeTime", m_fadeTime);
}

void SpriteSplitItem::SetData(const SpriteRenderer& source) {
  DestroyPieces();
  // Started before the sprite is checked, so that an item with nothing to split still goes back,
  // after 1 + 0.6 seconds by default.
  m_fading.Start(*this, FadeLater());
  if (!source.Sprite) return;

  const Bitmap picture = source.Sprite->CopyPixels();
  // The upper bounds keep each crop inside the picture. With a split of 13 and a width of 64, x
  // takes 13, 26, 39 and 52, and the last crop covers pixels 46 to 58. Both splits must be above
  // 0, or the loops would not advance.
  for (int y = m_splitY; y < picture.Height() - m_splitY / 2; y += m_splitY) {
    for (int x = m_splitX; x < picture.Width() - m_splitX / 2; x += m_splitX) {
      std::optional<Bitmap> disc = CutDisc(picture, {x, y});
      // By default neighbours stand 13 * 0.03 = 0.39 units apart, and a piece is 13 / 100 * 3 =
      // 0.39 units wide, so they start out edge to edge.
      if (disc) ThrowPiece(std::move(*disc), (Vec2(x, y) - source.Sprite->Pivot) * m_positionRatio);
    }
  }
}

std::optional<Bitmap> SpriteSplitItem::CutDisc(const Bitmap& picture, IVec2 center) const {
  const IVec2 middle{m_splitX / 2, m_splitY / 2};
  // Bitmap rows count from the top, while `center` counts from the bottom: in a picture 64 high, y
  // 13 is row 50.
  const int centerRow = picture.Height() - 1 - center.y;
  Bitmap disc = picture.Cropped(center.x - middle.x, centerRow - middle.y, m_splitX, m_splitY);
  bool isEmpty = true;
  for (int y = 0; y < m_splitY; ++y) {
    for (int x = 0; x < m_splitX; ++x) {
      // Measured from pixel (6, 6) in a crop of 13, a corner is about 8.5 away and is cleared,
      // while the middle of an edge, 6 away, stays.
      if (Distance(Vec2(x, y), Vec2(middle)) > m_maxDistance) disc.At(x, y) = {};
      if (disc.At(x, y).a > 0) isEmpty = false;
    }
  }
  if (isEmpty) return std::nullopt;
  return disc;
}

void SpriteSplitItem::ThrowPiece(Bitmap pixels, Vec2 localPosition) {
  SceneObject& piece = m_spr2->Object().Clone(&Object());
  piece.SetLocalPosition(localPosition);
  piece.SetLocalScale(Vec2(m_scaleRatio));
  auto& renderer = piece.Get<SpriteRenderer>();
  renderer.Sprite = Sprite::Of(std::make_shared<Texture>(std::move(pixels)), {0.5f, 0.5f}, kPiecePixelsPerUnit);
  m_allSpr.push_back(&renderer);

  auto& body = piece.Add<RigidBody>();
  body.GravityScale = m_gravity;
  body.LinearDrag = m_linearDrag;
  piece.Add<PolygonCollider>().SetPoints(OutlineOf(renderer.Sprite->Size().x / 2));
  piece.SetActive(true);
  // The push points away from m_powerPoint. With the default (0, -2), a piece at the origin goes
  // straight up.
  body.AddForce(Normalized(localPosition - m_powerPoint) * Random::Range(m_minPower, m_maxPower));
  body.AngularVelocity = Random::Range(m_minPower, m_maxPower);
}

void SpriteSplitItem::DestroyPieces() {
  // The list is emptied before the pieces are destroyed, so it never holds a destroyed one. The
  // template m_spr2 is not in it and survives.
  for (const Ref<SpriteRenderer>& piece : std::exchange(m_allSpr, {})) piece->Object().Destroy();
}

Routine SpriteSplitItem::FadeLater() {
  co_await Seconds(m_autoDelayUnspawnTime);
  co_await Tween(m_fadeTime, [this](float done) {
    // Replaces the whole colour, so a tint on the template is lost here.
    for (const Ref<SpriteRenderer>& piece : m_allSpr) piece->Color = kWhite.WithAlpha(1 - done);
  });
  // Leads to OnUnspawn, which destroys the pieces.
  Unspawn();
}

}  // namespace qv
