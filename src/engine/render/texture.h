// A picture that can be drawn: a file that is read on first use, pixels made at run time, or a camera's target.
#pragma once

#include <memory>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qv {

// Pixel keeps texels square and crisp at any zoom; Smooth blends between them.
QV_ENUM(TextureFilter, Pixel, Smooth);
QV_ENUM(TextureWrap, Clamp, Repeat);

class Texture : public Tracked {
 public:
  explicit Texture(Bitmap pixels, TextureFilter filter = TextureFilter::Pixel);

  // For Assets::Load. A file that turns out unreadable logs one error and shows magenta.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A texture that cameras draw into. It has no Pixels; Renderer::ReadPixels fetches them.
  static std::shared_ptr<Texture> MakeTarget(IVec2 size, TextureFilter filter = TextureFilter::Pixel);
  // One white texel.
  static const Texture& White();

  IVec2 Size() const;
  // The whole picture, in texels.
  Rect Area() const { return {{0, 0}, Vec2(Size())}; }
  const Bitmap& Pixels() const;
  // The pixels, to be changed or replaced before the next draw. Ask again for every change.
  Bitmap& Edit();

  bool IsTarget() const { return m_targetSize.x > 0; }
  // Still exactly what its file holds.
  bool IsUntouchedFile() const { return !m_path.empty() && m_revision == 0; }
  int Revision() const { return m_revision; }

  TextureFilter Filter = TextureFilter::Pixel;
  // Repeat blends across the edges where a material tiles the texture. Otherwise a sprite never shows its neighbours.
  TextureWrap Wrap = TextureWrap::Clamp;

 private:
  std::string m_path;
  mutable Bitmap m_pixels;
  IVec2 m_targetSize{0, 0};
  int m_revision = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Makes `target` anew unless it already has that size.
const Texture& FitTarget(TexturePtr& target, IVec2 size, TextureFilter filter);

}  // namespace qv
