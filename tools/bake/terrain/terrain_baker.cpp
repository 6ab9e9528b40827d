/*
 * Expands a node's "terrain" into child objects: tile layers for back walls, props and ground,
 * then colliders, then whatever the legend places. ExpandTerrain reads the theme, parses the rows
 * into a grid, widens it if an apron is asked for, and hands that one grid and one origin to each
 * step, which keeps tiles, colliders and objects aligned. PlanTerrain registers this together with
 * the expander for pieces.
 */
#include "bake/terrain/terrain_baker.h"

#include "bake/terrain/legend.h"
#include "bake/terrain/pieces.h"
#include "bake/terrain/terrain_colliders.h"
#include "bake/terrain/terrain_tiles.h"

namespace qv::bake {
namespace {

// Indexed by TerrainBox::Kind, so the order must follow that enum.
constexpr std::array kBoxNames = {"Floor", "Wall", "Ceiling", "Core", "Platform"};

Json ReadTheme(Job& job, const Json& name) {
  const std::string path = fmt::format("themes/{}/theme.json", name.AsString());
  if (!job.Exists(path)) name.Fail(fmt::format("there is no content/{}", path));
  return job.ReadJson(path);
}

// Later letters replace earlier ones: those of all themes, the theme's, the listed files', the terrain's own.
Json GatherLegend(Job& job, const Json& terrain, const Json& theme) {
  // An entry is replaced whole, not merged field by field: a terrain that redefines a letter has
  // to repeat whatever it wants to keep of the theme's entry.
  Json legend = Json::Object{};
  const auto add = [&legend](const Json* letters) {
    if (!letters) return;
    for (const auto& [letter, entry] : letters->Members()) legend.Set(letter, entry);
  };
  const auto addFile = [&](const std::string& path) {
    const Json letters = job.ReadJson(path);
    add(&letters);
  };
  addFile("themes/legend.json");
  add(theme.Find("legend"));
  if (const Json* files = terrain.Find("legends")) {
    for (const Json& path : files->Items()) addFile(path.AsString());
  }
  add(terrain.Find("legend"));
  return legend;
}

// The tag of a floor tells footsteps what they fall on.
Json ColliderObjects(const TerrainGrid& grid, Vec2 origin, const Json& theme) {
  // Names are numbered by the list's length, which runs on through both loops, so no two children
  // share one.
  Json::Array objects;
  for (const auto& [kind, area] : BuildColliders(grid)) {
    const bool isPlatform = kind == TerrainBox::Kind::Platform;
    const Json collider = Json::Object{{"Size", area.Size()}};
    objects.push_back(Json::Object{{"name", fmt::format("{} {}", kBoxNames[static_cast<size_t>(kind)], objects.size())},
                                   {"layer", isPlatform ? "Platform" : "Ground"},
                                   {"tag", theme[isPlatform ? "platformTag" : "groundTag"]},
                                   {"position", origin + area.Center()},
                                   {"components", Json::Object{{"BoxCollider", collider}}}});
  }
  // A death stains the back wall behind it. The walls stop nothing and notice nothing: they are only asked for.
  for (const Rect& area : grid.BackWalls()) {
    const Json collider = Json::Object{{"Size", area.Size()}, {"IsTrigger", true}};
    objects.push_back(Json::Object{{"name", fmt::format("BackWall {}", objects.size())},
                                   {"layer", "BackWall"},
                                   {"tag", "BackGroundWall"},
                                   {"position", origin + area.Center()},
                                   {"components", Json::Object{{"BoxCollider", collider}}}});
  }
  return Json::Object{{"name", "Colliders"}, {"children", objects}};
}

// On every side of a grid with an apron, its ground and back walls go on for that many cells, drawn and solid as the
// grid's own; whatever else stands at an edge does not.
Json WithApron(const Json& rows, int apron) {
  // Platforms, posts and legend letters turn to air here; repeated across the apron, a letter
  // would place its prop or object again in each cell.
  const auto carried = [](std::string cells) {
    std::ranges::transform(cells, cells.begin(), [](char cell) {
      return cell == TerrainGrid::kSolid || cell == TerrainGrid::kBackWall ? cell : TerrainGrid::kAir;
    });
    return cells;
  };
  Json::Array wider;
  for (const Json& row : rows.Items()) {
    const std::string& cells = row.AsString();
    // A row needs at least one cell, for its first and last are what is carried outwards. An apron
    // of 2 makes 9 cells of a row of 5.
    wider.emplace_back(carried(std::string(apron, cells.front())) + cells + carried(std::string(apron, cells.back())));
  }
  // Taken from rows that are already widened, so the corners are filled as well. Both are made
  // before the inserts, or the second would carry on a row of the apron instead of the grid's
  // last.
  const Json top(carried(wider.front().AsString()));
  const Json foot(carried(wider.back().AsString()));
  wider.insert(wider.begin(), apron, top);
  wider.insert(wider.end(), apron, foot);
  return Json(std::move(wider));
}

void ExpandTerrain(Job& job, Json& node) {
  const Json terrain = node["terrain"];
  terrain.AllowOnly({"theme", "origin", "legends", "legend", "rows", "apron", "roofed", "mirrored"});
  const Json theme = ReadTheme(job, terrain["theme"]);
  const int apron = terrain.IntOr("apron", 0);
  if (apron < 0) terrain["apron"].Fail("an apron is a number of cells, 0 or more");
  const bool isRoofed = terrain.BoolOr("roofed", false);
  const TerrainGrid own(terrain["rows"], isRoofed);
  const TerrainGrid grid = apron == 0 ? own : TerrainGrid(WithApron(terrain["rows"], apron), isRoofed);
  // The default centres the grid without its apron, and the shift then keeps the written cells
  // where they were. A grid of 10 by 6 starts at (-5, -3), and with an apron of 2 at (-7, -5).
  const Vec2 origin = terrain.Vec2Or("origin", Vec2(own.Size()) / -2.f) - Vec2(1, 1) * static_cast<float>(apron);

  const std::string folder = theme["assets"].AsString();
  TileLayer background(folder + "/Tiles.atlas", origin);
  TileLayer props(folder + "/Props.atlas", origin);
  TileLayer ground(folder + "/Tiles.atlas", origin);
  LayBackground(grid, background);
  LayGround(grid, ground);
  // This also stamps into `props`, so it has to run before that layer is added below.
  const Json::Array placed =
      PlaceLegend(grid, GatherLegend(job, terrain, theme), origin, props, terrain.BoolOr("mirrored", false));

  Json& children = MemberOf(node, "children");
  // Each sprite that a layer uses is required on behalf of the terrain's place in its source. A
  // layer without tiles adds no child.
  const auto addLayer = [&](const TileLayer& layer, std::string_view name, std::string_view sortingLayer, int order) {
    for (const std::string& sprite : layer.Sprites()) job.Require(sprite, terrain.Place());
    if (!layer.IsEmpty()) children.Push(layer.ToObject(name, sortingLayer, order));
  };
  addLayer(background, "BackTiles", "Scenery", -20);
  addLayer(props, "PropTiles", "Scenery", -10);
  // The ground is the last layer to be added, because the next statement finds it as the last
  // child. Anything pushed in between would get the map's layer instead.
  addLayer(ground, "GroundTiles", "Terrain", 0);
  // The maps show the ground alone.
  if (!ground.IsEmpty()) children.Items().back().Set("layer", "MapTerrain");
  children.Push(ColliderObjects(grid, origin, theme));
  // The positions already contain `origin`, apron included, so the objects go in as they are.
  for (const Json& object : placed) children.Push(object);
}

}  // namespace

// The two work together: ExpandPieces gives every piece it adds a "terrain" of its own, which is
// written for ExpandTerrain to expand.
void PlanTerrain(Plan& plan) {
  plan.AddExpander("terrain", ExpandTerrain);
  plan.AddExpander("pieces", ExpandPieces);
}

}  // namespace qv::bake
