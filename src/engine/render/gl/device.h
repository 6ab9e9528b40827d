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

  // Uploads the texture ahead of its first draw, once its pixels are decoded in the background, a few at a time.
  // UploadPrepared, once a frame, sends them up in bands of rows for a few milliseconds. Until a prepared texture is
  // whole, draws leave it out.
  void Prepare(TexturePtr texture);
  void UploadPrepared();
  // Before a picture is taken, which should show everything: waits for all that is prepared, and uploads it.
  void CompletePrepared();
  // A file drawn for the first time is prepared and left out of the frame until it is whole, unless pictures are
  // awaited: then it is decoded and uploaded before the draw, as a picture that is asked for must show it.
  void AwaitPictures(bool await) { m_awaitsPictures = await; }
  // Starts a new era. Untouched files that were drawn or prepared in both the era that ends and the one before it stay
  // uploaded: they outlast a change of scene. The graphics memory of the others is freed, and what was prepared but
  // not uploaded is dropped. They are read again should they be drawn.
  void TurnEra();
  // How many files were uploaded since the last call.
  int TakeUploads() { return std::exchange(m_uploads, 0); }

  IVec2 WindowSize() const { return m_window.Size(); }

 private:
  // A texture's graphics memory, and the eras it was used in, which it keeps without the memory.
  struct Resident {
    Ref<const Texture> Owner;
    unsigned Name = 0;
    unsigned Framebuffer = 0;
    int Revision = -1;
    int Era = -2;   // the last one in which it was drawn or prepared
    int Since = 0;  // the first of the eras in a row that end with that one
  };
  // A prepared picture on its way up, band by band.
  struct PartUpload {
    TexturePtr Texture;
    Bitmap Pixels;
    int Row = 0;
  };

  Resident& Record(const Texture& texture);
  void Touch(Resident& resident) const;
  // Also binds it, to the active unit.
  const Resident& MakeResident(const Texture& texture);
  void Upload(const Texture& texture, Resident& resident);
  // Prepared, and not yet whole. One that is wanted but still waits its turn to be decoded is decoded next.
  bool IsAwaited(const Texture& texture);
  // Prepares a file that is drawn before it was uploaded, unless pictures are awaited.
  bool PreparesOnFirstDraw(const Texture& texture);
  void DecodeNextPrepared();
  // False once there is nothing decoded to send. `wait` takes the next prepared texture even if it is not decoded yet.
  bool UploadNextBand(bool wait);
  bool StartPartUpload(bool wait);
  static void Orphan(Resident& resident);
  static void Release(Resident& resident);
  void UploadQuads(const DrawList& list);
  void Submit(const Batcher& batch, unsigned framebuffer, IVec2 size, std::optional<Color> background);

  Window m_window;
  std::unique_ptr<Shaders> m_shaders;
  std::unordered_map<const Texture*, Resident> m_residents;
  std::vector<TexturePtr> m_prepared;
  std::optional<PartUpload> m_partUpload;
  int m_era = 0;
  int m_uploads = 0;
  std::size_t m_indexedQuads = 0;
  std::size_t m_cornerBytes = 0;
  std::optional<bool> m_blending;
  bool m_awaitsPictures = false;
};

}  // namespace qv
