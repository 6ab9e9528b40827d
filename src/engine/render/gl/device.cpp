#include "engine/render/gl/device.h"

#include <malloc.h>

#include <chrono>
#include <cstddef>

#include "engine/core/clock.h"
#include "engine/render/gl/shaders_internal.h"

namespace qv {
namespace {

constexpr GLuint kWindowFramebuffer = 0;
// Prepared pictures are decoded a few at a time, since each takes memory until it is uploaded, and wait for the next
// frame once this much time has gone into uploading them. A band is what goes up between looks at the clock.
constexpr std::size_t kDecodingAtOnce = 2;
constexpr auto kUploadTimePerFrame = std::chrono::milliseconds(4);
constexpr int kBandBytes = 1 << 19;
// Pictures take allocations of their own at least this large, so that freeing one gives its memory back.
constexpr int kOwnPagesFrom = 1 << 20;
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void DescribeCorners() {
  using Corner = DrawList::Corner;
  GLuint location = 0;
  const auto describe = [&](GLint count, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalized, sizeof(Corner), reinterpret_cast<void*>(offset));
  };
  describe(2, GL_FLOAT, false, offsetof(Corner, Position));
  describe(2, GL_FLOAT, false, offsetof(Corner, Texel));
  describe(4, GL_UNSIGNED_BYTE, true, offsetof(Corner, Tint));
  describe(4, GL_UNSIGNED_SHORT, false, offsetof(Corner, Region));
  describe(1, GL_FLOAT, false, offsetof(Corner, Lit));
}

// Filtering straight alpha would draw the colour of transparent texels as a rim. Without branches, so that the
// compiler can do many texels at once: (t + t / 256) / 256 with t = c a + 128 is c a / 255 to the nearest.
void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    const unsigned alpha = pixel.a;
    const auto scale = [alpha](std::uint8_t channel) {
      const unsigned scaled = channel * alpha + 128;
      return static_cast<std::uint8_t>((scaled + (scaled >> 8)) >> 8);
    };
    pixel.r = scale(pixel.r);
    pixel.g = scale(pixel.g);
    pixel.b = scale(pixel.b);
  }
}

void Straighten(Bitmap& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 255 || pixel.a == 0) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
}

// Gives the bound texture storage of that size, filled if pixels are given. Crisp pixels are the shader's work, on
// top of linear filtering.
void Define(const Texture& texture, IVec2 size, const Pixel* pixels) {
  const GLint wrap = texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void ApplyClip(const std::optional<Rect>& clip, IVec2 targetSize) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toPixel = [target = Rect{{0, 0}, Vec2(targetSize)}](Vec2 point) {
    return IVec2(target.ClosestPoint(point) + 0.5f);
  };
  const IVec2 low = toPixel(clip->Min);
  const IVec2 high = toPixel(clip->Max);
  glScissor(low.x, targetSize.y - high.y, high.x - low.x, high.y - low.y);
}

}  // namespace

Device::Device(const std::string& title, IVec2 windowSize, bool offScreen)
    : m_window(title, windowSize, offScreen), m_shaders(std::make_unique<Shaders>()) {
  // The software renderer keeps its textures in this process. The allocator would otherwise raise this bound as
  // large pictures are freed, and keep their memory for the next ones, scattered.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  for (const GLenum kind : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
  }
  DescribeCorners();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

// The pictures may outlive it in the asset cache: their decoding ends with it, so that no thread outlasts the game.
Device::~Device() {
  for (const TexturePtr& texture : m_prepared) texture->CancelDecoding();
}

void Device::Draw(const Batcher& batch, const Texture& target, std::optional<Color> background) {
  Submit(batch, MakeResident(target).Framebuffer, target.Size(), background);
}

void Device::Show(const Batcher& batch) {
  Submit(batch, kWindowFramebuffer, WindowSize(), kBlack);
  m_window.Swap();
}

void Device::Show(const Texture& target) {
  const IVec2 size = target.Size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, MakeResident(target).Framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kWindowFramebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  m_window.Swap();
}

