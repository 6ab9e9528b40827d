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
// frame once this much time has gone into uploading them.
constexpr std::size_t kDecodingAtOnce = 2;
constexpr auto kUploadTimePerFrame = std::chrono::milliseconds(4);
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

// Filtering straight alpha would draw the colour of transparent texels as a rim.
void Premultiply(Bitmap& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Straighten(Bitmap& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 255 || pixel.a == 0) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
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

Device::~Device() = default;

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
  if (texture->IsTarget()) return;
  if (const auto resident = m_residents.find(texture.get()); resident != m_residents.end() && resident->second.Owner) {
    resident->second.Era = m_era;
    return;
  }
  if (std::ranges::count(m_prepared, texture) > 0) return;
  m_prepared.push_back(std::move(texture));
  DecodeNextPrepared();
}

void Device::DecodeNextPrepared() {
  for (std::size_t i = 0; i < std::min(m_prepared.size(), kDecodingAtOnce); ++i) m_prepared[i]->Prefetch();
}

void Device::UploadPrepared() {
  glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < kUploadTimePerFrame) {
    const auto decoding = m_prepared.begin() + std::min(m_prepared.size(), kDecodingAtOnce);
    const auto ready =
        std::find_if(m_prepared.begin(), decoding, [](const auto& texture) { return !texture->IsDecoding(); });
    if (ready == decoding) break;
    MakeResident(**ready);
    m_prepared.erase(ready);
    DecodeNextPrepared();
  }
}

void Device::TurnEra() {
  const int lastEra = m_era++;
  for (auto& [texture, resident] : m_residents) {
    if (resident.Owner && resident.Era < lastEra && resident.Owner->IsUntouchedFile()) Release(resident);
  }
  std::erase_if(m_residents, [](const auto& entry) { return !entry.second.Owner; });
  // The pictures are large, and the allocator would otherwise keep their pages for the next ones.
  malloc_trim(0);
}

const Device::Resident& Device::MakeResident(const Texture& texture) {
  Resident& resident = m_residents[&texture];
  // A new texture may have taken a dead one's address.
  if (!resident.Owner) {
    Release(resident);
    resident.Owner = &texture;
    glGenTextures(1, &resident.Name);
  }
  glBindTexture(GL_TEXTURE_2D, resident.Name);
  if (resident.Revision != texture.Revision()) Upload(texture, resident);
  resident.Era = m_era;
  return resident;
}

void Device::Upload(const Texture& texture, Resident& resident) {
  Bitmap pixels = texture.IsTarget() ? Bitmap(texture.Size().x, texture.Size().y) : texture.TakePixels();
  if (!texture.IsTarget()) Premultiply(pixels);
  m_uploads += texture.IsUntouchedFile();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.Pixels().data());
  // Crisp pixels are the shader's work, on top of linear filtering.
  const GLint wrap = texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  resident.Revision = texture.Revision();
  if (!texture.IsTarget() || resident.Framebuffer) return;

  // Through the read binding, since a pass may be under way.
  glGenFramebuffers(1, &resident.Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resident.Framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.Name, 0);
}

void Device::Release(Resident& resident) {
  glDeleteFramebuffers(1, &resident.Framebuffer);
  glDeleteTextures(1, &resident.Name);
  resident = {};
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
    if (call.Source != bound) MakeResident(*call.Source);
    bound = call.Source;
    m_shaders->Use(call, pass);
    if (m_blending != !call.Solid) Switch(GL_BLEND, !call.Solid);
    m_blending = !call.Solid;
    if (call.Clip != clip) ApplyClip(call.Clip, size);
    clip = call.Clip;
    const std::size_t indices = call.Quads * kQuadIndices.size();
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    firstIndex += indices;
  }
  if (clip) ApplyClip({}, size);
}

}  // namespace qv
