/*
 * Builds an atlas from its JSON description. Load fetches the shared texture first, then reads the
 * sprites in file order and points each at that texture. Large sprites also pass their baked
 * patches to the texture, or tell it to expect some. A setting that cannot be used is reported
 * through Fail on the JSON value concerned.
 */
#include "engine/render/atlas.h"

#include "engine/core/fields.h"

namespace qv {
namespace {

// Whether a setting that has two values is set to the second.
bool Chooses(const Json& atlas, std::string_view key, std::string_view usual, std::string_view other) {
  const std::string value = atlas.StringOr(key, usual);
  // A missing key reads as the usual value, so atlas[key] is reached only when the key is there.
  if (value != usual && value != other) atlas[key].Fail(fmt::format("expected \"{}\" or \"{}\"", usual, other));
  return value == other;
}

TexturePtr ReadTexture(const Json& atlas, const std::filesystem::path& atlasPath) {
  const Json& name = atlas["texture"];
  // The name is relative to the atlas's own folder: "../tiles.png" in "art/ui/a.atlas" becomes
  // "art/tiles.png".
  const std::string path = (atlasPath.parent_path() / name.AsString()).lexically_normal().generic_string();
  if (!Assets::Get().Exists(path)) name.Fail(fmt::format("there is no picture {}", path));

  TexturePtr texture = Assets::Get().Load<Texture>(path);
  // Only the second value of a setting writes to the texture; the usual one leaves it as it was
  // loaded.
  if (Chooses(atlas, "filter", "pixel", "smooth")) texture->Filter = TextureFilter::Smooth;
  if (Chooses(atlas, "wrap", "clamp", "repeat")) texture->Wrap = TextureWrap::Repeat;
  return texture;
}

SpritePtr ReadSprite(const Json& json) {
  const auto [x, y, width, height] = ReadContent<std::array<float, 4>>(json["rect"]);
  if (std::min({x, y, width, height}) < 0) json["rect"].Fail("a rectangle has no negative numbers");

  auto sprite = std::make_shared<Sprite>();
  sprite->Name = json["name"].AsString();
  // The file gives a corner and a size, the region two corners: 16, 32, 8, 8 becomes (16, 32) to
  // (24, 40), with a default pivot of (4, 4).
  sprite->Region = {{x, y}, {x + width, y + height}};
  sprite->Pivot = json.Vec2Or("pivot", sprite->Region.Size() * 0.5f);
  if (const Json* border = json.Find("border")) {
    const auto [left, bottom, right, top] = ReadContent<std::array<float, 4>>(*border);
    sprite->Border = {left, bottom, right, top};
  }
  return sprite;
}

// Baked with the large sprites, where the blended ones come first. Null if the atlas does not give them.
std::optional<std::vector<Patch>> ReadPatches(const Json& json) {
  const Json* blended = json.Find("patches");
  // An empty list still counts as given and yields an empty vector. Without "patches",
  // "solidPatches" is not looked at.
  if (!blended) return {};
  std::vector<Patch> patches;
  for (const auto& [list, solid] : {std::pair(blended, false), std::pair(json.Find("solidPatches"), true)}) {
    if (!list) continue;
    for (const Json& item : list->Items()) {
      const auto [x, y, width, height] = ReadContent<std::array<float, 4>>(item);
      patches.push_back({{{x, y}, {x + width, y + height}}, solid});
    }
  }
  return patches;
}

}  // namespace

AtlasPtr Atlas::Load(const std::string& path) {
  const Json json = Assets::Get().ReadJson(path);
  const TexturePtr texture = ReadTexture(json, path);
  const float pixelsPerUnit = json.FloatOr("pixelsPerUnit", kPixelsPerUnit);
  // Batcher divides by this to get the size of a texel, so zero has to be refused here.
  if (pixelsPerUnit <= 0) json["pixelsPerUnit"].Fail("expected a positive number");

  auto atlas = std::make_shared<Atlas>();
  for (const Json& entry : json["sprites"].Items()) {
    Sprite& sprite = *atlas->Sprites.emplace_back(ReadSprite(entry));
    sprite.Source = texture;
    sprite.PixelsPerUnit = pixelsPerUnit;
    if (!sprite.IsLarge()) continue;
    if (auto patches = ReadPatches(entry)) {
      texture->SetPatchesOf(sprite.Region, std::move(*patches));
    } else {
      texture->ExpectPatchesOf(sprite.Region);
    }
  }
  return atlas;
}

SpritePtr Atlas::Find(std::string_view name) const {
  // Names need not be unique: the first match in file order wins.
  const auto found = std::ranges::find(Sprites, name, &Sprite::Name);
  return found != Sprites.end() ? *found : nullptr;
}

}  // namespace qv