void Device::Copy(const Texture& from, const Texture& to) {
  const IVec2 size = from.Size();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, MakeResident(to).Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, MakeResident(from).Framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Device::Read(const Texture& target) {
  Bitmap picture(target.Size().x, target.Size().y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, MakeResident(target).Framebuffer);
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  Straighten(picture);
  return picture;
}

void Device::Finish() { glFinish(); }

void Device::ForgetDeadTextures() {
  for (auto& [texture, resident] : m_residents) {
    if (!resident.Owner) Release(resident);
  }
  std::erase_if(m_residents, [](const auto& entry) { return !entry.second.Owner; });
}

void Device::Prepare(TexturePtr texture) {
  if (texture->IsTarget() || IsAwaited(*texture)) return;
  if (const auto found = m_residents.find(texture.get()); found != m_residents.end() && found->second.Owner) {
    Resident& resident = found->second;
    Touch(resident);
    if (resident.Name && resident.Revision == texture->Revision()) return;
  }
  texture->QueueDecoding();
  m_prepared.push_back(std::move(texture));
  DecodeNextPrepared();
}

void Device::DecodeNextPrepared() {
  // Those decoded or under way hold their pixels until they are uploaded.
  std::size_t started =
      std::ranges::count_if(m_prepared, [](const TexturePtr& texture) { return !texture->IsDecodingQueued(); });
  for (const TexturePtr& texture : m_prepared) {
    if (started >= kDecodingAtOnce) return;
    if (!texture->IsDecodingQueued()) continue;
    texture->Prefetch();
    ++started;
  }
}

bool Device::IsAwaited(const Texture& texture) {
  if (m_partUpload && m_partUpload->Texture.get() == &texture) return true;
  const auto prepared = std::ranges::find(m_prepared, &texture, &TexturePtr::get);
  if (prepared == m_prepared.end()) return false;
  if ((*prepared)->IsDecodingQueued()) {
    std::rotate(m_prepared.begin(), prepared, prepared + 1);
    DecodeNextPrepared();
  }
  return true;
}

bool Device::PreparesOnFirstDraw(const Texture& texture) {
  if (m_awaitsPictures || !texture.IsUntouchedFile()) return false;
  if (const auto found = m_residents.find(&texture); found != m_residents.end()) {
    const Resident& resident = found->second;
    if (resident.Owner && resident.Name && resident.Revision == texture.Revision()) return false;
  }
  // Only Texture::Load makes files, and it shares them.
  Prepare(std::const_pointer_cast<Texture>(texture.shared_from_this()));
  return true;
}

void Device::UploadPrepared() {
  glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < kUploadTimePerFrame && UploadNextBand(/*wait=*/false)) {
  }
}

void Device::CompletePrepared() {
  glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
  while (UploadNextBand(/*wait=*/true)) {
  }
}

