/*
 * Decodes pictures when they are needed and lets go of what can be read again. For a file, an
 * empty m_pixels means "not decoded": Pixels fills it, from the background job if Prefetch started
 * one, and TakePixels empties it once more. These caches are mutable and have no lock, so const
 * calls change them too; the background job touches no member, only its own copies of the bytes
 * and the path. After Edit the file no longer counts as the source, and TakePixels hands out a
 * copy.
 */
#include "engine/render/texture.h"

#include <optional>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace qv {
namespace {

constexpr Pixel kMissingColor{255, 0, 255, 255};

// The width and height in a PNG's header; nothing for other files.
std::optional<IVec2> PngSize(std::string_view bytes) {
  // The length is spelled out because the literal contains zero bytes, where a view made from a
  // plain C string would end.
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  if (bytes.size() < 24 || !bytes.starts_with(kSignature)) return {};
  const auto number = [&](std::size_t at) {
    int value = 0;
    // Highest byte first: 0, 0, 1, 44 gives 300. The cast keeps bytes above 127 from turning
    // negative and spoiling the higher bits.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
  };
  return IVec2(number(16), number(20));
}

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
  // At least 1 each way, since IsTarget knows a target by its width being above 0.
  texture->m_targetSize = {std::max(size.x, 1), std::max(size.y, 1)};
  return texture;
}

const Texture& Texture::White() {
  // Never freed, so that it outlives whatever tracks it.
  static const Texture* const white = new Texture(Bitmap(1, 1, kWhite.ToPixel()), TextureFilter::Smooth);
  return *white;
}

IVec2 Texture::Size() const {
  if (IsTarget()) return m_targetSize;
  if (!IsUntouchedFile() || HoldsPixels()) return {m_pixels.Width(), m_pixels.Height()};
  // A width of 0 means that the size has not been found out yet.
  if (m_fileSize.x == 0) {
    std::optional<IVec2> size;
    try {
      size = PngSize(Assets::Get().Read(m_path));
    } catch (const std::exception&) {
      // Decoding reports it.
    }
    m_fileSize = size ? *size : IVec2(Pixels().Width(), Pixels().Height());
  }
  return m_fileSize;
}

const Bitmap& Texture::Pixels() const {
  if (IsUntouchedFile() && !HoldsPixels()) {
    m_decodingQueued = false;
    m_pixels = Bitmap(1, 1, kMissingColor);
    m_unreadable = !Guarded("Loading a picture", [&] {
      m_pixels = m_decoding.valid() ? m_decoding.get() : Bitmap::Decode(Assets::Get().Read(m_path), m_path);
    });
    // Kept apart from the pixels, so that Size still answers cheaply after TakePixels has emptied
    // them.
    m_fileSize = {m_pixels.Width(), m_pixels.Height()};
  }
  return m_pixels;
}

void Texture::QueueDecoding() const { m_decodingQueued = IsUntouchedFile() && !HoldsPixels() && !m_decoding.valid(); }

void Texture::Prefetch() const {
  if (!IsUntouchedFile() || HoldsPixels() || m_decoding.valid()) return;
  m_decodingQueued = false;
  // Read here, so that the other thread needs nothing but the bytes. Pixels reports an unreadable file.
  std::string bytes;
  try {
    bytes = Assets::Get().Read(m_path);
  } catch (const std::exception&) {
    return;
  }
  m_decoding =
      std::async(std::launch::async, [bytes = std::move(bytes), path = m_path] { return Bitmap::Decode(bytes, path); });
}

void Texture::CancelDecoding() const {
  m_decodingQueued = false;
  // Waits for the other thread, if it is still at work.
  m_decoding = {};
}

bool Texture::IsDecoding() const {
  // The future is tested with valid first, since waiting on an empty one is undefined. Waiting
  // zero seconds only asks.
  const bool underWay = m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  return m_decodingQueued || underWay;
}

Bitmap Texture::TakePixels() const {
  Pixels();
  // The stand-in for an unreadable file stays, so that the file is reported once.
  if (!IsUntouchedFile() || m_unreadable) return m_pixels;
  // This has to come before the pixels go, or PatchesOf would decode the file again.
  FindExpectedPatches();
  return std::exchange(m_pixels, {});
}

Texture::RegionKey Texture::KeyOf(const Rect& region) {
  return {region.Min.x, region.Min.y, region.Max.x, region.Max.y};
}

// An entry without a value marks a region as expected. Patches that are already known stay as they
// are.
void Texture::ExpectPatchesOf(const Rect& region) const { m_patches.try_emplace(KeyOf(region)); }

void Texture::SetPatchesOf(const Rect& region, std::vector<Patch> patches) const {
  auto& known = m_patches[KeyOf(region)];
  if (!known) known = std::move(patches);
}

const std::vector<Patch>& Texture::PatchesOf(const Rect& region) const {
  auto& patches = m_patches[KeyOf(region)];
  // Fills in every region still waiting, this one included, so the value below exists. Map entries
  // do not move, so the reference outlasts later additions.
  if (!patches) FindExpectedPatches();
  return *patches;
}

void Texture::FindExpectedPatches() const {
  for (auto& [key, patches] : m_patches) {
    if (patches) continue;
    const auto [left, top, right, bottom] = key;
    patches = FindPatches(Pixels().Cropped(static_cast<int>(left), static_cast<int>(top),
                                           static_cast<int>(right - left), static_cast<int>(bottom - top)));
  }
}

Bitmap& Texture::Edit() {
  Pixels();
  // Ends IsUntouchedFile, so the changed pixels are not replaced from the file. They must be
  // loaded before this, as Pixels decodes only for an untouched file.
  ++m_revision;
  return m_pixels;
}

const Texture& FitTarget(TexturePtr& target, IVec2 size, TextureFilter filter) {
  if (!target || target->Size() != size) target = Texture::MakeTarget(size, filter);
  return *target;
}

}  // namespace qv
