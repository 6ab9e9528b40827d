/*
 * Collects sprites and their pictures, then lays the pictures out on one page and describes them
 * in JSON atlases. Add stores a picture, or reuses an equal one, and keeps a sprite that refers to
 * it by index. Nothing is placed until WriteAll, where both writers end: Pack finds a corner for
 * each picture, the page is pasted and written, and Describe turns each sprite into an entry of
 * its atlas. BeginAtlas affects only the sprites added after it.
 */
#include "bake/atlas/atlas_builder.h"

#include <numeric>

#include "engine/render/sprite.h"

namespace qv::bake {
namespace {

// The free pixel keeps smooth filtering at a sprite's edge from blending in its neighbour.
constexpr int kGap = 1;
constexpr int kLargestSide = 4096;

// The part that is not clear; one pixel of an empty picture. Moves the pivot along.
Bitmap Trimmed(const Bitmap& picture, Vec2& pivot) {
  IVec2 first(picture.Width(), picture.Height());
  IVec2 last(-1, -1);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), std::max(last.y, y)};
    }
  }
  // No pixel had any alpha, so last is still -1. The pivot stays as it was.
  if (last.x < 0) return Bitmap(1, 1);
  // Rows count from the top but the pivot from the bottom, so y loses the clear rows below the
  // content. In a 10 by 8 picture with content in columns 3 to 6 and rows 2 to 5, a pivot of (5,
  // 0) loses (3, 2) and becomes (2, -2).
  pivot -= Vec2(first.x, picture.Height() - 1 - last.y);
  return picture.Cropped(first.x, first.y, last.x - first.x + 1, last.y - first.y + 1);
}

struct Packing {
  std::vector<IVec2> Corners;
  IVec2 Size{1, 1};
};

// Shelves, tallest pictures first, on a roughly square page.
Packing Pack(const std::vector<Bitmap>& pictures) {
  double area = 0;
  for (const Bitmap& picture : pictures) area += (picture.Width() + kGap) * (picture.Height() + kGap);
  // Four pictures of 31 by 31 count as 32 by 32 with their gaps: area 4096, root 64, width 71. The
  // second ends at 63 and fits; the third would end at 95, so it opens a new shelf at y 32.
  int width = std::min(CeilToInt(std::sqrt(area) * 1.1), kLargestSide);
  // The widest picture must fit on a shelf, even if that takes the page past kLargestSide;
  // WriteAll then refuses it.
  for (const Bitmap& picture : pictures) width = std::max(width, picture.Width());

  std::vector<std::size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // Being stable, the sort keeps equal heights in the order added, so the same input gives the
  // same page.
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return pictures[index].Height(); });

  Packing packing{std::vector<IVec2>(pictures.size())};
  IVec2 corner(0, 0);
  for (const std::size_t index : order) {
    const Bitmap& picture = pictures[index];
    if (corner.x + picture.Width() > width) corner = {0, packing.Size.y + kGap};
    packing.Corners[index] = corner;
    packing.Size.x = std::max(packing.Size.x, corner.x + picture.Width());
    packing.Size.y = std::max(packing.Size.y, corner.y + picture.Height());
    corner.x += picture.Width() + kGap;
  }
  return packing;
}

}  // namespace

void AtlasBuilder::BeginAtlas(std::string asset, const AtlasStyle& style) {
  m_atlas = std::move(asset);
  m_atlasStyle = style;
}

void AtlasBuilder::Add(std::string name, const Bitmap& picture, Vec2 pivot, Border border) {
  const auto isNamesake = [&](const Sprite& sprite) { return sprite.Name == name && sprite.Atlas == m_atlas; };
  if (std::ranges::any_of(m_sprites, isNamesake)) throw DataError(fmt::format("two sprites are named \"{}\"", name));

  Bitmap stored = m_atlasStyle.Trim && border == Border{} ? Trimmed(picture, pivot) : picture;
  // The search comes after trimming, so pictures that differ only in clear margins share one
  // place. Each sprite still has its own pivot.
  const std::size_t index = std::ranges::find(m_pictures, stored) - m_pictures.begin();
  if (index == m_pictures.size()) m_pictures.push_back(std::move(stored));
  m_sprites.push_back({m_atlas, m_atlasStyle.PixelsPerUnit, std::move(name), index, pivot, border});
}

