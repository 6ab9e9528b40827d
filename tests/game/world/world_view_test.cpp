// Wherever the camera goes, on any screen from 9:21 to 21:9, the view shows the world and nothing past it: it keeps
// within the sides of the terrain, and the terrain or the backdrop paints every pixel of it, from the ground under a
// hero who looks down to the sky over one who looks up. What the player must see is in it: the title's hero by his
// fire, and a boss as its fight starts.
#include <fmt/ranges.h>

#include "drive/playable.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/characters/enemy/enemy_component.h"
#include "game/events/combat_events.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/child.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/boss_maps/dead_tower.h"
#include "game/world/magic_square/magic_square_map_item.h"
#include "game/world/map/map_bounds.h"
#include "game/world/random_map/random_map_channel.h"
#include "game/world/random_map/random_map_piece.h"

namespace qv {
namespace {

// The narrowest screen and the widest, and a square one, which shows as much up and down as the narrowest and nearly
// as much across as the widest: between them, every view of any screen from 9:21 to 21:9.
constexpr IVec2 kScreens[] = {{90, 210}, {160, 160}, {210, 90}};
constexpr Color kUnpainted = Color::Rgb(0x00ff00);
constexpr int kSeeds = 3;
constexpr float kLeeway = 0.01f;
// How finely the open places in view are looked for.
constexpr float kSample = 0.5f;

// Where the hero stands near each end of a scene made by hand; the end lies on the side of its sign.
struct End {
  Vec2 Stand;
  float Side;
};
const std::map<std::string, std::array<End, 2>, std::less<>> kHandMadeEnds = {
    {"Village", {{{{-49, 10}, -1}, {{52, 10}, 1}}}}, {"Foundry", {{{{-41, -3}, -1}, {{88, -3}, 1}}}},
    {"DeadTower", {{{{-12, 1}, -1}, {{12, 1}, 1}}}}, {"TrainingRoom", {{{{-19, 1}, -1}, {{19, 1}, 1}}}},
    {"Mine", {{{{-41, 1}, -1}, {{43, 4}, 1}}}},      {"ProvingGround", {{{{-77, 1}, -1}, {{81, 1}, 1}}}},
};

class WorldView : public BossMapTest {
 protected:
  // Each test launches the game on the screens it needs.
  void SetUp() override {}

  static Rect View() {
    const Camera& camera = MyGameEntry::MyCamera->MainCamera();
    return Rect::Around(camera.Object().Position(), camera.ViewSize());
  }

  // From the left of the leftmost ground to the right of the rightmost.
  static Rect TerrainExtent() {
    std::optional<Rect> extent;
    for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
      if (tiles->Object().Name != "GroundTiles" || !tiles->Object().IsActiveInHierarchy()) continue;
      const Rect area = tiles->LocalBounds()->Shifted(tiles->Position());
      if (!extent) extent = area;
      extent = Rect{{std::min(extent->Min.x, area.Min.x), std::min(extent->Min.y, area.Min.y)},
                    {std::max(extent->Max.x, area.Max.x), std::max(extent->Max.y, area.Max.y)}};
    }
    return extent.value_or(Rect{});
  }

  // What the play camera shows, on the screen of that shape that it is launched on, as far as the terrain reaches and
  // whether the terrain or the backdrop paints every pixel of it.
  static void LookAround(const std::string& where, IVec2 screen, std::vector<std::string>& faults) {
    Camera& camera = MyGameEntry::MyCamera->MainCamera();
    const std::optional<Color> background = camera.Background;
    const Rect terrain = TerrainExtent();
    camera.Background = kUnpainted;
    const Rect view = View();
    const std::string on = fmt::format("{} on {}x{}", where, screen.x, screen.y);
    if (view.Min.x < terrain.Min.x - kLeeway || view.Max.x > terrain.Max.x + kLeeway) {
      faults.push_back(fmt::format("{}: the view runs from x {:.1f} to {:.1f}, the terrain from {:.1f} to {:.1f}", on,
                                   view.Min.x, view.Max.x, terrain.Min.x, terrain.Max.x));
    }
    const Bitmap shown = Renderer::Get().Capture(camera, screen);
    const auto unpainted = std::ranges::count(shown.Pixels(), kUnpainted.ToPixel());
    if (unpainted > 0)
      faults.push_back(fmt::format("{}: {} of {} pixels unpainted", on, unpainted, shown.Pixels().size()));
    camera.Background = background;
  }

