/*
 * Resolves sprite paths to atlas entries or whole textures, and decides which sprites are worth
 * splitting into patches.
 */
#include "engine/render/sprite.h"

#include "engine/core/assets.h"
#include "engine/render/atlas.h"

namespace qv {
namespace {

constexpr float kLargeSpriteTexels = 192 * 128;

}  // namespace

SpritePtr Sprite::Load(const std::string& path) {
  const std::size_t mark = path.find('#');
  const std::string file = path.substr(0, mark);
  if (!file.ends_with(".atlas")) return Of(Assets::Get().Load<Texture>(file));

  const AtlasPtr atlas = Assets::Get().Load<Atlas>(file);
  // An atlas without sprites falls through even when no name is given. Then mark + 1 wraps round
  // to 0, and the whole path is looked up as the name.
  if (mark == std::string::npos && !atlas->Sprites.empty()) return atlas->Sprites.front();
  SpritePtr sprite = atlas->Find(std::string_view(path).substr(mark + 1));
  if (!sprite) throw DataError(path + ": no such sprite");
  return sprite;
}

SpritePtr Sprite::Of(TexturePtr texture, Vec2 pivotShare, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->Region = texture->Area();
  // A 64x32 texture with the default share has its pivot at (32, 16).
  sprite->Pivot = sprite->Region.Size() * pivotShare;
  sprite->PixelsPerUnit = pixelsPerUnit;
  sprite->Source = std::move(texture);
  return sprite;
}

Bitmap Sprite::CopyPixels() const {
  const IVec2 corner(Region.Min);
  const IVec2 size(Region.Size());
  return Source->Pixels().Cropped(corner.x, corner.y, size.x, size.y);
}

// The area counts, not the sides: 256x96 is just large enough, at 24576 texels.
bool Sprite::IsLarge(Vec2 size) { return size.x * size.y >= kLargeSpriteTexels; }

const std::vector<Patch>* Sprite::Patches() const {
  // Finding them would wait for the pixels, and the picture is left out of the frame anyway.
  if (Source->IsDecoding()) return nullptr;
  // The result points to what PatchesOf returned by reference, so the caller does not own it.
  return IsLarge() && Source->IsUntouchedFile() ? &Source->PatchesOf(Region) : nullptr;
}

}  // namespace qv
