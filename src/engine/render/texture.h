// A picture that can be drawn: a file that is read on first use, pixels made at run time, or a camera's target.
// A file's pixels are let go once the graphics card has them, and read again should anyone ask.
#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/coverage.h"

namespace qv {

// Pixel keeps texels square and crisp at any zoom; Smooth blends between them.
QV_ENUM(TextureFilter, Pixel, Smooth);
QV_ENUM(TextureWrap, Clamp, Repeat);

class Texture : public Tracked, public std::enable_shared_from_this<Texture> {
 public:
  explicit Texture(Bitmap pixels, TextureFilter filter = TextureFilter::Pixel);

  // For Assets::Load. A file that turns out unreadable logs one error and shows magenta.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A texture that cameras draw into. It has no Pixels; Renderer::ReadPixels fetches them.
  static std::shared_ptr<Texture> MakeTarget(IVec2 size, TextureFilter filter = TextureFilter::Pixel);
  // One white texel.
  static const Texture& White();

  // A file's size is read from its header, without decoding it.
  IVec2 Size() const;
  // The whole picture, in texels.
  Rect Area() const { return {{0, 0}, Vec2(Size())}; }
  const Bitmap& Pixels() const;
  // The pixels, to be changed or replaced before the next draw. Ask again for every change.
  Bitmap& Edit();

  // An untouched file can be decoded in the background, so that Pixels need not wait for it. Queued, it counts as
  // decoding until Prefetch starts the work; CancelDecoding drops either, and what was decoded.
  void QueueDecoding() const;
  void Prefetch() const;
  void CancelDecoding() const;
  // Queued or under way. A draw leaves such a picture out rather than wait for it.
  bool IsDecoding() const;
  bool IsDecodingQueued() const { return m_decodingQueued; }
  // An untouched file's pixels, which it lets go of once the patches of its regions are found, to be read again
  // should anyone ask. A copy of any other texture's.
  Bitmap TakePixels() const;
  bool HoldsPixels() const { return m_pixels.Width() > 0; }

  // Where a region has anything to show. A region made known beforehand has its patches found the next time the
  // pixels are at hand, so that the file is not decoded again for them. Patches found beforehand, as a baked atlas
  // gives them, are kept.
  void ExpectPatchesOf(const Rect& region) const;
  void SetPatchesOf(const Rect& region, std::vector<Patch> patches) const;
  const std::vector<Patch>& PatchesOf(const Rect& region) const;

  bool IsTarget() const { return m_targetSize.x > 0; }
  // Still exactly what its file holds.
  bool IsUntouchedFile() const { return !m_path.empty() && m_revision == 0; }
  int Revision() const { return m_revision; }

  TextureFilter Filter = TextureFilter::Pixel;
  // Repeat blends across the edges where a material tiles the texture. Otherwise a sprite never shows its neighbours.
  TextureWrap Wrap = TextureWrap::Clamp;

 private:
  using RegionKey = std::array<float, 4>;
  static RegionKey KeyOf(const Rect& region);

  void FindExpectedPatches() const;

  std::string m_path;
  mutable Bitmap m_pixels;
  mutable std::map<RegionKey, std::optional<std::vector<Patch>>> m_patches;
  mutable std::future<Bitmap> m_decoding;
  mutable bool m_decodingQueued = false;
  mutable IVec2 m_fileSize{0, 0};
  mutable bool m_unreadable = false;
  IVec2 m_targetSize{0, 0};
  int m_revision = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Makes `target` anew unless it already has that size.
const Texture& FitTarget(TexturePtr& target, IVec2 size, TextureFilter filter);

}  // namespace qv