  // The places open in the columns that the view shows, but for a sliver at either side that the camera does not yet
  // make room for, and as far again under and over it; over a column open at the top of the terrain, the sky.
  static std::optional<Rect> OpenInColumns(const Rect& view) {
    constexpr float kSliver = 1.5f;
    const Rect terrain = TerrainExtent();
    const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
    const auto isOpen = [&](Vec2 place) {
      return terrain.Contains(place) && !Physics::Get().Overlaps(Shape::Circle(place, kSample / 2), ground);
    };
    std::optional<Rect> open;
    for (float x = view.Min.x + kSliver; x <= view.Max.x - kSliver; x += kSample) {
      const bool isUnderTheSky = isOpen({x, terrain.Max.y - kSample});
      for (float y = view.Min.y - view.Size().y; y <= view.Max.y + view.Size().y; y += kSample) {
        const bool isSky = isUnderTheSky && y > terrain.Max.y && terrain.Contains({x, terrain.Max.y});
        if (isSky || isOpen({x, y})) Extend(open, Vec2{x, y});
      }
    }
    return open;
  }

  // The rock that the view shows past the open places to either side.
  static float RockAtTheSide(const Rect& view, const Rect& open) {
    return std::max({open.Min.x - view.Min.x, view.Max.x - open.Max.x, 0.f});
  }

  // The rock that the view shows under the lowest floor in its columns, and over the highest ceiling.
  struct RockUnderAndOver {
    float Under;
    float Over;
  };
  static std::optional<RockUnderAndOver> RockInColumns(const Rect& view) {
    const std::optional<Rect> open = OpenInColumns(view);
    if (!open) return std::nullopt;
    return RockUnderAndOver{.Under = open->Min.y - view.Min.y, .Over = view.Max.y - open->Max.y};
  }

  // The hero stands clear of the on-screen controls.
  static void ExpectClearOfTheControls(const std::string& on, std::vector<std::string>& faults) {
    if (const std::string_view control = ControlOver(HeroOnScreen()); !control.empty())
      faults.push_back(fmt::format("{}: he stands under the {} control", on, control));
  }

  // Where the middle of the hero's body is drawn, half as wide and high as the body, in the pixels of the screen: what
  // must be seen of him, if a control may cover his feet or the tips of his hair.
  static Rect HeroOnScreen() {
    const Camera& camera = MyGameEntry::MyCamera->MainCamera();
    Rect body = Rect::Around(Hero().Position(), {});
    for (const Collider* collider : Hero().Object().FindAllInChildren<Collider>()) {
      if (IsHeroBody(*collider)) body = Rect::Around(collider->Bounds().Center(), collider->Bounds().Size() / 2.f);
    }
    return Rect{camera.WorldToScreen(body.Min), camera.WorldToScreen(body.Min)}.Including(
        camera.WorldToScreen(body.Max));
  }

  // The on-screen control, as they are laid out unless the player moves them, that covers any of the area; none.
  static std::string_view ControlOver(const Rect& area) {
    const SceneObject& controls = UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm)->Object();
    for (const std::string_view name : {"Stick", "Function", "Skill", "Defend", "Roll", "Leg", "Punch", "Jump"}) {
      const SceneObject& control = FindNamed(controls, name);
      if (control.IsActiveInHierarchy() && control.Get<RectTransform>().WorldBounds().Overlaps(area)) return name;
    }
    return {};
  }

  // Enemies, the companion and the villagers stand still, so that nobody moves the hero from where he is put.
  static void HoldEveryoneElse() {
    MyGameEntry::MyEnemy->UpdateCallBackSet.clear();
    MyGameEntry::MyEnemy->FixedUpdateCallBackSet.clear();
  }

