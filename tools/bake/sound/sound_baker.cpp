/*
 * Turns each block of a sound list into finished mp3 takes. SoundList loads the recipes first,
 * then walks the list: a head ending in '/' sets the folder and default finish for the sounds
 * after it, and other blocks are baked with those. RenderSound adds the room, loop, level and
 * padding, and WriteMp3 encodes the result. The contact sheet gathers what was decoded and is
 * written once the whole list is baked.
 */
#include "bake/sound/sound_baker.h"

#include "bake/atlas/contact_sheet.h"
#include "bake/sound/mp3.h"
#include "bake/sound/recipe.h"
#include "bake/sound/spectrogram.h"
#include "engine/core/text.h"

namespace qv::bake {
namespace {

constexpr float kStandardDecibels = -14;
constexpr float kTakeVariation = 0.09f;
constexpr float kInaudible = 0.001f;
// The mp3 coder spreads a sharp attack a little to both sides.
constexpr float kLeastPaddingSeconds = 0.004f;

struct Finish {
  float LeadSeconds = 0;  // silence where the game starts the clip at an offset
  float Decibels = 0;
  float Room = 0;
  float RoomSeconds = 0.7f;
  float LoopSeconds = 0;

  // Options missing from the line keep the values of this object; given ones replace them and do
  // not add to them. "takes" is let through for BakeSound to read. The values are positional and
  // must follow the order of the fields.
  Finish OverriddenBy(const SourceLine& line) const {
    line.AllowOnly({"lead", "level", "room", "ring", "loop", "takes"});
    return {line.NumberOr("lead", LeadSeconds, 0, 2), line.NumberOr("level", Decibels, -40, 6),
            line.NumberOr("room", Room, 0, 2), line.NumberOr("ring", RoomSeconds, 0.1f, 10),
            line.NumberOr("loop", LoopSeconds, 0, 60)};
  }
};

Signal RenderSound(const Recipe& recipe, const Finish& finish, const Playing& playing, RandomStream& random) {
  Signal sound = RenderRecipe(recipe, playing, random);
  // The room comes before the wrap, so that in a loop its tail rings into the beginning.
  if (finish.Room > 0) MixInto(sound, Reverberation(sound, finish.RoomSeconds), 0, finish.Room);
  // A tiny loop time can round to zero samples, and WrapAround divides by the length.
  if (finish.LoopSeconds > 0) WrapAround(sound, std::max<std::size_t>(1, SamplesIn(finish.LoopSeconds)));
  SetLoudness(sound, FromDecibels(kStandardDecibels + finish.Decibels));
  // Rounding a peak off by more than this is heard as distortion.
  Scale(sound, std::min(1.f, 1.5f * kHighestPeak / (Peak(sound) + kNoiseFloor)));
  // Peaks are at most 1.125 by now, and Limit bends such a peak to about 0.747.
  Limit(sound);
  // A loop must keep its exact length, so it is neither trimmed nor padded.
  if (finish.LoopSeconds > 0) return sound;

  while (!sound.empty() && std::abs(sound.back()) < kInaudible) sound.pop_back();
  sound.insert(sound.begin(), SamplesIn(std::max(finish.LeadSeconds, kLeastPaddingSeconds)), 0);
  sound.insert(sound.end(), SamplesIn(0.03f), 0);
  return sound;
}

class SoundList {
 public:
  explicit SoundList(Job& job) : m_job(job), m_recipes(job, "sounds") {}

  void Bake(const std::string& path) {
    for (const Block& block : ReadBlocks(m_job, path)) {
      if (block.Head.Word(0).ends_with('/')) {
        BeginFolder(block);
      } else {
        BakeSound(block);
      }
    }
    if (m_job.WantsSheets()) m_job.WriteSheet("sounds/" + NameBelow("sounds", path), m_sheet.Draw());
  }

 private:
  void BeginFolder(const Block& block) {
    if (!block.Body.empty()) block.Body.front().Fail("a folder has no layers");
    m_folder = block.Head.Word(0);
    // Starts from a fresh Finish, so nothing carries over from the previous folder.
    m_folderFinish = Finish().OverriddenBy(block.Head);
  }

  // With takes=N, the '*' in the name counts from 1 to N and each take is played a little differently.
  void BakeSound(const Block& block) {
    const Recipe recipe = m_recipes.ReadLayers(block);
    const Finish finish = m_folderFinish.OverriddenBy(block.Head);
    const int takes = RoundToInt(block.Head.NumberOr("takes", 1, 1, 99));
    for (int take = 1; take <= takes; ++take) {
      const std::string name = ReplaceAll(block.Head.Word(0), "*", std::to_string(take));
      const std::string asset = m_folder + name + ".mp3";
      // Seeded by the asset's full name, so each take differs, and adding other sounds does not
      // change this one. Renaming it does.
      RandomStream random = RandomFor(asset);
      // Several takes vary between 0.91 and 1.09, with pitch drawn before stretch. A single take
      // draws nothing here and stays at 1.
      const auto varied = [&] { return takes > 1 ? 1 + random.Range(-kTakeVariation, kTakeVariation) : 1; };
      const Playing playing{.Pitch = varied(), .Stretch = varied()};
      const Signal heard = WriteMp3(m_job, asset, {RenderSound(recipe, finish, playing, random)}, block.Head);
      if (m_job.WantsSheets()) m_sheet.Add(DrawSpectrogram(heard, 80, 56), name + " " + DescribeLevels(heard));
    }
  }

  Job& m_job;
  RecipeBook m_recipes;
  std::string m_folder;
  Finish m_folderFinish;
  ContactSheet m_sheet{900};
};

}  // namespace

void PlanSounds(Plan& plan) {
  plan.AddForEach("sounds", ".sounds", [](Job& job, const std::string& path) { SoundList(job).Bake(path); });
}

}  // namespace qv::bake
