#include "bake/terrain/pieces.h"

#include "bake/terrain/legend.h"
#include "bake/terrain/terrain_grid.h"

namespace qv::bake {
namespace {

using Rows = std::vector<std::string>;

// Every piece on the surface reaches this far below its side exits, so caves fit under all of them.
constexpr int kGroundDepth = 10;
// A closed side of such a piece ends in a cliff: rock that goes on for half a view past the piece and rises from its
// foot as high as a barrier that stands on its face, a little proud of it. The hero who climbs the piece's outer wall
// walks its whole top and meets the face, which gives him no hold: a bound. The barrier rises from the piece's foot,
// so that it stands in no cave below, to far above anything that the hero can climb, and the sky.
constexpr int kApron = 14;
constexpr float kProud = 0.02f;
constexpr Vec2 kBarrierSize{2, 120};
constexpr float kSpawnHeight = 1.5f;

constexpr std::string_view kExits = "<>^V";
constexpr std::string_view kEnemyRanks = "123";
constexpr char kBoss = 'B';

bool Holds(const Rows& rows, char letter) {
  return std::ranges::any_of(rows, [letter](const std::string& row) { return row.find(letter) != row.npos; });
}

void Mirror(Rows& rows) {
  for (std::string& row : rows) {
    std::ranges::reverse(row);
    for (char& cell : row) cell = cell == '<' ? '>' : cell == '>' ? '<' : cell;
  }
}

void Deepen(Rows& rows, const Json& source) {
  const auto exit = std::ranges::find_if(rows, [](const auto& row) { return row.find_first_of("<>") != row.npos; });
  if (exit == rows.end()) source.Fail("a piece on the surface needs an exit to one side");
  const size_t height = exit - rows.begin() + 1 + kGroundDepth;
  if (rows.size() > height) source.Fail(fmt::format("more than {} rows lie below the exit", kGroundDepth));
  rows.resize(height, std::string(rows.back()));
}

TerrainGrid GridOf(const Rows& rows) { return TerrainGrid(Json::Array(rows.begin(), rows.end())); }

// The middle of a cell's floor, from the middle of the piece.
Vec2 FloorOf(const TerrainGrid& grid, IVec2 cell) { return Vec2(cell) + Vec2(0.5f, 0) - Vec2(grid.Size()) / 2.f; }

Json Node(const std::string& name, Vec2 position, Json::Object components) {
  return Json::Object{{"name", name}, {"position", position}, {"components", Json(std::move(components))}};
}

Json Folder(const std::string& name, Json::Array children) {
  return Json::Object{{"name", name}, {"children", Json(std::move(children))}};
}

Json BoundsBox(Vec2 size) {
  Json box =
      Node("RectCollider", {0, 0},
           {{"BoxCollider", Json::Object{{"Size", size}, {"IsTrigger", true}}}, {"ColliderListener", Json::Object{}}});
  box.Set("layer", "CheckMap");
  box.Set("tag", "Map");
  return Folder("Rect", Json::Array(1, box));
}

// A shaft's end is marked in the third of its six columns, and its channel lies there. Mirrored, the mark stands in
// the fourth, so the channel goes back by one, or the shaft would run on into the next piece a column askew.
Json Channels(const TerrainGrid& grid, bool mirrored) {
  constexpr std::array<Vec2, 4> kToEdge = {Vec2{-0.5f, 0}, Vec2{0.5f, 0}, Vec2{0, 1}, Vec2{0, 0}};
  Json::Array channels;
  for (const IVec2& cell : grid.Cells()) {
    const size_t side = kExits.find(grid.At(cell));
    if (side == kExits.npos) continue;
    const bool isShaft = kExits[side] == '^' || kExits[side] == 'V';
    const Vec2 askew = mirrored && isShaft ? kLeft : Vec2{};
    channels.push_back(Node(fmt::format("Exit {}", channels.size()), FloorOf(grid, cell) + kToEdge[side] + askew,
                            {{"RandomMapChannelFsmBase", Json::Object{}}}));
  }
  return Folder("Channels", channels);
}

// One group for each pack, which names a kind for each rank; the level's boss stands in every group.
Json Enemies(const TerrainGrid& grid, const Json& level) {
  const Json* boss = level.Find("boss");
  Json::Array groups;
  for (const Json& pack : level["packs"].Items()) {
    Json::Array points;
    for (const IVec2& cell : grid.Cells()) {
      const size_t rank = kEnemyRanks.find(grid.At(cell));
      const bool isBoss = grid.At(cell) == kBoss;
      if (rank == kEnemyRanks.npos && !isBoss) continue;
      if (isBoss && !boss) level.Fail("a piece with a boss needs a level that names one");
      points.push_back(Node(fmt::format("Point {}", points.size()), FloorOf(grid, cell) + Vec2(0, kSpawnHeight),
                            {{"SceneObjectEntityLabel", Json::Object{}},
                             {"SceneObjectEntityID", Json::Object{{"SceneEntityID", isBoss ? *boss : pack[rank]}}}}));
    }
    groups.push_back(Folder(fmt::format("Pack {}", groups.size()), points));
    groups.back().Set("components", Json::Object{{"SceneObjectEntityLabelDataSet", Json::Object{}}});
  }
  Json spawner = Folder("Enemies", groups);
  spawner.Set("components", Json::Object{{"RandomMapObjectEntitySpawner", Json::Object{}}});
  return spawner;
}

Json Barrier(Vec2 foot) {
  Json barrier =
      Node("Barrier", foot + Vec2(0, kBarrierSize.y / 2), {{"BoxCollider", Json::Object{{"Size", kBarrierSize}}}});
  barrier.Set("layer", "Ground");
  barrier.Set("tag", "Bound");
  return barrier;
}

// The level's own letters dress every piece in its theme's way. A cave is roofed by the rock of the pieces over it.
// What the letters of a mirrored piece place is mirrored with it.
Json Terrain(const Rows& rows, Vec2 origin, const Json& level, bool isOnSurface, bool mirrored) {
  Json legend = Json::Object{};
  for (const char mark : std::string(kExits) + std::string(kEnemyRanks) + kBoss)
    legend.Set(std::string(1, mark), Json::Object{});
  if (const Json* own = level.Find("legend")) {
    for (const auto& [letter, entry] : own->Members()) legend.Set(letter, entry);
  }
  const Json& theme = level["theme"];
  return Json::Object{{"theme", theme},
                      {"origin", origin},
                      {"legends", Json::Array{Json("templates/Level/legend.json"), Json("pieces/legend.json")}},
                      {"legend", legend},
                      {"rows", Json::Array(rows.begin(), rows.end())},
                      {"roofed", !isOnSurface},
                      {"mirrored", mirrored}};
}

Json MakePiece(const Json& layout, bool mirrored, const Json& level, int index) {
  layout.AllowOnly({"piece", "rows", "children"});
  const TerrainGrid checked(layout["rows"]);
  Json fields = layout["piece"];
  fields.Set("Index", index);
  const bool isOnSurface = fields.StringOr("Space", "Ground") == "Ground";
  Rows rows;
  for (const Json& row : layout["rows"].Items()) rows.push_back(row.AsString());
  if (mirrored) Mirror(rows);
  if (isOnSurface) Deepen(rows, layout);

  const TerrainGrid grid = GridOf(rows);
  const Vec2 size(grid.Size());
  Json::Array children{BoundsBox(size), Channels(grid, mirrored), Enemies(grid, level)};
  // Further objects stand on the floor of the cell that "at" names, as column and row of the layout, and may be
  // moved from there by "position".
  if (const Json* extra = layout.Find("children")) {
    for (Json child : extra->Items()) {
      const Vec2 at = child["at"].AsVec2();
      const float column = mirrored ? size.x - 1 - at.x : at.x;
      const Vec2 floor = Vec2(column + 0.5f, size.y - 1 - at.y) - size / 2.f;
      child.Set("position", floor + child.Vec2Or("position", {}) * Vec2(mirrored ? -1 : 1, 1));
      child.Remove("at");
      children.push_back(child);
    }
  }
  Vec2 origin = size / -2.f;
  const bool closesWest = isOnSurface && !Holds(rows, '<');
  if (closesWest || (isOnSurface && !Holds(rows, '>'))) {
    const std::string cliff(kApron, TerrainGrid::kSolid);
    const std::string sky(rows.front().size(), TerrainGrid::kAir);
    rows.insert(rows.begin(), static_cast<size_t>(kBarrierSize.y) - rows.size(), sky);
    for (std::string& row : rows) closesWest ? row.insert(0, cliff) : row.append(cliff);
    const float face = closesWest ? origin.x : -origin.x;
    const float side = closesWest ? -1 : 1;
    children.push_back(Barrier({face + side * (kBarrierSize.x / 2 - kProud), origin.y}));
    if (closesWest) origin.x -= kApron;
  }
  return Json::Object{{"components", Json::Object{{"RandomMapPieceFsmBase", fields}}},
                      {"children", children},
                      {"terrain", Terrain(rows, origin, level, isOnSurface, mirrored)}};
}

}  // namespace

void ExpandPieces(Job& job, Json& node) {
  const Json level = node["pieces"];
  level.AllowOnly({"theme", "packs", "layouts", "mirrored", "boss", "legend"});
  Json& children = MemberOf(node, "children");
  int index = 0;
  for (const bool mirrored : {false, true}) {
    for (const Json& name : level[mirrored ? "mirrored" : "layouts"].Items()) {
      Json piece = MakePiece(job.ReadJson(fmt::format("pieces/{}.json", name.AsString())), mirrored, level, index++);
      piece.Set("name", name.AsString() + (mirrored ? " mirrored" : ""));
      children.Push(piece);
    }
  }
}

}  // namespace qv::bake
