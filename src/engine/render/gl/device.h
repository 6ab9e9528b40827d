// Carries out draw lists with OpenGL ES, and keeps the graphics memory of the textures they use.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/window.h"

namespace qv {

class Shaders;

// Everything it creates goes with its window's context.
class Device {
 public:
  Device(const std::string& title, IVec2 windowSize, bool offScreen);
  ~Device();

  // Draws over the target, after filling it if a background is given.
  void Draw(const Batcher& batch, const Texture& target, std::optional<Color> background = {});
  // Draws on black and shows the result.
  void Show(const Batcher& batch);
  // Shows a target of exactly the window's size.
  void Show(const Texture& target);
  // Between targets of one size.
  void Copy(const Texture& from, const Texture& to);
  Bitmap Read(const Texture& target);
  // Waits until everything is drawn.
  void Finish();
  // Frees the memory of textures that no longer exist.
  void ForgetDeadTextures();

  IVec2 WindowSize() const { return m_window.Size(); }

 private:
  struct Resident {
    Ref<const Texture> Owner;
    unsigned Name = 0;
    unsigned Framebuffer = 0;
    int Revision = -1;
  };

  // Also binds it, to the active unit.
  const Resident& MakeResident(const Texture& texture);
  void Upload(const Texture& texture, Resident& resident);
  static void Release(Resident& resident);
  void UploadQuads(const DrawList& list);
  void Submit(const Batcher& batch, unsigned framebuffer, IVec2 size, std::optional<Color> background);

  Window m_window;
  std::unique_ptr<Shaders> m_shaders;
  std::unordered_map<const Texture*, Resident> m_residents;
  std::size_t m_indexedQuads = 0;
  std::size_t m_cornerBytes = 0;
  std::optional<bool> m_blending;
};

}  // namespace qv
