/*
 * Turns the registered drawables and cameras into pictures, through one batcher and one graphics
 * device. ShowFrame and Screenshot go through DrawScreen, while Capture sends a single camera to a
 * target of its own; both paths meet in DrawCamera and DrawPass. The batcher, the light map and
 * the list of visible drawables are reused by every pass, so a pass must be drawn before the next
 * one begins. DrawPass takes its view from the batcher, so Begin has to come before it.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/device.h"
#include "engine/render/post_effects.h"
#include "engine/render/screen.h"

namespace qv {
namespace {

// Stable, and unlike std::stable_sort it does not allocate.
void SortByTurn(std::vector<Camera*>& cameras) {
  // False sorts before true, so cameras with a texture as target come first, and what they draw is
  // ready for those on the screen. Within each group the lower Depth goes first.
  const auto turn = [](const Camera* camera) { return std::pair(camera->Target == nullptr, camera->Depth); };
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    // Moves the next camera behind all sorted ones whose key is not greater, which keeps equals in
    // order. With depths 1, 3, 2 the last is rotated in before the 3.
    std::rotate(std::ranges::upper_bound(cameras.begin(), next, turn(*next), {}, turn), next, next + 1);
  }
}

// While a picture is taken, which shows every file drawn.
class AwaitingPictures {
 public:
  explicit AwaitingPictures(Device& device) : m_device(device) { m_device.AwaitPictures(true); }
  // As a destructor, it ends the waiting even if the drawing throws.
  ~AwaitingPictures() { m_device.AwaitPictures(false); }
  AwaitingPictures(const AwaitingPictures&) = delete;
  AwaitingPictures& operator=(const AwaitingPictures&) = delete;

 private:
  Device& m_device;
};

bool IsInView(const Drawable& drawable, const Rect& view) {
  // A drawable without bounds counts as visible everywhere.
  const std::optional<Rect> bounds = drawable.LocalBounds();
  return !bounds || BoundsAfter(drawable.DrawTransform(), *bounds).Overlaps(view);
}

}  // namespace

Renderer::Renderer(DisplayMode mode, std::string windowTitle) : m_mode(mode), m_windowTitle(std::move(windowTitle)) {
  if (mode != DisplayMode::OnDemand) Graphics();
}

Renderer::~Renderer() = default;

void Renderer::ShowFrame() {
  if (m_mode == DisplayMode::Window) {
    // Must precede DrawScreen, as the picture takes the window's size while no resolution is set.
    Screen::Get().WindowSize = Graphics().WindowSize();
    ShowInWindow(DrawScreen());
  } else if (m_mode == DisplayMode::OffScreen) {
    DrawScreen();
    Graphics().Finish();
  }
}

// A picture that is asked for shows what is prepared, where a frame would leave it out until it is uploaded.
Bitmap Renderer::Screenshot() {
  Graphics().CompletePrepared();
  const AwaitingPictures awaiting(Graphics());
  return ReadPixels(DrawScreen());
}

Bitmap Renderer::Capture(const Camera& camera, IVec2 size) {
  Graphics().CompletePrepared();
  const TexturePtr target = Texture::MakeTarget(size);
  const Color background = camera.Background.value_or(kClear);
  const AwaitingPictures awaiting(Graphics());
  // A camera meant for the screen gets an opaque background, as in DrawScreen. One with a texture
  // target keeps its transparency.
  DrawCamera(camera, *target, camera.Target ? background : background.WithAlpha(1));
  return ReadPixels(*target);
}

Bitmap Renderer::ReadPixels(const Texture& target) { return Graphics().Read(target); }

void Renderer::Prepare(TexturePtr texture) {
  if (m_device) m_device->Prepare(std::move(texture));
}

void Renderer::TurnTextureEra() {
  if (m_device) m_device->TurnEra();
}

void Renderer::Add(Drawable& drawable) {
  // The slot finds the drawable again in Remove without a search. The serial keeps the order of
  // adding, which the list itself loses when entries are removed.
  drawable.m_slot = m_drawables.size();
  drawable.m_serial = m_nextSerial++;
  m_drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
  const std::size_t slot = drawable.m_slot;
  // Ignores a drawable that is not in the list, whose slot may be out of range or belong to
  // another by now.
  if (slot >= m_drawables.size() || m_drawables[slot] != &drawable) return;
  // The last entry fills the gap: removing slot 1 of 4 moves slot 3 to 1, and its m_slot must
  // follow. If the drawable is itself the last, this changes nothing before the pop.
  m_drawables[slot] = m_drawables.back();
  m_drawables[slot]->m_slot = slot;
  m_drawables.pop_back();
}

Device& Renderer::Graphics() {
  const bool offScreen = m_mode != DisplayMode::Window;
  // In OnDemand mode the device is made here, at the first call that needs it.
  if (!m_device) m_device = std::make_unique<Device>(m_windowTitle, Screen::Get().WindowSize, offScreen);
  return *m_device;
}

const Texture& Renderer::DrawScreen() {
  m_statistics = {};
  const Texture& picture = FitTarget(m_picture, Screen::Get().Size(), TextureFilter::Pixel);
  Graphics().ForgetDeadTextures();
  Graphics().UploadPrepared();

  // The first to draw on the screen wipes the last frame, whether or not it has a background.
  std::optional<Color> wipe = kBlack;
  SortByTurn(m_cameras);
  for (const Camera* camera : m_cameras) {
    if (camera->Target) {
      DrawCamera(*camera, *camera->Target, camera->Background);
    } else {
      // Once a camera has drawn, wipe is empty, so a later one without a background draws over the
      // picture so far.
      DrawCamera(*camera, picture, camera->Background ? camera->Background->WithAlpha(1) : wipe);
      wipe.reset();
    }
  }
  // A wipe that is still set means that no camera drew on the screen, and the picture still holds
  // the last frame.
  if (!m_postEffects.empty() && !wipe) m_postEffects.back()->Apply(Graphics(), m_batcher, picture);

  m_batcher.Begin(picture.Size());
  DrawPass(/*onScreen=*/true, LayerMask::All(), picture, wipe);
  return picture;
}

