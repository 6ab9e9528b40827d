// Small tools for pictures that a scene may carry while a developer works on it: a screen capture on a key, a colour
// conversion for sprites, and a holder of a path and a sprite. No shipped scene carries them.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qv {

class Camera;
class SpriteRenderer;

QV_ENUM(CaptureSize, CameraSize, ScreenResolution, FixedSize);
QV_ENUM(CaptureFormat, ARGB32, RGBA32);

// Writes what a camera sees as 1.png, 2.png ... below the data folder when J goes down.
class CameraCapture : public Component {
 public:
  static inline Ref<CameraCapture> Instance;

  Ref<Camera> targetCamera;
  CaptureSize captureSize = CaptureSize::CameraSize;
  Vec2 pixelSize;                        // for FixedSize, cut to whole pixels
  std::string savePath = "3D/Capture/";  // below the data folder
  CaptureFormat TF = CaptureFormat::ARGB32;
  int fileName = 1;  // the number of the next file

  void Describe(Fields& fields) override;
  void OnCreated() override;

  void saveCapture();
  static Bitmap capture(const Camera& camera, IVec2 size);
  static Bitmap capture(const Camera& camera);
  static void saveTexture(const std::filesystem::path& path, const Bitmap& texture);
  // Keeps a square capture to be written later by Save.
  void AddCached();
  void Save();

 private:
  void OnUpdate() override;
  IVec2 CaptureSizeOf() const;
  std::filesystem::path NextPath();

  std::vector<Bitmap> m_cachedSet;
};

// Turns bluish pixels grey and darkens greyish and light ones, keeping alpha.
Color ConvertPixel(Color pixel);
Bitmap ConvertPicture(const Bitmap& picture);

class ConvertColor : public Component {
 public:
  Ref<SpriteRenderer> spr0;  // the source
  Ref<SpriteRenderer> spr1;  // shows the result of Update1
  std::vector<SpritePtr> AllSprite;
  float m_offsetR = 0, m_offsetG = 0, m_offsetB = 0;

  void Describe(Fields& fields) override;
  void OnStarted() override;
  void Update1();

 private:
  Routine ConvertAll();
};

class SaveTexture2D : public Component {
 public:
  std::string m_path;
  SpritePtr sp;

  void Describe(Fields& fields) override {
    fields("m_path", m_path);
    fields("sp", sp);
  }
};

}  // namespace qv