  // What is asked of each look, named by where it was taken.
  using Look = std::function<void(const std::string& where)>;

  // He walks into the end, looks down at the ground and up at the sky, and the camera follows each look.
  void VisitEnd(const std::string& where, End end, float walkSeconds, const Look& look) {
    HoldEveryoneElse();
    PlaceHero(end.Stand);
    const Key outward = end.Side < 0 ? Key::A : Key::D;
    Hold(outward);
    StepSeconds(walkSeconds);
    Release(outward);
    for (const auto& [key, looking] : {std::pair{Key::S, "looking down"}, std::pair{Key::W, "looking up"}}) {
      Hold(key);
      StepSeconds(5);
      look(fmt::format("{}, its {} end, {}", where, end.Side < 0 ? "left" : "right", looking));
      Release(key);
    }
    StepSeconds(0.5f);
  }

  // The arrival, where every generated map begins on the left; the closed end of every other dead end on the
  // surface, past its boss's threshold if it has one, which is the far side of a boss's hall; and each closed side of
  // a cave, where a chain of caves ends. `look` learns the piece of each end too.
  void VisitGeneratedEnds(const std::string& where,
                          const std::function<void(const std::string&, const RandomMapPieceFsmBase&)>& look) {
    const auto lookIn = [&](const RandomMapPieceFsmBase& piece) {
      return [&look, &piece](const std::string& on) { look(on, piece); };
    };
    std::vector<RandomMapPieceFsmBase*> pieces = World::Get().Root().FindAllInChildren<RandomMapPieceFsmBase>();
    std::erase_if(pieces, [](const RandomMapPieceFsmBase* piece) { return !piece->Object().IsActiveInHierarchy(); });
    VisitEnd(where, {Hero().Position(), -1}, 2,
             lookIn(**std::ranges::find(pieces, RandomMapPieceType::Start, &RandomMapPieceFsmBase::Piece)));
    for (const RandomMapPieceFsmBase* piece : pieces) {
      if (piece->Piece == RandomMapPieceType::Start) continue;
      const std::string name = fmt::format("{}, {}", where, piece->Object().Name);
      if (piece->Space == RandomMapPieceSpaceType::UnderGround) {
        const RandomMapChannelFsmBase* way = piece->GetChannel(RandomMapChannelType::Left)
                                                 ? piece->GetChannel(RandomMapChannelType::Left)
                                                 : piece->GetChannel(RandomMapChannelType::Right);
        const float floor = way->Position().y;
        for (const auto& [closed, side] :
             {std::pair{RandomMapChannelType::Left, -1.f}, {RandomMapChannelType::Right, 1.f}}) {
          if (piece->GetChannel(closed)) continue;
          const float wall = side < 0 ? piece->Bounds().Min.x : piece->Bounds().Max.x;
          VisitEnd(name, {{wall - 8 * side, floor + 3}, side}, 3, lookIn(*piece));
        }
        continue;
      }
      if (!piece->IsDeadEnd() || piece->Space != RandomMapPieceSpaceType::Ground) continue;
      const Vec2 exit = piece->Channels().front()->Position();
      const float side = exit.x < piece->Bounds().Center().x ? 1 : -1;
      Vec2 stand = exit + Vec2(2 * side, 1.5f);
      if (const SceneObject* threshold = piece->Object().Find("Threshold"))
        stand.x = threshold->Position().x + 2 * side;
      VisitEnd(name, {stand, side}, 5, lookIn(*piece));
    }
  }

  // A layer of a generated map: the places open in it at every height (and just over a piece on the surface, the
  // sky), and the foot of its drawn ground.
  struct Layer {
    std::optional<Rect> Open;
    float Floor = 0;
  };

