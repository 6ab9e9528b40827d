// Draws the frame: cameras into their textures, cameras onto the screen, post effects, then what is on the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/batcher.h"
#include "engine/render/light_map.h"
#include "engine/render/sorting_layer.h"

namespace qv {

class Camera;
class Device;
class Drawable;
class PostEffects;

// Window     draws every frame into a window.
// OffScreen  draws every frame, and needs no display.
// OnDemand   draws only when a picture is asked for, and has no graphics context until then.
enum class DisplayMode { Window, OffScreen, OnDemand };

// Needs the Screen.
class Renderer : public Service<Renderer> {
 public:
  struct Statistics {
    int DrawCalls = 0;
    int Quads = 0;
    int Uploads = 0;  // of pictures from files
  };

  // Throws a DisplayError.
  explicit Renderer(DisplayMode mode = DisplayMode::OnDemand, std::string windowTitle = {});
  ~Renderer() override;

  // Does what the mode asks for one frame.
  void ShowFrame();
  // Draws the screen as things stand now.
  Bitmap Screenshot();
  // Draws what one camera sees, at any size, without post effects or forms.
  Bitmap Capture(const Camera& camera, IVec2 size);
  // What was last drawn into a target.
  Bitmap ReadPixels(const Texture& target);
  // Decodes a texture in the background and uploads it before it is first drawn. Nothing without a graphics context.
  void Prepare(TexturePtr texture);
  // For a change of scene: frees the graphics memory of the files drawn neither in the scene left nor the next.
  void TurnTextureEra();

  const std::vector<Camera*>& Cameras() const { return m_cameras; }
  // Of the drawables in the last drawn frame.
  const Statistics& LastFrame() const { return m_statistics; }

 private:
  friend class Camera;
  friend class Drawable;
  friend class Light2D;
  friend class PostEffects;
  friend class ShadowCaster2D;
  friend class SpriteRenderer;

  struct Visible {
    SortingLayerId Layer;
    int Order;
    float Nearness;
    std::uint64_t Serial;
    Drawable* What;

    auto operator<=>(const Visible&) const = default;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  Device& Graphics();
  const Texture& DrawScreen();
  void DrawCamera(const Camera& camera, const Texture& target, std::optional<Color> background);
  void DrawPass(bool onScreen, LayerMask layers, const Texture& target, std::optional<Color> background);
  void ShowInWindow(const Texture& picture);

  DisplayMode m_mode;
  std::string m_windowTitle;
  std::unique_ptr<Device> m_device;
  TexturePtr m_picture;
  Batcher m_batcher;
  LightMap m_lightMap;
  std::vector<Drawable*> m_drawables;
  std::vector<Camera*> m_cameras;
  std::vector<PostEffects*> m_postEffects;
  std::vector<Visible> m_visible;
  std::uint64_t m_nextSerial = 0;
  Statistics m_statistics;
};

void RegisterRenderComponents();

}  // namespace qv
