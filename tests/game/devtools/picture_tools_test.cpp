/*
 * Checks the colour conversion as a plain function, then the capture component inside the running
 * game, where key presses write picture files that are decoded again.
 */
#include "game/devtools/pictures/picture_tools.h"
#include "engine/core/files.h"
#include "game/proving_ground.h"
#include "game/services/camera/camera_component.h"

namespace qv {
namespace {

TEST(ConvertColor, GreysBluishPixelsAndDarkensGreyishOnes) {
  struct Case {
    Color In, Out;
  };
  constexpr float k = 94.f / 255;
  // The bluish pixel becomes its weighted grey: 0.299 * 0.2 + 0.587 * 0.3 + 0.114 * 0.9 = 0.3385.
  // The two greyish ones are multiplied by k, about 0.369, so 0.7 becomes 0.258. The red one
  // passes unchanged, and alpha is kept in each case.
  for (const Case& c : {Case{{0.2f, 0.3f, 0.9f, 0.5f}, {0.3385f, 0.3385f, 0.3385f, 0.5f}},
                        Case{{0.7f, 0.7f, 0.65f, 1}, {0.7f * k, 0.7f * k, 0.65f * k, 1}},
                        Case{{0.5f, 0.6f, 0.45f, 1}, {0.5f * k, 0.6f * k, 0.45f * k, 1}},
                        Case{{0.9f, 0.2f, 0.1f, 1}, {0.9f, 0.2f, 0.1f, 1}}}) {
    const Color out = ConvertPixel(c.In);
    EXPECT_NEAR(out.r, c.Out.r, 1e-4f);
    EXPECT_NEAR(out.g, c.Out.g, 1e-4f);
    EXPECT_NEAR(out.b, c.Out.b, 1e-4f);
    EXPECT_EQ(out.a, c.Out.a);
  }
}

class CaptureTool : public ProvingGround {
 protected:
  CameraCapture& Place(CaptureSize size, Vec2 pixels = {}) {
    SceneObject& holder = SceneObject::Create("Capture");
    auto& capture = holder.Add<CameraCapture>();
    capture.targetCamera = &MyGameEntry::MyCamera->MainCamera();
    capture.captureSize = size;
    capture.pixelSize = pixels;
    return capture;
  }
  std::filesystem::path Folder() { return Game().DataFolder() / "3D" / "Capture"; }
};

TEST_F(CaptureTool, EachPressOfJWritesTheNextNumberedPicture) {
  // Fractions of a pixel are cut off, not rounded: 640.7 gives a width of 640.
  CameraCapture& capture = Place(CaptureSize::FixedSize, {640.7f, 360.2f});
  for (int i = 0; i < 3; ++i) Press(Key::J);
  for (const char* name : {"1.png", "2.png", "3.png"}) {
    const Bitmap picture = Bitmap::Decode(ReadFile(Folder() / name), name);
    EXPECT_EQ(picture.Width(), 640) << name;
    EXPECT_EQ(picture.Height(), 360) << name;
  }
  // The counter holds the number of the next picture, so it stands at 4 after three.
  EXPECT_EQ(capture.fileName, 4);
  capture.Object().Destroy();
}

}  // namespace
}  // namespace qv