  // The surface, for a piece on it; for a cave, the chain of caves that it belongs to.
  static Layer LayerOf(const RandomMapPieceFsmBase& piece) {
    std::vector<const RandomMapPieceFsmBase*> pieces;
    Layer layer;
    const auto rootOf = [](const RandomMapPieceFsmBase* cave) {
      while (cave->BeforeMapPiece && cave->BeforeMapPiece->Space == cave->Space) cave = cave->BeforeMapPiece;
      return cave;
    };
    for (const RandomMapPieceFsmBase* other : World::Get().Root().FindAllInChildren<RandomMapPieceFsmBase>()) {
      if (!other->Object().IsActiveInHierarchy() || other->Space != piece.Space) continue;
      if (piece.Space == RandomMapPieceSpaceType::UnderGround && rootOf(other) != rootOf(&piece)) continue;
      pieces.push_back(other);
    }
    const bool isSurface = piece.Space != RandomMapPieceSpaceType::UnderGround;
    const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground"});
    layer.Floor = std::ranges::min(pieces, {}, [](const auto* one) { return one->Bounds().Min.y; })->Bounds().Min.y;
    for (const RandomMapPieceFsmBase* one : pieces) {
      const Rect bounds = one->Bounds();
      const float top = bounds.Max.y + (isSurface ? 1 : 0);
      for (float x = bounds.Min.x + 0.5f; x < bounds.Max.x; ++x) {
        for (float y = bounds.Min.y + 0.5f; y < top; ++y) {
          const Shape cell = Shape::Circle({x, y}, 0.25f);
          if (Physics::Get().OverlapAll(cell, rock).size() > 0) continue;
          Extend(layer.Open, Vec2{x, y});
        }
      }
    }
    return layer;
  }
};

