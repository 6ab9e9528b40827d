/*
 * Captures a camera into numbered PNG files and converts the colours of sprites. A capture either
 * goes to disk at once through saveCapture, or waits in memory through AddCached until Save writes
 * the whole set; both take their file names from the same counter in NextPath. The conversion
 * works pixel by pixel on a copy, and ConvertColor runs it over a list of sprites from OnStarted
 * or, in Update1, from one renderer to another.
 */
#include "game/devtools/pictures/picture_tools.h"

#include "engine/core/files.h"
#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace qv {
namespace {

// The darkening of greyish and light pixels.
constexpr float kDarken = 94.f / 255;
constexpr int kCachedSide = 1000;

}  // namespace

void CameraCapture::Describe(Fields& fields) {
  fields("targetCamera", targetCamera);
  fields("captureSize", captureSize);
  fields("pixelSize", pixelSize);
  fields("savePath", savePath);
  fields("TF", TF);
  fields("fileName", fileName);
}

void CameraCapture::OnCreated() {
  Instance = this;
  if (targetCamera) Log::Info("{}", targetCamera->PixelSize().x);
}

// J is also a punch: a scene that carries this is one a developer works on.
void CameraCapture::OnUpdate() {
  if (!Input::Get().WasPressed(Key::J)) return;
  Log::Info("123123123");
  saveCapture();
}

// CameraSize leaves the switch for the last line, where a missing camera falls back to the screen
// size.
IVec2 CameraCapture::CaptureSizeOf() const {
  switch (captureSize) {
    case CaptureSize::ScreenResolution: return Screen::Get().Size();
    case CaptureSize::FixedSize: return {TruncateToInt(pixelSize.x), TruncateToInt(pixelSize.y)};
    case CaptureSize::CameraSize: break;
  }
  return targetCamera ? targetCamera->PixelSize() : Screen::Get().Size();
}

// Taking a path uses up its number, even if the write then fails: with fileName at 3 this gives
// 3.png and leaves 4.
std::filesystem::path CameraCapture::NextPath() {
  return Desktop::Get().DataFolder() / savePath / fmt::format("{}.png", fileName++);
}

void CameraCapture::saveCapture() {
  if (!targetCamera) return Log::Error("CameraCapture has no camera.");
  const IVec2 size = CaptureSizeOf();
  const std::filesystem::path path = NextPath();
  saveTexture(path, capture(*targetCamera, size));
}

Bitmap CameraCapture::capture(const Camera& camera, IVec2 size) { return Renderer::Get().Capture(camera, size); }

Bitmap CameraCapture::capture(const Camera& camera) { return capture(camera, Screen::Get().Size()); }

// A failed encode or write is logged and not passed on, so Save goes on with its next picture.
void CameraCapture::saveTexture(const std::filesystem::path& path, const Bitmap& texture) {
  try {
    WriteFile(path, texture.EncodePng());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void CameraCapture::AddCached() {
  if (targetCamera) m_cachedSet.push_back(capture(*targetCamera, {kCachedSide, kCachedSide}));
}

void CameraCapture::Save() {
  for (const Bitmap& picture : m_cachedSet) saveTexture(NextPath(), picture);
  m_cachedSet.clear();
  Log::Info("已保存截图共：{0}", fileName - 1);
}

// The bluish test comes first and wins: {0.2, 0.3, 0.8} becomes a grey of about 0.33. A pixel such
// as {0.7, 0.7, 0.95} is too far from grey for the 0.2 limit but is light with equal red and
// green, so it is darkened to about {0.26, 0.26, 0.35}.
Color ConvertPixel(Color pixel) {
  const auto [r, g, b, a] = pixel;
  if (g < 0.5f && b > 0.5f) {
    const float grey = 0.299f * r + 0.587f * g + 0.114f * b;
    return {grey, grey, grey, a};
  }
  const bool lightGrey = r == g && r >= 0.6f && b >= 0.6f;
  const bool greyish = std::abs(r - g) <= 0.2f && std::abs(r - b) <= 0.2f;
  if (lightGrey || greyish) return {r * kDarken, g * kDarken, b * kDarken, a};
  return pixel;
}

Bitmap ConvertPicture(const Bitmap& picture) {
  Bitmap converted = picture;
  for (Pixel& pixel : converted.Pixels()) pixel = ConvertPixel(Color::From(pixel)).ToPixel();
  return converted;
}

void ConvertColor::Describe(Fields& fields) {
  fields("spr0", spr0);
  fields("spr1", spr1);
  fields("AllSprite", AllSprite);
  fields("m_offsetR", m_offsetR);
  fields("m_offsetG", m_offsetG);
  fields("m_offsetB", m_offsetB);
}

void ConvertColor::OnStarted() { StartRoutine(ConvertAll()); }

// One sprite a frame; the pictures are made to look at in a debugger, and not kept.
Routine ConvertColor::ConvertAll() {
  for (const SpritePtr& sprite : AllSprite) {
    if (sprite && sprite->Source) ConvertPicture(sprite->Source->Pixels());
    co_await NextFrame();
  }
}

// Gives spr1 a new texture on each call and leaves the sprite of spr0 as it was; without both
// renderers and a source sprite it does nothing.
void ConvertColor::Update1() {
  if (!spr0 || !spr1 || !spr0->Sprite) return;
  const Sprite& source = *spr0->Sprite;
  auto texture = std::make_shared<Texture>(ConvertPicture(source.CopyPixels()));
  spr1->Sprite = Sprite::Of(texture, {0.5f, 0.5f}, 100);
}

}  // namespace qv