void AtlasBuilder::Write(Job& job, std::string_view asset) const {
  WriteAll(job, std::filesystem::path(asset).replace_extension(".png").string(), asset);
}

void AtlasBuilder::WriteAll(Job& job, std::string_view texture, std::string_view defaultAtlas) const {
  const Packing packing = Pack(m_pictures);
  if (std::max(packing.Size.x, packing.Size.y) > kLargestSide) {
    throw DataError(fmt::format("{} would be over {} pixels on a side", texture, kLargestSide));
  }
  Bitmap page(packing.Size.x, packing.Size.y);
  for (std::size_t index = 0; index < m_pictures.size(); ++index) {
    page.Paste(m_pictures[index], packing.Corners[index].x, packing.Corners[index].y);
  }
  job.WritePng(texture, page);

  std::map<std::string_view, Json::Array> atlases;
  std::map<std::string_view, float> pixelsPerUnit;
  // Write thus yields an atlas file even when no sprite was added.
  if (!defaultAtlas.empty()) atlases[defaultAtlas];
  for (const Sprite& sprite : m_sprites) {
    const std::string_view atlas = sprite.Atlas.empty() ? defaultAtlas : sprite.Atlas;
    atlases[atlas].push_back(Describe(sprite, packing.Corners[sprite.Picture]));
    // The first sprite of an atlas decides for the whole atlas; later ones do not change it.
    pixelsPerUnit.try_emplace(atlas, sprite.PixelsPerUnit);
  }
  for (const auto& [asset, sprites] : atlases) {
    const std::filesystem::path folder = std::filesystem::path(FullAssetPath(asset)).parent_path();
    Json atlas;
    // The path is relative to the atlas's own folder: for "UI/Main.atlas" and "Shared/Page.png" it
    // is "../Shared/Page.png".
    atlas.Set("texture", std::filesystem::path(FullAssetPath(texture)).lexically_relative(folder).string());
    const auto own = pixelsPerUnit.find(asset);
    atlas.Set("pixelsPerUnit", own != pixelsPerUnit.end() ? own->second : m_style.PixelsPerUnit);
    atlas.Set("filter", m_style.Smooth ? "smooth" : "pixel");
    atlas.Set("wrap", m_style.Repeat ? "repeat" : "clamp");
    atlas.Set("sprites", sprites);
    job.WriteJson(asset, atlas);
  }
}

Json AtlasBuilder::Describe(const Sprite& sprite, IVec2 corner) const {
  const Bitmap& picture = m_pictures[sprite.Picture];
  Json json;
  json.Set("name", sprite.Name);
  json.Set("rect", Json::Array{corner.x, corner.y, picture.Width(), picture.Height()});
  json.Set("pivot", sprite.Pivot);
  if (sprite.Edges != Border{}) json.Set("border", Json::Array(sprite.Edges.begin(), sprite.Edges.end()));
  // So that the game need not decode the picture to find them.
  if (qv::Sprite::IsLarge(Vec2(picture.Width(), picture.Height()))) {
    Json::Array blended;
    Json::Array solid;
    for (const Patch& patch : FindPatches(picture)) {
      const IVec2 min(patch.Area.Min);
      const IVec2 size(patch.Area.Size());
      (patch.Solid ? solid : blended).push_back(Json::Array{min.x, min.y, size.x, size.y});
    }
    json.Set("patches", blended);
    json.Set("solidPatches", solid);
  }
  return json;
}

}  // namespace qv::bake
