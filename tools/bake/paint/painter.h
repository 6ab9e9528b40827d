// Carries out the statements of one sprite: shapes, groups, repeats, particle bursts and calls of definitions.
#pragma once

#include <deque>
#include <map>

#include "bake/paint/brush.h"

namespace qv::bake::art {

using Definitions = std::map<std::string, const Statement*, std::less<>>;

struct SpriteFormat {
  int Width = 0;
  int Height = 0;
  Vec2 Pivot{0, 0};  // pixels from the bottom left; the origin of the painting
  bool TilesX = false;
  bool TilesY = false;
  bool Smooth = false;
  bool Loops = false;
};

class Painter {
 public:
  Painter(const Definitions& definitions, const SpriteFormat& format) : m_definitions(definitions), m_format(format) {}

  // Paints one frame. The canvas is good until the next call.
  const Canvas& PaintFrame(const Statement& sprite, const Scope& scope);

 private:
  void RunBlock(const std::vector<Statement>& block, const Scope& outer, const Hand& hand);
  void Run(const Statement& statement, const Scope& outer, Hand hand);
  void RunVerb(const Statement& statement, const Scope& scope, const Hand& hand);
  void RunOnLayer(const Statement& statement, const Scope& scope, const Hand& hand);
  void DrawShape(const Statement& statement, const Scope& scope, Hand hand);
  void Call(const Statement& definition, const Statement& call, const Scope& outer, const Hand& hand);
  void RunCopies(const Statement& statement, const Scope& outer, const Hand& hand);
  std::optional<Affine> PlaceParticle(const Options& options, Scope& scope, const Affine& emitter) const;
  void CheckOptions(const Statement& statement);
  Canvas& BlankLayer();
  Noise NoiseOf(const Scope& scope) const;

  const Definitions& m_definitions;
  SpriteFormat m_format;
  std::deque<Canvas> m_layers;
  size_t m_layersInUse = 0;
  int m_callDepth = 0;
  std::set<const Statement*> m_checked;
};

// Carries out a "let".
void Assign(const Statement& statement, Scope& scope);

}  // namespace qv::bake::art
