/*
 * Draws the pictures of a canvas and works out the size they ask for. Draw picks the sprite,
 * ShownArea gives the rectangle it covers, and the fill amount then either narrows the batcher's
 * clip through FilledPart or hands over to DrawSector for a turning fill. All of this happens in
 * the frame's own space around its pivot, so a clip from the canvas state has to be brought there
 * first. Sizes go the other way: NativeSize turns the sprite's size into canvas units, for the
 * setters here and for layout.
 */
#include "engine/ui/image.h"

#include "engine/render/batcher.h"
#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

bool HasBorder(const Sprite& sprite) {
  const auto [left, bottom, right, top] = sprite.Border;
  return left + bottom + right + top > 0;
}

// Where a ray from the middle, that many degrees clockwise from straight up, leaves a square of side 1.
Vec2 OffsetToRim(float degrees) {
  // The 90 turns a clockwise angle from straight up into a counterclockwise one from the x axis.
  // Dividing by the larger component pushes the point out to the rim: 45 degrees gives about
  // (0.71, 0.71), which is scaled to the corner (0.5, 0.5).
  const Vec2 direction = DirectionOf(90 - degrees);
  return direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Graphic::Describe(Fields& fields) {
  fields("Color", Color);
  fields("TakesPointers", TakesPointers);
}

Vec2 Image::NativeSize() const { return Sprite ? Sprite->Size() * kCanvasUnitsPerWorldUnit : Vec2(); }

void Image::SetNativeSize() {
  if (Sprite) Frame().SetSize(NativeSize());
}

void Image::ShowAtPivot(SpritePtr sprite) {
  Sprite = std::move(sprite);
  // Taking the sprite away leaves the frame with its last size and pivot.
  if (!Sprite) return;
  SetNativeSize();
  // The sprite's pivot is divided by its region to get a share: (16, 8) in a region of 64 by 32
  // becomes (0.25, 0.25).
  Frame().SetPivot(Sprite->Pivot / Sprite->Region.Size());
}

// A frame takes the size of what it holds.
float Image::PreferredExtent(Axis axis) { return Sprite && !HasBorder(*Sprite) ? NativeSize()[axis] : 0; }

void Image::Draw(Batcher& batcher, const CanvasState& state) {
  const qv::Color tint = Color * state.Tint;
  const qv::Sprite* sprite = StateSprite ? StateSprite.get() : Sprite.get();
  const Rect area = ShownArea(sprite);
  if (tint.a <= 0 || m_fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

  if (m_fillAmount < 1) {
    if (Fill == FillDirection::Clockwise || Fill == FillDirection::Anticlockwise) {
      return DrawSector(batcher, sprite, area, tint);
    }
    Rect part = FilledPart(area);
    if (state.Clip) {
      // The clip goes through the inverse matrix because the part is in local space. Clamping both
      // corners into it gives the overlap, or an empty rectangle if the two don't meet.
      const Rect clip = BoundsAfter(Object().Matrix().Inverse(), *state.Clip);
      part = {clip.ClosestPoint(part.Min), clip.ClosestPoint(part.Max)};
    }
    batcher.SetClip(part);
  }
  if (!sprite) return batcher.FillRect(area, tint);
  const DrawMode untiled = Mode == ImageMode::Auto && HasBorder(*sprite) ? DrawMode::Sliced : DrawMode::Simple;
  const float texelSize = kCanvasUnitsPerWorldUnit / sprite->PixelsPerUnit;
  batcher.DrawSprite(*sprite, area, tint, Mode == ImageMode::Tiled ? DrawMode::Tiled : untiled, texelSize);
}

Rect Image::ShownArea(const qv::Sprite* sprite) const {
  const Rect area = Frame().Area();
  if (!sprite || Mode != ImageMode::Auto || HasBorder(*sprite)) return area;
  // The smaller zoom wins, so the whole sprite fits: a 50 by 50 region in a 200 by 100 area has
  // zooms 4 and 2, and is shown as 100 by 100 in the middle.
  const Vec2 zoom = area.Size() / sprite->Region.Size();
  return Rect::Around(area.Center(), sprite->Region.Size() * std::min(zoom.x, zoom.y));
}

Rect Image::FilledPart(Rect area) const {
  const Axis axis = Fill == FillDirection::Up || Fill == FillDirection::Down ? kAxisY : kAxisX;
  // With a width of 200 and a fill of 0.25, 150 is empty. Right then keeps the leftmost 50, and
  // Left the rightmost 50.
  const float empty = area.Size()[axis] * (1 - m_fillAmount);
  if (Fill == FillDirection::Right || Fill == FillDirection::Up) {
    area.Max[axis] -= empty;
  } else {
    area.Min[axis] += empty;
  }
  return area;
}

// One triangle per eighth of a turn, so that the rim follows the rectangle's corners.
void Image::DrawSector(Batcher& batcher, const qv::Sprite* sprite, const Rect& area, qv::Color tint) const {
  if (!sprite) sprite = &SquareSprite();
  const Texture& texture = *sprite->Source;
  const Rect region = sprite->Region;
  const Vec2 mirror(Fill == FillDirection::Clockwise ? 1 : -1, 1);
  const auto vertexAt = [&](Vec2 offset) {
    // Offsets are worked out clockwise, and mirroring x here turns both the position and the
    // texture point. The y of the texture point is negated because texture rows run downward while
    // canvas units have y up.
    offset *= mirror;
    return Vertex{area.Center() + area.Size() * offset, region.Center() + region.Size() * Vec2(offset.x, -offset.y),
                  tint};
  };
  const Vertex middle = vertexAt({});
  const float end = m_fillAmount * 360;
  // A fill of 0.3 ends at 108 degrees and makes three triangles: 0 to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < end; from += 45) {
    const float to = std::min(from + 45, end);
    // The middle is given twice, which folds the quad into a triangle.
    batcher.DrawQuad(texture, region, {middle, vertexAt(OffsetToRim(from)), vertexAt(OffsetToRim(to)), middle});
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("Sprite", Sprite);
  fields("Mode", Mode);
  fields("Fill", Fill);
  fields("FillAmount", m_fillAmount);
}

void RawImage::Draw(Batcher& batcher, const CanvasState& state) {
  if (Texture) batcher.DrawRegion(*Texture, Texture->Area(), Frame().Area(), Color * state.Tint);
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("Texture", Texture);
}

}  // namespace qv
