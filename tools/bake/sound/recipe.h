// A recipe is a stack of layers, each a tone or an earlier recipe. Every layer is brought to the same loudness
// before its gain applies, so gains can be compared at a glance.
#pragma once

#include "bake/sound/tone.h"

namespace qv::bake {

struct Layer;
using Recipe = std::vector<Layer>;

struct Layer {
  std::variant<Tone, std::shared_ptr<const Recipe>> Source;
  float StartSeconds = 0;
  float Gain = 1;
  float Pitch = 1;
  float Stretch = 1;

  int Repeats = 1;
  float RepeatSeconds = 0;
  float RepeatGain = 1;       // of each repeat against the one before
  float RepeatSemitones = 0;  // likewise
  float Scatter = 0;          // how far the time, pitch and gain of repeats stray at random
};

// At a loudness of 1.
Signal RenderRecipe(const Recipe& recipe, const Playing& playing, RandomStream& random);

// The same noise for the same name on every bake.
RandomStream RandomFor(std::string_view name);

class RecipeBook {
 public:
  // Reads `folder`/*.recipes, in the order of their names.
  RecipeBook(Job& job, std::string_view folder);

  // Fails at `user` when there is none.
  std::shared_ptr<const Recipe> Find(const std::string& name, const SourceLine& user) const;
  Recipe ReadLayers(const Block& block) const;

 private:
  Layer ReadLayer(const SourceLine& line) const;

  std::map<std::string, std::shared_ptr<const Recipe>> m_recipes;
};

}  // namespace qv::bake
