/*
 * Bakes small .art sources with the "paint" baker alone and checks the atlases and pictures that
 * come out. One test follows which atlases land on a common page, the other loads a baked atlas
 * through the engine's Assets and looks at its patches.
 */
#include "bake/bake_fixture.h"
#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/render/atlas.h"

namespace qv::bake {
namespace {

using ArtPages = BakeFixture;

// The atlases of one folder share pictures, so that what they show together is drawn in one call.
TEST_F(ArtPages, AreSharedByAFoldersAtlasesOfOneFilterAndAWrappingAtlasKeepsItsOwn) {
  // UI/One and UI/Two agree in folder and filter, so Two moves onto One.png though it comes from
  // another file. Soft differs by its filter, Band by wrapping and Far by its folder.
  UseBakers({"paint"});
  Source("ui/one.art", R"(let R=#ff0000
atlas UI/One size=4 ppu=16
sprite A { fill R }
atlas UI/Soft size=4 smooth
sprite A { fill R }
atlas UI/Band size=4,2 wrap
sprite A { fill R }
)");
  Source("ui/two.art", "let G=#00ff00\natlas UI/Two size=2\nsprite B { fill G }\n");
  Source("ui/three.art", "let B=#0000ff\natlas Service/Far size=2\nsprite C { fill B }\n");
  BakeJobs();

  const auto atlas = [&](std::string_view name) { return Json::Parse(Asset(name), std::string(name)); };
  const std::vector<std::pair<std::string_view, std::string_view>> pictures = {{"UI/One.atlas", "One.png"},
                                                                               {"UI/Two.atlas", "One.png"},
                                                                               {"UI/Soft.atlas", "Soft.png"},
                                                                               {"UI/Band.atlas", "Band.png"},
                                                                               {"Service/Far.atlas", "Far.png"}};
  for (const auto& [name, picture] : pictures) EXPECT_EQ(atlas(name)["texture"].AsString(), picture) << name;
  EXPECT_EQ(atlas("UI/One.atlas")["pixelsPerUnit"].AsFloat(), 16);
  // Sharing a page leaves each atlas its own scale: Two names no ppu and gets 32, not One's 16.
  EXPECT_EQ(atlas("UI/Two.atlas")["pixelsPerUnit"].AsFloat(), 32);

  const Bitmap page = Bitmap::Decode(Asset("UI/One.png"), "UI/One.png");
  // The rect must point at Two's own green square within the shared page.
  const auto [x, y, width, height] = ReadContent<std::array<int, 4>>(atlas("UI/Two.atlas")["sprites"][0]["rect"]);
  EXPECT_EQ(IVec2(width, height), IVec2(2, 2));
  EXPECT_EQ(page.At(x, y), (Pixel{0, 255, 0, 255}));
  EXPECT_FALSE(HasAsset("UI/Two.png"));
}

TEST_F(ArtPages, TellTheGameWhereTheirLargeSpritesAreEmpty) {
  UseBakers({"paint"});
  // The box fills the lower 200 by 65 of 200 by 130, so half of the sprite is empty.
  Source("art/hill.art", "let G=#00ff00\natlas Art/Hill size=200,130\nsprite Hill { box -100,-65 100,0 G }\n");
  BakeJobs();

  Assets assets(m_options.Assets);
  const Sprite& hill = *assets.Load<Atlas>("Art/Hill.atlas")->Sprites.at(0);
  const std::vector<Patch>* patches = hill.Patches();
  ASSERT_NE(patches, nullptr);
  // Asked before CopyPixels, which needs the pixels: the patches must be there without them.
  EXPECT_FALSE(hill.Source->HoldsPixels());
  EXPECT_EQ(*patches, FindPatches(hill.CopyPixels()));
  float shown = 0;
  for (const Patch& patch : *patches) shown += patch.Area.Size().x * patch.Area.Size().y;
  EXPECT_LT(shown, hill.Region.Size().x * hill.Region.Size().y * 0.9f);
  EXPECT_TRUE(std::ranges::any_of(*patches, &Patch::Solid));
}

}  // namespace
}  // namespace qv::bake
