#include "bake/paint/art_baker.h"

#include "bake/atlas/atlas_builder.h"
#include "bake/atlas/contact_sheet.h"
#include "bake/paint/art_file.h"

namespace qv::bake {
namespace {

// Atlases of one folder that agree on their filter and their asset folder share pictures of up to this many pixels,
// each named after its first atlas, so that what they show together is drawn in one call. One that wraps is its
// whole picture, and so is one alone in its asset folder, whose picture may be fetched by name.
constexpr int kPixelsPerPage = 512 * 1024;

std::filesystem::path AssetFolder(const art::PaintedAtlas& atlas) {
  return std::filesystem::path(atlas.Path).parent_path();
}

int PixelsOf(const art::PaintedAtlas& atlas) {
  int pixels = 0;
  for (const art::PaintedSprite& sprite : atlas.Sprites) pixels += sprite.Picture.Width() * sprite.Picture.Height();
  return pixels;
}

void WriteAtlases(Job& job, const std::vector<art::PaintedAtlas>& atlases) {
  struct Page {
    std::vector<const art::PaintedAtlas*> Atlases;
    int Pixels = 0;
  };
  std::vector<Page> pages;
  for (const art::PaintedAtlas& atlas : atlases) {
    const int pixels = PixelsOf(atlas);
    const auto page = std::ranges::find_if(pages, [&](const Page& page) {
      const AtlasStyle& style = page.Atlases[0]->Style;
      return !atlas.Style.Repeat && !style.Repeat && style.Smooth == atlas.Style.Smooth &&
             AssetFolder(*page.Atlases[0]) == AssetFolder(atlas) && page.Pixels + pixels <= kPixelsPerPage;
    });
    if (page == pages.end()) {
      pages.push_back({{&atlas}, pixels});
    } else {
      page->Atlases.push_back(&atlas);
      page->Pixels += pixels;
    }
  }
  for (const Page& page : pages) {
    const art::PaintedAtlas& first = *page.Atlases[0];
    AtlasBuilder builder(first.Style);
    for (const art::PaintedAtlas* atlas : page.Atlases) {
      builder.BeginAtlas(atlas->Path + ".atlas", atlas->Style);
      for (const art::PaintedSprite& sprite : atlas->Sprites) {
        builder.Add(sprite.Name, sprite.Picture, sprite.Pivot, sprite.Border);
      }
    }
    if (page.Atlases.size() == 1) {
      builder.Write(job, first.Path + ".atlas");
    } else {
      builder.WriteShared(job, first.Path + ".png");
    }
  }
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

void WriteSheet(Job& job, const std::string& path, const std::vector<art::PaintedAtlas>& atlases) {
  if (!job.WantsSheets() || atlases.empty()) return;
  std::string name = std::filesystem::path(path).replace_extension().string();
  std::ranges::replace(name, '/', '-');
  job.WriteSheet(name, DrawSheet(atlases));
}

// The files of one folder.
void BakeArt(Job& job, const std::vector<std::string>& paths) {
  std::vector<art::PaintedAtlas> atlases;
  for (const std::string& path : paths) {
    auto painted = art::PaintFile(path, [&job](const std::string& source) { return job.Read(source); });
    WriteSheet(job, path, painted);
    std::ranges::move(painted, std::back_inserter(atlases));
  }
  WriteAtlases(job, atlases);
}

}  // namespace

void PlanArt(Plan& plan) {
  std::map<std::string, std::vector<std::string>> folders;
  for (std::string& path : plan.List("", ".art")) {
    folders[std::filesystem::path(path).parent_path().string()].push_back(std::move(path));
  }
  for (auto& [folder, paths] : folders) plan.Add(folder + "/*.art", [paths](Job& job) { BakeArt(job, paths); });
}

}  // namespace qv::bake
