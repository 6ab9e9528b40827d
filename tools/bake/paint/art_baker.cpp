#include "bake/paint/art_baker.h"

#include "bake/atlas/atlas_builder.h"
#include "bake/atlas/contact_sheet.h"
#include "bake/paint/art_file.h"

namespace qv::bake {
namespace {

void WriteAtlas(Job& job, const art::PaintedAtlas& atlas) {
  AtlasBuilder builder(atlas.Style);
  for (const art::PaintedSprite& sprite : atlas.Sprites) {
    builder.Add(sprite.Name, sprite.Picture, sprite.Pivot, sprite.Border);
  }
  builder.Write(job, atlas.Path + ".atlas");
}

Bitmap DrawSheet(const std::vector<art::PaintedAtlas>& atlases) {
  constexpr int kWidestShown = 512;  // backdrops are judged in a scene
  ContactSheet sheet(960);
  for (const art::PaintedAtlas& atlas : atlases) {
    sheet.BeginRow(atlas.Path);
    for (const art::PaintedSprite& sprite : atlas.Sprites) {
      if (sprite.Picture.Width() <= kWidestShown) sheet.Add(sprite.Picture, sprite.Name);
    }
  }
  return sheet.Draw();
}

void BakeArt(Job& job, const std::string& path) {
  const auto atlases = art::PaintFile(path, [&job](const std::string& source) { return job.Read(source); });
  for (const art::PaintedAtlas& atlas : atlases) WriteAtlas(job, atlas);
  if (!job.WantsSheets() || atlases.empty()) return;
  std::string name = std::filesystem::path(path).replace_extension().string();
  std::ranges::replace(name, '/', '-');
  job.WriteSheet(name, DrawSheet(atlases));
}

}  // namespace

void PlanArt(Plan& plan) { plan.AddForEach("", ".art", BakeArt); }

}  // namespace qv::bake
