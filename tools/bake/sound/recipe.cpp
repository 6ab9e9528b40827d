/*
 * Parses recipes into layers and renders them by mixing their repeats. RecipeBook reads the blocks
 * in order and stores each recipe under its name, sharing it with later layers that use it.
 * RenderRecipe and RenderOnce call each other for nested recipes, passing down pitch and stretch
 * multiplied along the way. One random stream runs through the whole rendering, so the order of
 * the draws is part of the result.
 */
#include "bake/sound/recipe.h"

#include "engine/core/text.h"

namespace qv::bake {
namespace {

// Only the lower-case spelling matches. No match is not an error, since the word may name a
// recipe.
std::optional<Wave> WaveNamed(std::string_view name) {
  for (const Wave wave : EnumValues<Wave>()) {
    if (ToLower(EnumName(wave)) == name) return wave;
  }
  return std::nullopt;
}

Signal RenderOnce(const Layer& layer, const Playing& playing, RandomStream& random) {
  const Tone* tone = std::get_if<Tone>(&layer.Source);
  // RenderRecipe has already set the loudness to 1, so only tones need it below.
  if (!tone) return RenderRecipe(*std::get<std::shared_ptr<const Recipe>>(layer.Source), playing, random);
  Signal signal = RenderTone(*tone, playing, random);
  SetLoudness(signal, 1);
  return signal;
}

void AddLayer(Signal& mix, const Layer& layer, const Playing& outer, RandomStream& random) {
  // Every call draws anew, up to half of Scatter either way: 0.2 gives -0.1 to 0.1.
  const auto stray = [&] { return layer.Scatter * random.Range(-0.5f, 0.5f); };
  for (float repeat = 0; repeat < static_cast<float>(layer.Repeats); ++repeat) {
    Playing playing = outer;
    // The exponent counts octaves: with a climb of 6, the third repeat adds 2 * 6 / 12 = 1 and
    // doubles the pitch.
    playing.Pitch *= layer.Pitch * std::exp2(repeat * layer.RepeatSemitones / 12 + stray());
    playing.Stretch *= layer.Stretch;
    // The first repeat keeps its exact time. Later ones stray by at most half an interval, as
    // ReadLayer limits scatter to 1, so the start cannot fall below zero.
    const float start = layer.StartSeconds + layer.RepeatSeconds * (repeat > 0 ? repeat + stray() : 0);
    const float gain = layer.Gain * std::pow(layer.RepeatGain, repeat) * (1 + stray());
    // The start follows the outer stretch only; a layer's own stretch changes its sound, not its
    // place.
    MixInto(mix, RenderOnce(layer, playing, random), SamplesIn(start * outer.Stretch), gain);
  }
}

}  // namespace

Signal RenderRecipe(const Recipe& recipe, const Playing& playing, RandomStream& random) {
  Signal mix;
  for (const Layer& layer : recipe) AddLayer(mix, layer, playing, random);
  SetLoudness(mix, 1);
  return mix;
}

RandomStream RandomFor(std::string_view name) {
  constexpr int kSeedDigits = 16;
  // Sixteen hexadecimal digits fill 64 bits exactly; more could make stoull throw.
  return RandomStream(std::stoull(HashOf(name).substr(0, kSeedDigits), nullptr, 16));
}

RecipeBook::RecipeBook(Job& job, std::string_view folder) {
  for (const std::string& path : job.List(folder, ".recipes")) {
    for (const Block& block : ReadBlocks(job, path)) {
      const std::string& name = block.Head.Word(0);
      block.Head.AllowOnly({});
      if (WaveNamed(name) || m_recipes.contains(name)) block.Head.Fail(fmt::format("the name \"{}\" is taken", name));
      // The layers are read before the name is added, so a recipe cannot contain itself, directly
      // or through another.
      m_recipes.emplace(name, std::make_shared<Recipe>(ReadLayers(block)));
    }
  }
}

std::shared_ptr<const Recipe> RecipeBook::Find(const std::string& name, const SourceLine& user) const {
  const auto found = m_recipes.find(name);
  if (found == m_recipes.end()) user.Fail(fmt::format("there is no recipe \"{}\" before this line", name));
  return found->second;
}

Recipe RecipeBook::ReadLayers(const Block& block) const {
  if (block.Body.empty() || block.Head.Words.size() > 1) block.Head.Fail("expected a name, then layers after \"+\"");
  Recipe recipe;
  for (const SourceLine& line : block.Body) recipe.push_back(ReadLayer(line));
  return recipe;
}

Layer RecipeBook::ReadLayer(const SourceLine& line) const {
  if (line.Words.size() != 1) line.Fail("a layer is one wave or recipe, and its options");
  Layer layer{.StartSeconds = line.NumberOr("at", 0, 0, 60),
              .Gain = line.NumberOr("gain", 1, 0, 10),
              .Pitch = line.NumberOr("pitch", 1, 0.05f, 20),
              .Stretch = line.NumberOr("stretch", 1, 0.05f, 20),
              .Repeats = RoundToInt(line.NumberOr("repeat", 1, 1, 200)),
              .RepeatSeconds = line.NumberOr("every", 0.1f, 0, 10),
              .RepeatGain = line.NumberOr("fade", 1, 0, 2),
              .RepeatSemitones = line.NumberOr("climb", 0, -24, 24),
              .Scatter = line.NumberOr("scatter", 0, 0, 1)};

  // Once the shared options are gone, the rest belong to the tone. A recipe layer may have none
  // left.
  SourceLine rest = line;
  for (const char* key : {"at", "gain", "pitch", "stretch", "repeat", "every", "fade", "climb", "scatter"}) {
    rest.Options.erase(key);
  }
  if (const std::optional<Wave> wave = WaveNamed(line.Word(0))) {
    layer.Source = ReadTone(rest, *wave);
  } else {
    rest.AllowOnly({});
    layer.Source = Find(line.Word(0), line);
  }
  return layer;
}

}  // namespace qv::bake
