/*
 * Turns the letters of a terrain grid into stamped props and a list of objects. PlaceLegend first
 * checks that each letter is known, then takes the legend entry by entry, merges the entry's cells
 * into areas and places a prop, an object or both in each area. Props are stamped in grid
 * coordinates, while objects get `origin` added.
 */
#include "bake/terrain/legend.h"

#include "bake/terrain/terrain_tiles.h"

namespace qv::bake {
namespace {

const std::map<std::string, Merge> kMerges = {
    {"none", Merge::None}, {"rows", Merge::Rows}, {"columns", Merge::Columns}, {"areas", Merge::Areas}};
const std::map<std::string, Vec2> kAnchors = {
    {"floor", {0.5f, 0}}, {"center", {0.5f, 0.5f}}, {"ceiling", {0.5f, 1}}, {"left", {0, 0.5f}}, {"right", {1, 0.5f}}};
// These keys say where things go and are cut from the entry; what remains is the object. A placing
// key left out here would make an object of an entry that only has a prop.
constexpr std::array kPlacingKeys = {"prop", "variants", "anchor", "merge", "grow", "position"};

// `fallback` has to be a key of `choices`, since the message reads entry[key], which an entry that
// relies on the fallback lacks.
template <class T>
T Choice(const Json& entry, std::string_view key, std::string_view fallback, const std::map<std::string, T>& choices) {
  const auto found = choices.find(entry.StringOr(key, fallback));
  if (found == choices.end()) entry[key].Fail(fmt::format("there is no {} \"{}\"", key, entry[key].AsString()));
  return found->second;
}

// A bare string is a template, or else a prop.
Json Spelled(const Json& entry) {
  if (!entry.IsString()) return entry;
  return Json::Object{{entry.AsString().ends_with(".prefab") ? "extends" : "prop", entry}};
}

// `by` lists left, bottom, right and top. An area from (2, 0) to (5, 1) grown by [1, 0, 1, 2]
// reaches from (1, 0) to (6, 3).
Rect Grown(Rect area, const Json* by) {
  if (!by) return area;
  const auto side = [by](size_t index) { return (*by)[index].AsFloat(); };
  return {area.Min - Vec2(side(0), side(1)), area.Max + Vec2(side(2), side(3))};
}

// Neighbours take different variants, and mirror images double their number.
void StampProp(const Json& entry, Vec2 spot, int number, TileLayer& props) {
  const std::string& name = entry["prop"].AsString();
  const int variants = entry.IntOr("variants", 0);
  if (variants <= 0) return props.Stamp(name, spot);
  // With 3 variants, numbers 0 to 2 give _1 to _3, numbers 3 to 5 give the same mirrored, and 6
  // starts over.
  props.Stamp(fmt::format("{}_{}", name, number % variants + 1), spot, number / variants % 2 == 1);
}

// Replaces every string that is a key of `values` by its value.
void FillIn(Json& json, const Json& values) {
  if (json.IsArray()) {
    for (Json& item : json.Items()) FillIn(item, values);
  } else if (json.IsObject()) {
    for (auto& [key, member] : json.Members()) FillIn(member, values);
  } else if (const Json* value = json.IsString() ? values.Find(json.AsString()) : nullptr) {
    // Only a whole string is replaced: "$width" becomes a number, "$width cells" stays as it is.
    json = *value;
  }
}

// Children merge by name, so each needs its own.
Json MakeObject(Json object, char letter, Vec2 position, Vec2 size, size_t number) {
  // An object without a "name" is called after its template's file, as "Torch" for
  // "props/Torch.prefab", or after its letter if it extends nothing.
  const std::filesystem::path extended = object.StringOr("extends", std::string(1, letter));
  const std::string name = object.StringOr("name", extended.stem().string());
  FillIn(object, Json::Object{{"$size", size}, {"$width", size.x}, {"$height", size.y}});
  object.Set("name", number == 0 ? name : fmt::format("{} {}", name, number + 1));
  object.Set("position", position);
  return object;
}

void CheckLetters(const TerrainGrid& grid, const Json& legend) {
  constexpr std::array kBuiltIn = {TerrainGrid::kSolid, TerrainGrid::kPlatform, TerrainGrid::kPost,
                                   TerrainGrid::kBackWall, TerrainGrid::kAir};
  for (const IVec2& cell : grid.Cells()) {
    const char letter = grid.At(cell);
    if (std::ranges::count(kBuiltIn, letter) > 0 || legend.Find(std::string(1, letter))) continue;
    grid.Fail(cell, fmt::format("the legend has no '{}'", letter));
  }
}

}  // namespace

Json::Array PlaceLegend(const TerrainGrid& grid, const Json& legend, Vec2 origin, TileLayer& props, bool isMirrored) {
  CheckLetters(grid, legend);
  Json::Array objects;
  // Counted across all letters, so two letters that share a template go on numbering: "Torch",
  // "Torch 2", "Torch 3".
  std::map<std::string, size_t> namesakes;
  for (const auto& [key, written] : legend.Members()) {
    if (key.size() != 1) written.Fail("a legend's keys are single letters");
    const char letter = key[0];
    const Json entry = Spelled(written);
    Json object = entry;
    for (const char* placing : kPlacingKeys) object.Remove(placing);
    const Vec2 anchor = Choice(entry, "anchor", "floor", kAnchors);
    const auto isLetter = [&](IVec2 cell) { return grid.At(cell) == letter; };

    int number = VariantAt(grid.Size(), 6, static_cast<std::uint32_t>(letter));
    for (const Rect& cells : MergeCells(grid.Size(), Choice(entry, "merge", "none", kMerges), isLetter)) {
      const Rect area = Grown(cells, entry.Find("grow"));
      const Vec2 spot = area.Min + area.Size() * anchor;
      if (entry.Find("prop")) StampProp(entry, spot, number++, props);
      // Nothing is left of an entry that only has a prop, nor of an empty one, which merely makes
      // its letter known to CheckLetters.
      if (object.Members().empty()) continue;
      const Vec2 position = origin + spot + entry.Vec2Or("position", {0, 0});
      const size_t namesake = namesakes[object.StringOr("name", object.StringOr("extends", key))]++;
      objects.push_back(MakeObject(object, letter, position, area.Size(), namesake));
      // An object's own scale is kept and flipped: (2, 1) becomes (-2, 1).
      if (isMirrored) objects.back().Set("scale", objects.back().Vec2Or("scale", {1, 1}) * Vec2(-1, 1));
    }
  }
  return objects;
}

}  // namespace qv::bake
