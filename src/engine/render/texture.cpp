#include "engine/render/texture.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace qv {
namespace {

constexpr Pixel kMissingColor{255, 0, 255, 255};

}  // namespace

Texture::Texture(Bitmap pixels, TextureFilter filter) : Filter(filter), m_pixels(std::move(pixels)) {}

TexturePtr Texture::Load(const std::string& path) {
  if (!Assets::Get().Exists(path)) throw DataError(path + ": no such picture");
  auto texture = std::make_shared<Texture>(Bitmap());
  texture->m_path = path;
  return texture;
}

TexturePtr Texture::MakeTarget(IVec2 size, TextureFilter filter) {
  auto texture = std::make_shared<Texture>(Bitmap(), filter);
  texture->m_targetSize = {std::max(size.x, 1), std::max(size.y, 1)};
  return texture;
}

const Texture& Texture::White() {
  // Never freed, so that it outlives whatever tracks it.
  static const Texture* const white = new Texture(Bitmap(1, 1, kWhite.ToPixel()), TextureFilter::Smooth);
  return *white;
}

IVec2 Texture::Size() const { return IsTarget() ? m_targetSize : IVec2(Pixels().Width(), Pixels().Height()); }

const Bitmap& Texture::Pixels() const {
  if (IsUntouchedFile() && m_pixels.Width() == 0) {
    m_pixels = Bitmap(1, 1, kMissingColor);
    Guarded("Loading a picture", [&] { m_pixels = Bitmap::Decode(Assets::Get().Read(m_path), m_path); });
  }
  return m_pixels;
}

Bitmap& Texture::Edit() {
  Pixels();
  ++m_revision;
  return m_pixels;
}

const Texture& FitTarget(TexturePtr& target, IVec2 size, TextureFilter filter) {
  if (!target || target->Size() != size) target = Texture::MakeTarget(size, filter);
  return *target;
}

}  // namespace qv
