/*
 * Lays an opaque black texture over a level's map and thins it where the hero's body touches the
 * trigger box. SetSize belongs before Excute, which takes the texture's size from the box; until
 * Excute has run, ExcuteMove does nothing. A move turns the hero's position into pixels, cuts a
 * block around it to the texture and lowers alpha by the distance from the block's centre. FogAt
 * reads that alpha back and needs the texture to exist.
 */
#include "game/world/map/random_map_mask.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Vec2 kBackdropMargin{400, 400};
constexpr std::uint8_t kOpaque = 255;

// The stretch of one axis that a block around `middle` covers, cut to the texture.
struct Span {
  Span(float middle, int side, int limit) {
    const int half = side / 2;
    // With a side of 5 and a limit of 100, a middle of 1 makes this -1, so Start is 0 and Count 4;
    // a middle of 99 gives Start 97 and Count 3.
    const int from = static_cast<int>(middle - half);
    Start = Clamp(from, 0, limit - 1);
    Count = std::min(side + std::min(from, 0), limit - Start);
  }

  int Start;
  int Count;
};

}  // namespace

void RandomMapMask::Describe(Fields& fields) {
  fields("Renderer", m_spr);
  fields("Box", m_box2d);
  fields("BlackBackGround", m_sprBlackBackGround);
  fields("UpFill", m_upFill);
  fields("DownFill", m_dowmFill);
  fields("LeftFill", m_leftFill);
  fields("RightFill", m_rightFill);
  fields("Width", m_width);
  fields("OriginWidth", m_originWidth);
  fields("PointSize", m_pointSize);
  fields("CheckRadius", m_checkRadius);
  fields("CheckFadeRadius", m_checkFadeRadius);
  fields("Filter", m_filter);
}

void RandomMapMask::SetSize(Vec2 size, Vec2 offsetSize) {
  m_box2d->SetSize(size + offsetSize);
  if (m_sprBlackBackGround) m_sprBlackBackGround->Object().SetLocalScale(size + kBackdropMargin);
}

void RandomMapMask::Excute() {
  const Vec2 size = m_box2d->Size();
  // The cast keeps 16 / 40 from becoming 0 in integer division; the ratio of 0.4 turns a box of
  // 100 by 50 units into 40 by 20 pixels.
  const IVec2 pixels(size * (static_cast<float>(m_width) / m_originWidth));
  m_t2dMap = std::make_shared<Texture>(Bitmap(pixels.x, pixels.y, {0, 0, 0, kOpaque}), m_filter);
  m_spr->Color = kWhite;
  m_spr->Sprite = Sprite::Of(m_t2dMap);
  m_spr->Size = size;

  const auto fillBeyond = [&](MapBackGroundAutoFill* filler, Vec2 side) {
    if (!filler) return;
    filler->Object().SetPosition(Position() + Object().DirectionToWorld(side * size / 2.f));
    filler->ExcuteFill();
  };
  fillBeyond(m_upFill, kUp);
  fillBeyond(m_dowmFill, kDown);
  fillBeyond(m_leftFill, kLeft);
  fillBeyond(m_rightFill, kRight);
}

void RandomMapMask::OnTriggerStay(Collider& other) {
  if (IsHeroBody(other)) ExcuteMove(other.Position());
}

Vec2 RandomMapMask::ConvertWorldToLocalPoint(Vec2 worldPoint) const {
  const Vec2 share = m_box2d->Object().PointToLocal(worldPoint) / m_box2d->Size() + Vec2(0.5f);
  return Vec2(m_t2dMap->Size() - 1) * Vec2(Clamp(share.x, 0.f, 1.f), Clamp(share.y, 0.f, 1.f));
}

float RandomMapMask::OpacityAt(float distance) const {
  // Testing the outer radius first means the division is reached only when it exceeds the inner
  // one. With radii 3 and 5, a distance of 4 gives 0.5.
  if (distance > m_checkFadeRadius) return 1;
  if (distance <= m_checkRadius) return 0;
  return (distance - m_checkRadius) / (m_checkFadeRadius - m_checkRadius);
}

void RandomMapMask::ExcuteMove(Vec2 position) {
  if (!Excuted() || m_cachedPosition == position) return;
  m_cachedPosition = position;
  IVec2 block;
  const IVec2 start = GetStartPoint(ConvertWorldToLocalPoint(position), block);
  Bitmap& fog = m_t2dMap->Edit();
  const Vec2 centre = Vec2(block) / 2.f;
  for (int row = 0; row < block.y; ++row) {
    for (int column = 0; column < block.x; ++column) {
      // Bitmap rows run from the top while the block is counted from the bottom, hence the flipped
      // row.
      Pixel& pixel = fog.At(start.x + column, fog.Height() - 1 - start.y - row);
      const float opacity = OpacityAt(Distance(Vec2(column, row), centre));
      // The minimum can only lower alpha, so a cleared pixel stays clear when the fading rim of a
      // later move passes over it.
      pixel.a = std::min(pixel.a, static_cast<std::uint8_t>(opacity * kOpaque));
    }
  }
}

IVec2 RandomMapMask::GetStartPoint(Vec2 pixelPoint, IVec2& block) const {
  const Bitmap& fog = m_t2dMap->Pixels();
  const Span across(pixelPoint.x, m_pointSize, fog.Width());
  const Span up(pixelPoint.y, m_pointSize, fog.Height());
  block = {across.Count, up.Count};
  return {across.Start, up.Start};
}

float RandomMapMask::FogAt(Vec2 position) const {
  const IVec2 point(ConvertWorldToLocalPoint(position));
  const Bitmap& fog = m_t2dMap->Pixels();
  return static_cast<float>(fog.At(point.x, fog.Height() - 1 - point.y).a) / kOpaque;
}

}  // namespace qv
