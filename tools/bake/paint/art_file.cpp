/*
 * Runs the statements of an .art file in order and collects the finished atlases. ArtFile reads
 * each file once and keeps its parsed statements, while the definitions and the open atlas are
 * pointers into them. A statement sees only what ran before it, so names, used files and atlas
 * lines must come ahead of the sprites that rely on them. Each sprite or anim is painted frame by
 * frame and added, whole or cut into cells, to the last atlas in the list.
 */
#include "bake/paint/art_file.h"

#include <glm/common.hpp>

#include "bake/paint/painter.h"

namespace qv::bake::art {
namespace {

constexpr int kMaxSide = 2048;
constexpr std::string_view kSpriteOptions =
    "size pivot border frames loop tilex tiley cells smooth ppu wrap trim seed outline rim tint dissolve shadow halo";

SpriteFormat FormatOf(const Statement& sprite, const Scope& scope) {
  const Options options(sprite, scope);
  const Vec2 size =
      sprite.Arguments.empty() ? options.Pair("size", {0, 0}) : sprite.Arguments[0].Evaluate(scope).Pair();
  if (!Rect{Vec2(1), Vec2(kMaxSide)}.Contains(size)) {
    throw ArtMistake(fmt::format("a sprite needs a size from 1 to {} pixels", kMaxSide));
  }
  // The pivot is written as a share of the size and kept in whole pixels: 0.5,0 on a 32 by 48
  // sprite gives 16,0.
  return {.Width = static_cast<int>(size.x),
          .Height = static_cast<int>(size.y),
          .Pivot = glm::round(options.Pair("pivot", {0.5f, 0.5f}) * size),
          .TilesX = options.Flag("tilex"),
          .TilesY = options.Flag("tiley"),
          .Smooth = options.Flag("smooth"),
          .Loops = options.Flag("loop")};
}

// One number for all four sides, two for the sides and the ends, or left, bottom, right and top.
AtlasBuilder::Border BorderOf(const Options& options) {
  const auto value = options.Get("border");
  if (!value) return {};
  const IVec2 near(value->Pair());
  // Missing far sides copy the near ones: 2 gives 2 on every side, and 2,3 gives 2 left and right
  // and 3 at the bottom and top.
  const IVec2 far(value->NumberOr(2, value->Pair().x), value->NumberOr(3, value->Pair().y));
  return {near.x, near.y, far.x, far.y};
}

// Cuts a picture into "Name_column_row", each with its own stretch of the picture's axes as the pivot.
void AddCells(const PaintedSprite& whole, const Canvas& canvas, IVec2 cell, PaintedAtlas& atlas) {
  const IVec2 size(whole.Picture.Width(), whole.Picture.Height());
  if (cell.x < 1 || cell.y < 1 || size % cell != IVec2(0)) throw ArtMistake("cells must divide the sprite's size");
  const IVec2 count = size / cell;
  // An axis that is cut puts each cell's pivot at its low edge; an uncut axis keeps the whole
  // sprite's pivot. A 64 by 32 sprite in cells of 16 by 32 gives _0_0 to _3_0, with x at 0 and y
  // unchanged.
  const Vec2 pivot(count.x > 1 ? 0 : whole.Pivot.x, count.y > 1 ? 0 : whole.Pivot.y);
  PixelArea{0, 0, count.x, count.y}.ForEach([&](int column, int row) {
    const IVec2 corner = IVec2(column, row) * cell;
    const Bitmap picture = canvas.ToBitmap({corner.x, corner.y, corner.x + cell.x, corner.y + cell.y});
    atlas.Sprites.push_back({fmt::format("{}_{}_{}", whole.Name, column, row), picture, pivot});
  });
}

class ArtFile {
 public:
  explicit ArtFile(const ReadSource& read) : m_read(read) {}

  std::vector<PaintedAtlas> Paint(const std::string& path) {
    Use(path, true);
    return std::move(m_atlases);
  }

 private:
  // A file that is only used lends its names and definitions; its atlases are baked on their own.
  void Use(const std::string& path, bool paints) {
    // Entering the path before reading it makes two files that use each other stop here instead of
    // recursing without end.
    const auto [file, isNew] = m_files.try_emplace(path);
    if (!isNew) return;
    file->second = ReadStatements(m_read(path), "content/" + path);
    RunAll(file->second, paints);
  }

  void RunAll(const std::vector<Statement>& statements, bool paints) {
    for (const Statement& statement : statements) statement.Blame([&] { Run(statement, paints); });
  }

