// A player finds himself in a crowd by his white hair over his coat, so no one else may wear that pair.
#include "bake/rig/character_assets.h"
#include "bake/rig/skeleton.h"
#include "bake/rig/source/rig_reader.h"

namespace qv::bake::rig {
namespace {

// Lightness, chroma and hue in degrees, in a space where equal steps look equally far apart.
Vec3 Lch(Color color) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float r = linear(color.r), g = linear(color.g), b = linear(color.b);
  const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
  const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
  const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
  const float x = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
  const float y = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s, std::hypot(x, y),
          std::fmod(glm::degrees(std::atan2(y, x)) + 360, 360.0f)};
}

// At a glance: as light, and greys together or hues within a sixth of the wheel.
bool ReadAlike(Color a, Color b) {
  constexpr float kLightness = 0.12f;
  constexpr float kGrey = 0.05f;
  constexpr float kHue = 60;
  const Vec3 p = Lch(a), q = Lch(b);
  if (std::abs(p.x - q.x) > kLightness) return false;
  if (p.y < kGrey || q.y < kGrey) return p.y < kGrey && q.y < kGrey;
  const float turn = std::abs(p.z - q.z);
  return std::min(turn, 360 - turn) <= kHue;
}

// How much of a stretch of the figure each colour that it wears covers: skin and outlines are no clothes.
struct Worn {
  std::map<std::uint32_t, int> Pixels;  // by base colour
  int Total = 0;

  Color Most() const {
    return Color::Rgb(std::ranges::max_element(Pixels, {}, &decltype(Pixels)::value_type::second)->first);
  }
  // Any colour that covers a fifth of it is one a player notices.
  bool Shows(Color like) const {
    return std::ranges::any_of(
        Pixels, [&](const auto& each) { return each.second * 5 >= Total && ReadAlike(Color::Rgb(each.first), like); });
  }
};

struct Look {
  std::string Name;
  Worn Head;   // above the shoulders
  Worn Torso;  // down to the hips
};

std::uint32_t RgbOf(Color color) {
  const Pixel pixel = color.ToPixel();
  return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

// Every figure on two legs, as it first stands in its idle clip, in each of its skins.
std::vector<Look> StandingCast() {
  Sources sources(QUORVANE_CONTENT_DIR, {});
  Job job(sources, false);
  std::vector<Look> looks;
  for (const std::string& path : job.List(kCharacterFolder, ".rig")) {
    const Rig rig = RigReader::Read(job, path);
    const auto idle = std::ranges::find(rig.Clips, "Idle", &Clip::Name);
    if (std::ranges::count(rig.Bones, "legN", &Bone::Name) == 0 || idle == rig.Clips.end()) continue;
    for (const Skin& skin : AllSkins(rig)) {
      Materials materials = skin.Palette;
      materials.insert(rig.Palette.begin(), rig.Palette.end());
      // Each pixel is a tone of the colour nearest to it; the outline tone counts as none.
      std::vector<std::pair<Color, std::optional<std::uint32_t>>> tones;
      for (const auto& [name, material] : materials) {
        const Ramp& ramp = material.Tones;
        const bool isClothes = name != "ink" && RgbOf(ramp.Base) != RgbOf(materials.at("skin").Tones.Base);
        for (Color tone : {ramp.Deep, ramp.Shadow, ramp.Base, ramp.Highlight}) {
          tones.emplace_back(tone, isClothes ? std::optional(RgbOf(ramp.Base)) : std::nullopt);
        }
        tones.emplace_back(ramp.Outline, std::nullopt);
      }
      const auto colourOf = [&](Color pixel) {
        const auto distance = [&](const auto& tone) {
          const Color d = tone.first - pixel;
          return std::abs(d.r) + std::abs(d.g) + std::abs(d.b);
        };
        return std::ranges::min_element(tones, {}, distance)->second;
      };

      const Skeleton bones = Solve(rig, PoseFrames(rig, skin, *idle).front().Current);
      const float shoulders = bones[rig.MatchBones("armN.upper", {}).front()].Origin.y;
      const float hips = bones[rig.MatchBones("hip", {}).front()].Origin.y;
      const Cutout figure = ClipRenderer(rig, skin).Render(*idle).Frames.front().Figure;
      Look& look = looks.emplace_back(Look{.Name = skin.Name});
      figure.Area.ForEach([&](IVec2 pixel) {
        const Color color = figure.At(pixel);
        const auto worn = color.a > 0.5f ? colourOf(color) : std::nullopt;
        if (!worn || pixel.y < hips) return;
        Worn& stretch = pixel.y > shoulders ? look.Head : look.Torso;
        ++stretch.Pixels[*worn];
        ++stretch.Total;
      });
    }
  }
  return looks;
}

TEST(Cast, NoOneWearsTheHerosHairOverHisCoat) {
  const std::vector<Look> cast = StandingCast();
  const auto hero = std::ranges::find(cast, "Ardun", &Look::Name);
  ASSERT_NE(hero, cast.end());
  const Color hair = hero->Head.Most(), coat = hero->Torso.Most();
  // Pale hair over a coloured coat: what is measured is what a player sees.
  EXPECT_GT(Lch(hair).x, 0.8f);
  EXPECT_GT(Lch(coat).y, 0.05f);

  std::vector<std::string> lookAlikes;
  for (const Look& look : cast) {
    if (&look != &*hero && look.Head.Shows(hair) && look.Torso.Shows(coat)) lookAlikes.push_back(look.Name);
  }
  EXPECT_THAT(lookAlikes, testing::IsEmpty());
  EXPECT_GT(cast.size(), 40u);
}

}  // namespace
}  // namespace qv::bake::rig
