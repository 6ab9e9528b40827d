#include "game/proving_ground.h"
#include "game/world/interaction/drop_trigger_listener.h"

namespace qv {
namespace {

using ItemPool = ProvingGround;
using Sample = FullDamageEffectItem;

TEST_F(ItemPool, AnItemGoesBackOnceIsReusedAndIsLetGoWhenIdle) {
  const Ref<Sample> item = CreateItem<Sample>({{3, 4}});
  int returns = 0;
  item->DOnUnspawnCallBack = {&Hero(), [&](ItemBase& back) { returns += back.Object().IsActiveSelf(); }};
  EXPECT_NE(CreateItem<Sample>(), item.Get());
  item->Unspawn();
  item->Unspawn();
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(item->Object().IsActiveSelf());

  ASSERT_EQ(CreateItem<Sample>(), item.Get());
  EXPECT_FALSE(item.IsSameUse());
  EXPECT_EQ(item->Position(), Vec2());
  item->SetData(0.1f);
  StepSeconds(2.3f);
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(item);
}

TEST_F(ItemPool, ASceneChangeReturnsEveryItemHoweverManyAreOut) {
  for (int i = 0; i < 150; ++i) CreateItem<Sample>();
  Hero().AttachItem<Sample>();
  EXPECT_EQ(ItemsOut<Sample>().size(), 151);
  Game().ChangeScene(kSceneId);
  EXPECT_THAT(ItemsOut<Sample>(), testing::IsEmpty());
}

TEST_F(ItemPool, AHiddenCharacterReturnsOnlyWhatItStillOwns) {
  Puppet& owner = Puppet::Show({3, 1});
  owner.AttachItem<Sample>()->Unspawn();
  const Sample* anothers = CreateItem<Sample>();
  owner.AttachItem<Sample>();
  owner.HideSelf();
  EXPECT_THAT(ItemsOut<Sample>(), testing::ElementsAre(anothers));
}

TEST_F(ItemPool, AKindWithoutATemplateIsReportedOnce) {
  struct Unknown : ItemBase {};
  EXPECT_FALSE(CreateItem<Unknown>());
  EXPECT_FALSE(CreateItem<Unknown>());
  EXPECT_EQ(Game().TakeErrors().size(), 1);
}

}  // namespace
}  // namespace qv