  void Run(const Statement& statement, bool paints) {
    if (statement.Verb == "let") return Assign(statement, m_names);
    if (statement.Verb == "use") return Use(statement.Name + ".art", false);
    if (statement.Verb == "def") {
      m_definitions[statement.Name] = &statement;
      return;
    }
    // A definition that holds sprites lets several atlases have the same set.
    if (auto set = m_definitions.extract(statement.Verb)) {
      // The definition is out of the map while its children run, so one that names itself ends in
      // a mistake rather than endless recursion.
      RunAll(set.mapped()->Children, paints);
      m_definitions.insert(std::move(set));
      return;
    }
    if (!IsAmong(statement.Verb, "atlas sprite anim")) {
      throw ArtMistake(fmt::format("\"{}\" belongs inside a sprite, anim or def", statement.Verb));
    }
    // Lines of a used file return here, before their options are checked, and open no atlas.
    if (!paints) return;
    for (const Statement::Option& option : statement.Settings) {
      if (!IsAmong(option.Name, kSpriteOptions))
        throw ArtMistake(fmt::format("there is no option \"{}\"", option.Name));
    }
    if (statement.Verb == "sprite") return AddSprite(statement);
    BeginAtlas(statement);
  }

  // An anim is an atlas of its own, whose frames are named "1" upward.
  void BeginAtlas(const Statement& statement) {
    const Options options(statement, m_names);
    m_atlases.push_back({statement.Name,
                         {.PixelsPerUnit = options.Number("ppu", 32),
                          .Smooth = options.Flag("smooth"),
                          .Repeat = options.Flag("wrap"),
                          .Trim = options.Flag("trim")}});
    // An anim closes the open atlas, so a sprite after it needs a new atlas line.
    m_openAtlas = statement.Verb == "atlas" ? &statement : nullptr;
    if (!m_openAtlas) AddFrames(statement, "");
  }

  // Takes a copy because the atlas's settings are appended to the sprite's own; the stored
  // statement stays as it was read.
  void AddSprite(Statement sprite) {
    if (!m_openAtlas) throw ArtMistake("a sprite needs an atlas line above it");
    sprite.Settings.insert(sprite.Settings.end(), m_openAtlas->Settings.begin(), m_openAtlas->Settings.end());
    AddFrames(sprite, sprite.Name + "_");
  }

  void AddFrames(const Statement& sprite, const std::string& framePrefix) {
    Scope scope(m_names, SeedOfText(sprite.Name));
    const Options options(sprite, scope);
    scope.Reseed(MixSeed(scope.Seed(), RoundToInt(options.Number("seed", 0))));
    const SpriteFormat format = FormatOf(sprite, scope);
    const int frames = std::max(1, RoundToInt(options.Number("frames", 1)));
    const bool numbered = sprite.Verb == "anim" || sprite.Find("frames");
    Painter painter(m_definitions, format);
    for (int frame = 0; frame < frames; ++frame) {
      // Each frame starts from the same seed, so a random choice can hold still while frame and t
      // advance.
      Scope moment(scope, scope.Seed());
      moment.Set("frame", Value::Of(static_cast<float>(frame)));
      // With 4 frames a loop takes t through 0, 0.25, 0.5 and 0.75, so the end does not repeat the
      // start; otherwise t is 0, 1/3, 2/3 and 1. The floor of 1 keeps a single frame from dividing
      // by zero.
      moment.Set("t", Value::Of(static_cast<float>(frame) / std::max(format.Loops ? frames : frames - 1, 1)));
      const Canvas& canvas = painter.PaintFrame(sprite, moment);
      // Three frames of a sprite "coin" become coin_1 to coin_3, while those of an anim have no
      // prefix and become 1 to 3.
      PaintedSprite painted{.Name = numbered ? framePrefix + std::to_string(frame + 1) : sprite.Name,
                            .Picture = canvas.ToBitmap({0, 0, format.Width, format.Height}),
                            .Pivot = format.Pivot,
                            .Border = BorderOf(options)};
      if (sprite.Find("cells")) {
        AddCells(painted, canvas, IVec2(options.Pair("cells", {})), m_atlases.back());
      } else {
        Add(std::move(painted));
      }
    }
  }

  void Add(PaintedSprite sprite) {
    std::vector<PaintedSprite>& sprites = m_atlases.back().Sprites;
    if (std::ranges::count(sprites, sprite.Name, &PaintedSprite::Name) > 0) {
      throw ArtMistake(fmt::format("this atlas already has a sprite \"{}\"", sprite.Name));
    }
    sprites.push_back(std::move(sprite));
  }

  const ReadSource& m_read;
  // Owns the statements that m_definitions and m_openAtlas point to. Map entries stay in place
  // when others are added, and a file's list is not changed once it runs, so those pointers hold.
  std::map<std::string, std::vector<Statement>> m_files;
  Scope m_names;
  Definitions m_definitions;
  const Statement* m_openAtlas = nullptr;
  std::vector<PaintedAtlas> m_atlases;
};

}  // namespace

std::vector<PaintedAtlas> PaintFile(const std::string& path, const ReadSource& read) {
  return ArtFile(read).Paint(path);
}

}  // namespace qv::bake::art
