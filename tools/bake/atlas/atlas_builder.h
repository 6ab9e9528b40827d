// Packs sprites into one picture and writes the atlases that describe it. Equal pictures are stored once.
#pragma once

#include "bake/driver/job.h"

namespace qv::bake {

struct AtlasStyle {
  float PixelsPerUnit = 32;
  bool Smooth = false;
  bool Repeat = false;  // for an atlas of one sprite, which then is the whole picture
  bool Trim = false;    // cuts clear margins off sprites without a border; each stays in place about its pivot
};

class AtlasBuilder {
 public:
  using Border = std::array<int, 4>;  // left, bottom, right, top

  explicit AtlasBuilder(AtlasStyle style = {}) : m_style(style) {}

  // `pivot` is in pixels from the picture's bottom left.
  void Add(std::string name, const Bitmap& picture, Vec2 pivot, Border border = {});
  // Writes `asset` ("Folder/Name.atlas") and "Folder/Name.png".
  void Write(Job& job, std::string_view asset) const;

  // For several atlases that share one picture, and so one draw call: the sprites added from now on go to `asset`.
  // Its own style may set its pixels per unit and trimming; filter and wrap are the picture's.
  void BeginAtlas(std::string asset) { BeginAtlas(std::move(asset), m_style); }
  void BeginAtlas(std::string asset, const AtlasStyle& style);
  // Writes each atlas that was begun and has a sprite, and their picture as `texture` ("Folder/Name.png").
  void WriteShared(Job& job, std::string_view texture) const { WriteAll(job, texture, {}); }

 private:
  struct Sprite {
    std::string Atlas;
    float PixelsPerUnit = 0;
    std::string Name;
    std::size_t Picture = 0;
    Vec2 Pivot;
    Border Edges{};
  };

  void WriteAll(Job& job, std::string_view texture, std::string_view defaultAtlas) const;
  Json Describe(const Sprite& sprite, IVec2 corner) const;

  AtlasStyle m_style;
  std::string m_atlas;
  AtlasStyle m_atlasStyle = m_style;
  std::vector<Sprite> m_sprites;
  std::vector<Bitmap> m_pictures;
};

}  // namespace qv::bake