void Renderer::DrawCamera(const Camera& camera, const Texture& target, std::optional<Color> background) {
  const Affine toPixels = camera.WorldToPixels(target.Size());
  // The light map fills the same batcher, so it has to be done before Begin starts the camera's
  // own pass.
  const Lighting lighting = m_lightMap.Render(Graphics(), m_batcher, camera.CullingMask, toPixels, target.Size());
  m_batcher.Begin(target.Size(), toPixels, lighting);
  DrawPass(/*onScreen=*/false, camera.CullingMask, target, background);
}

void Renderer::DrawPass(bool onScreen, LayerMask layers, const Texture& target, std::optional<Color> background) {
  const Rect view = m_batcher.View();
  m_visible.clear();
  for (Drawable* drawable : m_drawables) {
    const SceneObject& object = drawable->Object();
    if (drawable->OnScreen != onScreen || !layers.Contains(object.Layer()) || !IsInView(*drawable, view)) continue;
    // Sorted by layer, then order, then distance: Z 5 becomes -5 and is drawn before Z 1, which
    // lies in front of it. Serials are unique, so they settle the remaining ties, the pointer is
    // never compared, and the unstable sort gives the same order each frame.
    m_visible.push_back({drawable->SortingLayer, drawable->SortingOrder, -object.Z(), drawable->m_serial, drawable});
  }
  std::sort(m_visible.begin(), m_visible.end());

  for (const Visible& visible : m_visible) {
    // All three are set anew for each drawable, so that nothing the one before it set carries
    // over.
    m_batcher.SetTransform(visible.What->DrawTransform());
    m_batcher.SetMaterial(visible.What->Material.get());
    m_batcher.SetClip({});
    Guarded("Drawing", [&] { visible.What->Draw(m_batcher); });
  }
  Graphics().Draw(m_batcher, target, background);
  m_statistics.DrawCalls += static_cast<int>(m_batcher.List().Calls.size());
  m_statistics.Quads += static_cast<int>(m_batcher.List().Corners.size() / 4);
  m_statistics.Uploads += Graphics().TakeUploads();
}

void Renderer::ShowInWindow(const Texture& picture) {
  const Screen& screen = Screen::Get();
  if (picture.Size() == screen.WindowSize) return Graphics().Show(picture);

  // AreaInWindow counts from the top, the batcher from the bottom. In a window 1081 high, an area
  // from 40 to 1040 starts 41 pixels above the bottom edge.
  const Vec2 bottomLeft(screen.AreaInWindow().Min.x, screen.WindowSize.y - screen.AreaInWindow().Max.y);
  m_batcher.Begin(screen.WindowSize);
  m_batcher.Overwrite(picture, {bottomLeft, bottomLeft + screen.AreaInWindow().Size()});
  Graphics().Show(m_batcher);
}

}  // namespace qv