TEST_F(WorldView, StaysInsideTheDrawnWorldAtBothEndsOfEveryScene) {
  std::vector<std::string> faults;
  for (const IVec2& screen : kScreens) {
    Options.Engine.WindowSize = screen * 10;
    Game().ReachMenu();
    const auto look = [&](const std::string& on) { LookAround(on, screen, faults); };
    for (const int scene : PlayableSceneIds()) {
      const std::string name = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
      const auto ends = kHandMadeEnds.find(name);
      const int seeds = ends == kHandMadeEnds.end() ? kSeeds : 1;
      for (int seed = 1; seed <= seeds; ++seed) {
        Random::Seed(seed);
        Game().ChangeScene(scene);
        const bool generated = World::Get().Root().FindInChildren<RandomMapPieceFsmBase>() != nullptr;
        if (generated) {
          VisitGeneratedEnds(fmt::format("{} with seed {}", name, seed),
                             [&](const std::string& on, const RandomMapPieceFsmBase&) { look(on); });
          continue;
        }
        ASSERT_NE(ends, kHandMadeEnds.end()) << "Where does " << name << " end?";
        for (const End& end : ends->second) VisitEnd(name, end, 1.5f, look);
        // A turning room draws the camera back to show the whole of it.
        for (MagicSquareMapItem* room : World::Get().Root().FindAllInChildren<MagicSquareMapItem>()) {
          HoldEveryoneElse();
          room->StartOrStopRotateIn(true, 0);
          StepSeconds(0.8f);
          look(fmt::format("{}, {} turning", name, room->Object().Name));
          StepSeconds(3);
        }
      }
    }
    QuitGame();
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// The rock deep in the ground is drawn fading into the dark, a few units past its faces. On every screen shape, at
// both ends of every hand-made scene and all along it, standing and looking down and up, the view shows no more rock
// to either side of the open places in it (rooms and sky) than that lit edge, where those places are wide enough to
// fill the view; and no more under the lowest floor in its columns, or over the highest ceiling, than that, or than it
// shows at the other end where the rooms there are too short to fill it.
TEST_F(WorldView, ShowsNoMoreThanTheLitEdgeOfTheRockPastTheRoomsOfEveryHandMadeScene) {
  constexpr float kLitEdge = 4;  // three units, and a sample's leeway
  constexpr float kStandEvery = 6;
  std::vector<std::string> faults;
  // Measures the view from where the hero stands, after he has looked down, and then up.
  const auto lookAround = [&](const std::string& where) {
    const Rect terrain = TerrainExtent();
    const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
    const auto isOpen = [&](Vec2 place) {
      return terrain.Contains(place) && !Physics::Get().Overlaps(Shape::Circle(place, kSample / 2), ground);
    };
    StepSeconds(1);
    ExpectClearOfTheControls(fmt::format("{}, standing", where), faults);
    for (const auto& [key, look] : {std::pair{Key::S, "looking down"}, std::pair{Key::W, "looking up"}}) {
      // He may stand in a trap.
      Hero().SetHpOffset(Hero().HpValue());
      Hold(key);
      StepSeconds(3);
      Release(key);
      const Rect view = View();
      const std::string on = fmt::format("{}, {}", where, look);
      // Across the view and as far again to each side, at the heights that it shows.
      std::optional<Rect> open;
      for (float x = view.Min.x - view.Size().x; x <= view.Max.x + view.Size().x; x += kSample) {
        for (float y = view.Min.y; y <= view.Max.y; y += kSample) {
          if (isOpen({x, y})) Extend(open, Vec2{x, y});
        }
      }
      const std::optional<RockUnderAndOver> inColumns = RockInColumns(view);
      if (!open || !inColumns) {
        faults.push_back(fmt::format("{}: nothing open in view", on));
        continue;
      }
      // Past a wall that he stands at, it shows as much more as keeps him clear of the controls at that side.
      const float rock = RockAtTheSide(view, *open);
      const float clearance = MyGameEntry::MyCamera->SideClearance();
      if (view.Size().x <= open->Size().x + 2 * kLitEdge && rock > std::max(kLitEdge, clearance + kSample))
        faults.push_back(fmt::format("{}: {:.1f} of rock at the side", on, rock));
      // Looking up, he may stand lower, where the controls are.
      if (key == Key::S) ExpectClearOfTheControls(on, faults);
      const auto [under, over] = *inColumns;
      if (under > std::max(kLitEdge, over + kSample))
        faults.push_back(fmt::format("{}: {:.1f} of rock under the floor, {:.1f} over the rooms", on, under, over));
      if (over > std::max(kLitEdge, under + kSample))
        faults.push_back(fmt::format("{}: {:.1f} of rock over the rooms, {:.1f} under the floor", on, over, under));
      // Where the view is taller than the rooms, it shows as much past them under the floor as over the rooms.
      const std::optional<Rect>& limits = MyGameEntry::MyCamera->ViewLimits();
      if (!limits) {
        faults.push_back(fmt::format("{}: no limits for the view", on));
      } else if (view.Size().y > limits->Size().y && std::abs(view.Center().y - limits->Center().y) > kLeeway) {
        faults.push_back(fmt::format("{}: {:.1f} more past the rooms {}", on,
                                     2 * std::abs(view.Center().y - limits->Center().y),
                                     view.Center().y < limits->Center().y ? "under the floor" : "over them"));
      }
    }
  };
  for (const IVec2& screen : kScreens) {
    Options.Engine.WindowSize = screen * 10;
    Game().ReachMenu();
    for (const int scene : PlayableSceneIds()) {
      Game().ChangeScene(scene);
      const std::string name = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
      const auto ends = kHandMadeEnds.find(name);
      if (ends == kHandMadeEnds.end()) continue;
      // On the highest floor every few steps from one end to the other.
      // On the highest floor of each layer every few steps from one end of it to the other.
      const std::vector<CameraComponent::ViewLayer> layers = MyGameEntry::MyCamera->ViewAreas();
      ASSERT_FALSE(layers.empty()) << name;
      for (const std::vector<Rect>& parts : layers) {
        const float west = std::ranges::min(parts, {}, [](const Rect& part) { return part.Min.x; }).Min.x;
        const float east = std::ranges::max(parts, {}, [](const Rect& part) { return part.Max.x; }).Max.x;
        for (float x = west + kStandEvery; x <= east - kStandEvery; x += kStandEvery) {
          const auto part =
              std::ranges::find_if(parts, [x](const Rect& one) { return one.Min.x <= x && x <= one.Max.x; });
          const ContactFilter floors = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
          const Vec2 top{x, part->Max.y - 3};
          const std::optional<CastHit> floor = Physics::Get().Raycast(top, {0, -1}, part->Size().y, floors);
          // The top of a bound is no floor: one who is set down on it is put back inside.
          if (!floor || floor->Distance == 0 || IsBound(*floor->Target)) continue;
          HoldEveryoneElse();
          PlaceHero(floor->Point + Vec2(0, 1.01f));
          StepSeconds(1);
          lookAround(fmt::format("{} on {}x{}, at ({:.0f}, {:.0f})", name, screen.x, screen.y, x, floor->Point.y));
        }
      }
      for (const End& end : ends->second) {
        HoldEveryoneElse();
        PlaceHero(end.Stand);
        const Key outward = end.Side < 0 ? Key::A : Key::D;
        Hold(outward);
        StepSeconds(1.5f);
        Release(outward);
        lookAround(fmt::format("{} on {}x{}, its {} end", name, screen.x, screen.y, end.Side < 0 ? "left" : "right"));
      }
    }
    QuitGame();
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// A generated map closes in rock: a cliff past each end of its surface, and the walls of each chain of caves, past
// which nothing is drawn. On every screen shape, at each of those ends on a few maps of every generated level, standing
// and looking down and up, the view shows no more rock to either side of the places open in that layer (its rooms, and
// the sky over the surface) than the lit edge of it, and nothing under the foot of its ground.
TEST_F(WorldView, ShowsNoMoreThanTheLitEdgeOfTheRockPastTheClosedEndsOfEveryGeneratedMap) {
  constexpr float kLitEdge = 4;  // three units, and a cell's leeway
  std::vector<std::string> faults;
  for (const IVec2& screen : kScreens) {
    Options.Engine.WindowSize = screen * 10;
    Game().ReachMenu();
    for (const int scene : PlayableSceneIds()) {
      const std::string name = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
      if (kHandMadeEnds.contains(name)) continue;
      for (int seed = 1; seed <= kSeeds; ++seed) {
        Random::Seed(seed);
        Game().ChangeScene(scene);
        ASSERT_TRUE(World::Get().Root().FindInChildren<RandomMapPieceFsmBase>()) << name << " is not generated";
        const std::string where = fmt::format("{} with seed {} on {}x{}", name, seed, screen.x, screen.y);
        VisitGeneratedEnds(where, [&](const std::string& on, const RandomMapPieceFsmBase& piece) {
          const Layer layer = LayerOf(piece);
          const Rect view = View();
          if (!layer.Open) return faults.push_back(fmt::format("{}: nothing open", on));
          const Rect& open = *layer.Open;
          // Past a wall that he stands at, as much more as keeps him clear of the controls at that side (from his
          // middle, half a cell from the last open one).
          const float rock = RockAtTheSide(view, open);
          const float clearance = MyGameEntry::MyCamera->SideClearance() + 0.5f;
          if (view.Size().x <= open.Size().x + 2 * kLitEdge && rock > std::max(kLitEdge, clearance))
            faults.push_back(fmt::format("{}: {:.1f} of rock at the side", on, rock));
          // Looking up, he may stand lower, where the controls are.
          if (on.ends_with("looking down")) ExpectClearOfTheControls(on, faults);
          // On the surface, no more rock under the lowest floor in view than the lit edge, or than over its rooms.
          const std::optional<RockUnderAndOver> inColumns = RockInColumns(view);
          if (piece.Space != RandomMapPieceSpaceType::UnderGround && inColumns) {
            const auto [under, over] = *inColumns;
            if (under > std::max(kLitEdge, over + kSample))
              faults.push_back(fmt::format("{}: {:.1f} of rock under the floor, {:.1f} over it", on, under, over));
          }
          if (view.Min.y < layer.Floor - kLeeway)
            faults.push_back(fmt::format("{}: {:.1f} under the foot of the ground", on, layer.Floor - view.Min.y));
        });
      }
    }
    QuitGame();
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Across the valley from the tower, the hero keeps watch by his fire on the narrowest screen as on the widest.
TEST_F(WorldView, TheTitleShowsItsHeroByHisFireOnEveryScreen) {
  for (const IVec2& screen : kScreens) {
    Options.Engine.WindowSize = screen * 10;
    Game().ReachMenu();
    Step(2);
    for (const char* part : {"Hero", "Hearth"}) {
      const SceneObject& shown = World::Get().Root().At(fmt::format("**/Lookout/{}", part));
      const Rect bounds = shown.Get<SpriteRenderer>().LocalBounds()->Shifted(shown.Position());
      EXPECT_TRUE(View().Contains(bounds.Min) && View().Contains(bounds.Max))
          << part << " on " << screen.x << "x" << screen.y;
    }
    QuitGame();
  }
}

// However the screen is shaped, each boss stands in view as its fight begins, and a moment later, when the hero has
// come to it as a player does.
TEST_F(WorldView, ShowsEachBossAsItsFightStarts) {
  constexpr int kRuins = 4, kFoundry = 7, kDeadTower = 8;
  const std::vector<std::pair<int, int>> bosses = {{kRuins, 40001}, {kFoundry, 40002}, {kDeadTower, 40003}};
  for (const IVec2& screen : kScreens) {
    Options.Engine.WindowSize = screen * 10;
    Game().ReachMenu();
    for (const auto& [scene, boss] : bosses) {
      const std::string where = fmt::format("boss {} on {}x{}", boss, screen.x, screen.y);
      EventCounter<RequestBossStartBattleEventArgs> fights;
      Game().ChangeScene(scene);
      if (scene == kRuins) {
        const SceneObject* threshold = nullptr;
        for (const RandomMapPieceFsmBase* piece : World::Get().Root().FindAllInChildren<RandomMapPieceFsmBase>()) {
          if (piece->Object().IsActiveInHierarchy() && piece->Object().Find("Threshold"))
            threshold = piece->Object().Find("Threshold");
        }
        ASSERT_TRUE(threshold) << where;
        PlaceHero(threshold->Position() + Vec2(-3, -2.5f));
        Hold(Key::D);
        StepSeconds(1);
        Release(Key::D);
      } else if (scene == kFoundry) {
        PlaceHero(World::Get().Root().At("**/Square/EndRoom").Position() + Vec2(-12, -3));
        Hold(Key::D);
        StepSeconds(0.8f);
        Release(Key::D);
      } else {
        const auto& floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
        for (size_t floor = 0; floor + 1 < floors.size(); ++floor) {
          const auto standing = [] {
            std::vector<EnemyBaseEntity*> enemies = World::Get().Root().FindAllInChildren<EnemyBaseEntity>();
            std::erase_if(enemies, [](const EnemyBaseEntity* enemy) { return !enemy->IsActive() || enemy->IsDeath(); });
            return enemies;
          };
          ASSERT_TRUE(StepUntil([&] { return !standing().empty(); }, 200)) << where;
          for (EnemyBaseEntity* enemy : standing()) Slay(*enemy);
          StepSeconds(0.6f);
        }
        // Up the ladder on the right, and left onto the roof.
        PlaceHero(floors.back()->Position() + Vec2(8, 1));
        Hold(Key::A);
        StepSeconds(1.5f);
        Release(Key::A);
      }
      ASSERT_TRUE(StepUntil([&] { return fights.Count > 0; }, 3000)) << where;
      for (const char* when : {"as it starts", "half a second on"}) {
        const auto shown = World::Get().Root().FindAllInChildren<ObjectBaseEntity>();
        const auto found = std::ranges::find_if(shown, [boss](const auto* one) { return one->Data().TypeId == boss; });
        ASSERT_NE(found, shown.end()) << where;
        // The whole of the boss, about a unit to each side of its middle.
        EXPECT_TRUE(View().Grown({-1, 0}).Contains((*found)->Position())) << where << ", " << when;
        StepSeconds(0.5f);
      }
    }
    QuitGame();
  }
}

}  // namespace
}  // namespace qv