bool Device::UploadNextBand(bool wait) {
  if (!m_partUpload && !StartPartUpload(wait)) return false;
  PartUpload& part = *m_partUpload;
  const int width = part.Pixels.Width();
  const int rows = std::clamp(kBandBytes / static_cast<int>(width * sizeof(Pixel)), 1, part.Pixels.Height() - part.Row);
  const std::span<Pixel> band = part.Pixels.Pixels().subspan(std::size_t(part.Row) * width, std::size_t(rows) * width);
  Premultiply(band);
  Resident& resident = Record(*part.Texture);
  glBindTexture(GL_TEXTURE_2D, resident.Name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, part.Row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  part.Row += rows;
  if (part.Row < part.Pixels.Height()) return true;

  resident.Revision = part.Texture->Revision();
  Touch(resident);
  m_uploads += part.Texture->IsUntouchedFile();
  m_partUpload.reset();
  return true;
}

bool Device::StartPartUpload(bool wait) {
  auto next = std::ranges::find_if(m_prepared, [](const TexturePtr& texture) { return !texture->IsDecoding(); });
  if (next == m_prepared.end() && wait && !m_prepared.empty()) next = m_prepared.begin();
  if (next == m_prepared.end()) return false;

  PartUpload part{.Texture = std::move(*next)};
  m_prepared.erase(next);
  DecodeNextPrepared();
  part.Pixels = part.Texture->TakePixels();
  Resident& resident = Record(*part.Texture);
  Orphan(resident);
  glGenTextures(1, &resident.Name);
  glBindTexture(GL_TEXTURE_2D, resident.Name);
  Define(*part.Texture, {part.Pixels.Width(), part.Pixels.Height()}, nullptr);
  resident.Revision = -1;
  m_partUpload = std::move(part);
  return true;
}

void Device::TurnEra() {
  // What the scene that is left asked for is no longer awaited.
  for (const TexturePtr& texture : m_prepared) texture->CancelDecoding();
  m_prepared.clear();
  if (m_partUpload) Release(Record(*m_partUpload->Texture));
  m_partUpload.reset();

  const int ending = m_era++;
  for (auto& [texture, resident] : m_residents) {
    const bool lasting = resident.Era == ending && resident.Since < ending;
    if (resident.Owner && resident.Owner->IsUntouchedFile() && !lasting) Release(resident);
  }
  ForgetDeadTextures();
  // The pictures are large, and the allocator would otherwise keep their pages for the next ones.
  malloc_trim(0);
}

Device::Resident& Device::Record(const Texture& texture) {
  Resident& resident = m_residents[&texture];
  // A new texture may have taken a dead one's address.
  if (!resident.Owner) {
    Release(resident);
    resident = {.Owner = &texture};
  }
  return resident;
}

void Device::Touch(Resident& resident) const {
  if (resident.Era == m_era) return;
  if (resident.Era != m_era - 1) resident.Since = m_era;
  resident.Era = m_era;
}

const Device::Resident& Device::MakeResident(const Texture& texture) {
  Resident& resident = Record(texture);
  if (resident.Revision != texture.Revision() && !texture.IsTarget()) Orphan(resident);
  if (!resident.Name) glGenTextures(1, &resident.Name);
  glBindTexture(GL_TEXTURE_2D, resident.Name);
  if (resident.Revision != texture.Revision()) Upload(texture, resident);
  Touch(resident);
  return resident;
}

void Device::Upload(const Texture& texture, Resident& resident) {
  Bitmap pixels = texture.IsTarget() ? Bitmap(texture.Size().x, texture.Size().y) : texture.TakePixels();
  if (!texture.IsTarget()) Premultiply(pixels.Pixels());
  m_uploads += texture.IsUntouchedFile();
  Define(texture, {pixels.Width(), pixels.Height()}, pixels.Pixels().data());
  resident.Revision = texture.Revision();
  if (!texture.IsTarget() || resident.Framebuffer) return;

  // Through the read binding, since a pass may be under way.
  glGenFramebuffers(1, &resident.Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resident.Framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.Name, 0);
}

// A picture that changes goes up into a texture of its own: draws under way may still read the old one, and the
// driver would wait for them before it let the old one change.
void Device::Orphan(Resident& resident) {
  glDeleteTextures(1, &resident.Name);
  resident.Name = 0;
}

void Device::Release(Resident& resident) {
  glDeleteFramebuffers(1, &resident.Framebuffer);
  glDeleteTextures(1, &resident.Name);
  resident.Name = resident.Framebuffer = 0;
  resident.Revision = -1;
}

// The buffers only grow, so that passes and frames reuse their memory.
void Device::UploadQuads(const DrawList& list) {
  const std::size_t bytes = std::span(list.Corners).size_bytes();
  if (bytes > m_cornerBytes) {
    m_cornerBytes = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, m_cornerBytes, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.Corners.data());
  const std::size_t quads = list.Corners.size() / 4;
  if (quads <= m_indexedQuads) return;

  m_indexedQuads = quads * 2;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < m_indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Device::Submit(const Batcher& batch, unsigned framebuffer, IVec2 size, std::optional<Color> background) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  if (background) {
    const Color fill = *background * background->a;
    glClearColor(fill.r, fill.g, fill.b, background->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glActiveTexture(GL_TEXTURE0 + Shaders::kLightUnit);
  MakeResident(batch.Light().Map ? *batch.Light().Map : Texture::White());
  glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
  UploadQuads(batch.List());

  // Only what changes from call to call is set again.
  const PassUniforms pass{size, framebuffer == kWindowFramebuffer, Clock::Time()};
  std::size_t firstIndex = 0;
  const Texture* bound = nullptr;
  std::optional<Rect> clip;
  for (const DrawList::Call& call : batch.List().Calls) {
    const std::size_t indices = call.Quads * kQuadIndices.size();
    const std::size_t first = std::exchange(firstIndex, firstIndex + indices);
    // Rather than wait for it: it shows a frame or two later.
    if (IsAwaited(*call.Source) || PreparesOnFirstDraw(*call.Source)) continue;
    if (call.Source != bound) MakeResident(*call.Source);
    bound = call.Source;
    m_shaders->Use(call, pass);
    if (m_blending != !call.Solid) Switch(GL_BLEND, !call.Solid);
    m_blending = !call.Solid;
    if (call.Clip != clip) ApplyClip(call.Clip, size);
    clip = call.Clip;
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
  }
  if (clip) ApplyClip({}, size);
}

}  // namespace qv
