/*
 * Turns rendered clips into atlas pages, clip descriptions and hit boxes, and lists the atlases in
 * an index. AtlasesOf decides from a clip's source alone which atlases it has and where they lie,
 * so WriteAtlasIndex needs no rendering and agrees with the paths that WriteAtlases fills. Sprites
 * and descriptions are joined only by frame number, through FrameName. Hit boxes take one of two
 * ways: the hero's go to his collider item, everyone else's into their clip set.
 */
#include "bake/rig/character_assets.h"

#include "bake/atlas/atlas_builder.h"

namespace qv::bake::rig {
namespace {

constexpr std::string_view kFolder = "Assets/GameMain/AnimationSprites";
constexpr std::string_view kHeroBattleColliderItem = "Assets/GameMain/Items/HeroBattleColliderItem.prefab";
// A page is closed once it has reached this count, which is tested between clips; the last clip
// may therefore carry it past the limit.
constexpr int kPixelsPerPage = 1'500'000;

struct RoleFolders {
  std::string_view Group;
  std::string_view Figures;
  std::string_view Effects;
};
// By Role.
constexpr std::array<RoleFolders, 4> kRoleFolders{{{"Hero", "Player", "HeroBattleWeaponEffect"},
                                                   {"Enemy", "Enemy", "EnemyBattleWeaponEffect"},
                                                   {"Partner", "Player/Partner", "PartnerWeaponEffect"},
                                                   {"NPC", "Player/NPC", "EnemyBattleWeaponEffect"}}};

// The role's numeric value picks the row, so the table must keep the order of the enum and have a
// row for each role.
const RoleFolders& FoldersOf(const Rig& rig) { return kRoleFolders[static_cast<size_t>(rig.Cast)]; }

// One atlas of one clip. Layer selects which of a frame's three cutouts goes into it.
struct AtlasPlan {
  std::string Path;
  std::string_view Group;
  Cutout Frame::*Layer;
};

// Looks at the clip's keys, not at drawn pixels, so an atlas can be planned for an effect that
// leaves nothing visible. AddSprites deals with that case.
bool HasEffects(const Clip& clip, bool behind) {
  return std::ranges::any_of(clip.Keys, [&](const Key& key) {
    return key.Blow.Behind == behind && !(key.Blow.Smears.empty() && key.Bursts.empty());
  });
}

// The hero's effects are filed under the weapon, everyone else's under their own name.
std::vector<AtlasPlan> AtlasesOf(const Rig& rig, const Skin& skin, const Clip& clip) {
  const RoleFolders& folders = FoldersOf(rig);
  std::vector<AtlasPlan> atlases{
      {fmt::format("{}/Atlas/{}/{}/{}.atlas", kFolder, folders.Figures, skin.Name, clip.Name), folders.Group,
       &Frame::Figure}};
  // A hero's clip has effect atlases for each weapon it names, all filled from the same frames;
  // with no weapon named it has none.
  for (const std::string& owner : rig.Cast == Role::Hero ? clip.Weapons : Names{skin.Name}) {
    const std::string stem = fmt::format("{}/Atlas/Effect/{}/{}_Effect/{}", kFolder, folders.Effects, owner, clip.Name);
    if (HasEffects(clip, true)) atlases.push_back({stem + "_BackGround.atlas", "Effect", &Frame::Background});
    if (HasEffects(clip, false)) atlases.push_back({stem + "_ForeGround.atlas", "Effect", &Frame::Foreground});
  }
  return atlases;
}

// Names count from 1. AddSprites, DescribeFrames and DescribeHitBoxes must all use this function,
// since the name is what ties a sprite to its timing and its box.
std::string FrameName(size_t index) { return std::to_string(index + 1); }

// Returns how many pixels it added.
int AddSprites(AtlasBuilder& page, const Rig& rig, const RenderedClip& clip, const AtlasPlan& atlas) {
  page.BeginAtlas(atlas.Path);
  int pixels = 0;
  for (size_t index = 0; index < clip.Frames.size(); ++index) {
    const auto& [bitmap, area] = clip.Frames[index].*atlas.Layer;
    // Skipped frames leave a gap in the names instead of shifting the later ones, so the numbers
    // still match those in DescribeFrames.
    if (area.Empty()) continue;
    // The pivot is the rig's centre measured from the cutout's own corner. With the centre at (32,
    // 20) and a corner at (10, 4) it is (22, 16), so cutouts of different sizes line up when
    // played.
    page.Add(FrameName(index), bitmap, rig.Centre() - Vec2(area.Low));
    pixels += bitmap.Width() * bitmap.Height();
  }
  // A blank sprite of one pixel keeps a planned atlas from being empty, as the index lists it in
  // any case.
  if (pixels == 0) page.Add(FrameName(0), Bitmap(1, 1), {});
  return pixels;
}

Json DescribeFrames(const RenderedClip& clip) {
  Json::Array frames;
  for (const Frame& frame : clip.Frames) {
    Json::Array events;
    for (const auto& [name, value, once] : frame.Events) {
      events.push_back(Json::Object{{"EventKey", name}, {"EventValue", value}, {"OnceCallBack", once}});
    }
    frames.push_back(
        Json::Object{{"AssetName", FrameName(frames.size())}, {"DelayTime", frame.Seconds}, {"EventDatas", events}});
  }
  return Json::Object{{"AnimationName", clip.Source->Name}, {"SADatas", frames}};
}

// Frames that do not hit are left out, so each box carries its frame's name. Offsets run from the
// rig's centre and, like the sizes, are in units, not pixels.
Json::Array DescribeHitBoxes(const Rig& rig, const RenderedClip& clip) {
  Json::Array boxes;
  for (size_t index = 0; index < clip.Frames.size(); ++index) {
    const PixelArea& hit = clip.Frames[index].Hit;
    if (hit.Empty()) continue;
    const Vec2 middle = Vec2(hit.Low + hit.High) / 2.0f;
    boxes.push_back(Json::Object{{"AnimationName", FrameName(index)},
                                 {"Offset", (middle - rig.Centre()) / kPixelsPerUnit},
                                 {"Size", Vec2(hit.Size()) / kPixelsPerUnit}});
  }
  return boxes;
}

}  // namespace

std::vector<Skin> AllSkins(const Rig& rig) {
  std::vector<Skin> skins = rig.Skins;
  // A skin that already bears the rig's name is kept where it stands; otherwise one with nothing
  // but the name goes in front.
  if (std::ranges::count(skins, rig.Name, &Skin::Name) == 0) skins.insert(skins.begin(), {.Name = rig.Name});
  return skins;
}

void WriteAtlases(Job& job, const Rig& rig, const Skin& skin, std::span<const RenderedClip> clips) {
  // The count starts at 0 for each page, so every page takes at least one clip and the loop ends.
  // The span itself shrinks as clips are used up.
  for (int number = 1; !clips.empty(); ++number) {
    AtlasBuilder page({.PixelsPerUnit = kPixelsPerUnit, .Trim = true});
    for (int pixels = 0; pixels < kPixelsPerPage && !clips.empty(); clips = clips.subspan(1)) {
      // All atlases of a clip go onto the same page, because the limit is not tested between them.
      for (const AtlasPlan& atlas : AtlasesOf(rig, skin, *clips[0].Source)) {
        pixels += AddSprites(page, rig, clips[0], atlas);
      }
    }
    page.WriteShared(job, fmt::format("{}/Pages/{}_{}.png", kFolder, skin.Name, number));
  }
}

// The hero's boxes go to the item that he carries, in one list for each weapon that a clip names.
void WriteHeroBattleColliderItem(Job& job, const Rig& rig, std::span<const RenderedClip> clips) {
  Json lists = Json::Object{};
  for (const RenderedClip& clip : clips) {
    const Json::Array boxes = DescribeHitBoxes(rig, clip);
    if (boxes.empty()) continue;
    // A clip that serves several weapons repeats its boxes in the list of each.
    for (const std::string& weapon : clip.Source->Weapons) {
      const std::string field = fmt::format("{}_AllBattleColliders", weapon == "GongFu" ? "Null" : weapon);
      Json* list = lists.Find(field);
      if (!list) list = &lists.Set(field, Json::Array{});
      list->Push(Json::Object{{"AnimationType", clip.Source->Name}, {"AllDatas", boxes}});
    }
  }
  job.WriteJson(kHeroBattleColliderItem, Json::Object{{"components", Json::Object{{"HeroBattleColliderItem", lists}}}});
}

void WriteClipSet(Job& job, const Rig& rig, const Skin& skin, std::span<const RenderedClip> clips) {
  const bool isHero = rig.Cast == Role::Hero;
  // The item has a single path, so only the skin with the hero's own name writes it and the other
  // skins leave it alone.
  if (isHero && skin.Name == rig.Name) WriteHeroBattleColliderItem(job, rig, clips);
  Json::Array animations;
  Json::Array hitBoxes;
  for (const RenderedClip& clip : clips) {
    animations.push_back(DescribeFrames(clip));
    const Json::Array boxes = isHero ? Json::Array{} : DescribeHitBoxes(rig, clip);
    if (!boxes.empty()) hitBoxes.push_back(Json::Object{{"AnimationType", clip.Source->Name}, {"AllDatas", boxes}});
  }
  job.WriteJson(
      fmt::format("{}/Clips/{}.clips", kFolder, skin.Name),
      Json::Object{
          {"ObjectName", skin.Name}, {"BodySize", rig.BodySize}, {"SADS", animations}, {"HitBoxes", hitBoxes}});
}

void WriteAtlasIndex(Job& job, std::span<const Rig> rigs) {
  Json index;
  index.Set("Effect", Json::Array{});
  // Every group that AtlasesOf can return gets its list here, even if it stays empty; the Find
  // below is dereferenced without a test and relies on that.
  for (const RoleFolders& folders : kRoleFolders) index.Set(folders.Group, Json::Array{});
  for (const Rig& rig : rigs) {
    for (const Skin& skin : AllSkins(rig)) {
      for (const Clip& clip : rig.Clips) {
        for (const AtlasPlan& atlas : AtlasesOf(rig, skin, clip)) index.Find(atlas.Group)->Push(atlas.Path);
      }
    }
  }
  job.WriteJson(fmt::format("{}/Atlases.json", kFolder), index);
}

}  // namespace qv::bake::rig
