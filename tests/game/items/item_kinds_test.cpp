// Every registered kind of item goes out of its pool and comes back. A new kind joins by being registered; a row in
// kStarts also has it run its course.
#include <deque>

#include "game/events/scene_events.h"
#include "game/items/effects/blood_items.h"
#include "game/items/effects/debris_items.h"
#include "game/items/effects/electric_line.h"
#include "game/items/effects/frame_effect_items.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/sprite_split_item.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/trail_items.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/effects/warning_items.h"
#include "game/proving_ground.h"
#include "game/services/camera/camera_component.h"

namespace qv {
namespace {

constexpr float kLongestLife = 6.5f;

// Gives an item its data, if it is of the row's class.
using Start = std::function<bool(ItemBase&)>;

template <class Item>
Start For(std::function<void(Item&)> start) {
  return [start](ItemBase& item) {
    auto* match = dynamic_cast<Item*>(&item);
    if (match) start(*match);
    return match != nullptr;
  };
}

// Above the hero, inside the view.
Vec2 InSight() { return MyGameEntry::MyCamera->MainCamera().Object().Position() + Vec2(0, 2); }

// The kinds that end by themselves. The first row that fits is taken.
const std::vector<Start> kStarts{
    For<ShotExplosionItem>([](auto& item) {
      item.SetData(1, true, {1, 1});
    }),
    For<RunDustItem>([](auto& item) { item.SetData(1, GroundType::Grass); }),
    For<WaterEffectItem>([](auto& item) { item.SetData(0); }),
    For<SnowGirlWindstormItem>([](auto& item) { item.SetData(); }),
    For<TimedEffectItem>([](auto& item) { item.SetData(); }),
    For<SpriteBloodJetItem>([](auto& item) { item.SetData("SpriteBloodJet_2"); }),
    For<FrameEffectItem>([](auto& item) { item.SetData(); }),
    For<WallBloodItem>([](auto& item) { item.SetData(3); }),
    // A text over someone out of view is not shown at all.
    For<GeneralDamageItem>([](auto& item) {
      item.Object().SetPosition(InSight());
      item.SetDamageValue(128, true);
    }),
    For<BattleStatusTextItem>([](auto& item) {
      item.Object().SetPosition(InSight());
      item.SetData("Rebound", kWhite, 1);
    }),
    For<ShieldEffectItem>([](auto& item) { item.SetData(); }),
    For<DefendCounterFireEffectItem>([](auto& item) { item.SetData(); }),
    For<QuickSilverFlashEffectItem>([](auto& item) { item.SetData(item.Position(), ShownHero().Object(), 0.1f); }),
    For<SpriteFadeItem>([](auto& item) { item.SetData(*ShownHero().Body, 0.1f, 0.5f); }),
    For<TrailLineItem>([](auto& item) {
      item.SetData(kWhite, kClear, 0.5f, 0.3f);
      item.DelayHide(0.2f);
    }),
    For<MoveTrailLightPointItem>([](auto& item) {
      item.SetData(LightTrailStyle::Red);
      item.StartDelayHide(true, 1);
    }),
    For<WarnTipItem>([](auto& item) { item.SetData(0.2f); }),
    For<AttackDirectionLineItem>([](auto& item) { item.SetData(1, item.Position(), item.Position() + Vec2(3, 1)); }),
    For<BloodBlockJetItem>([](auto& item) { item.SetData(); }),
    For<DebrisItem>([](auto& item) {
      item.SetData({1, 2}, kRight);
    }),
    For<StoneFragmentItem>([](auto& item) { item.SetData(3, true); }),
    For<SpriteSplitItem>([](auto& item) { item.SetData(*ShownHero().Body); }),
    For<ElectricLineItem>([](auto& item) { item.SetData(0.2f, item.Object(), ShownHero().Object(), 0); }),
};

class EveryItemKind : public ProvingGround {
 protected:
  struct Use : Tracked {
    std::string Kind;
    Ref<ItemBase> Item;
    bool EndsByItself = false;
    int Returns = 0;
  };

  // One of each kind, well away from the hero.
  std::deque<Use> TakeAll() {
    std::deque<Use> uses;
    for (const ItemKind& kind : ItemKinds::All()) {
      ItemBase* item = MyGameEntry::MyItemObjectPool->Create(kind.Type, {{-20, 3}});
      if (!item) continue;  // The logged error fails the test.
      Use& use = uses.emplace_back();
      use.Kind = kind.Name;
      use.Item = item;
      item->DOnUnspawnCallBack = {&use, [&use] { ++use.Returns; }};
      use.EndsByItself = std::ranges::any_of(kStarts, [item](const Start& start) { return start(*item); });
    }
    return uses;
  }
};

TEST_F(EveryItemKind, RunsItsCourseOnceWhetherNewOrReused) {
  for (const bool isReused : {false, true}) {
    const std::deque<Use> uses = TakeAll();
    Step(3);
    for (const Use& use : uses) EXPECT_TRUE(!use.EndsByItself || use.Returns == 0) << use.Kind << " ended at once";
    StepSeconds(kLongestLife);
    for (const Use& use : uses) {
      EXPECT_TRUE(!use.EndsByItself || use.Returns == 1) << use.Kind << (isReused ? ", reused" : "");
      if (use.Item.IsSameUse()) use.Item->Unspawn();
    }
    // These are cut short, and handed out again in the next round.
    const std::deque<Use> interrupted = TakeAll();
    Step(2);
    for (const Use& use : interrupted) {
      if (use.Item.IsSameUse()) use.Item->Unspawn();
    }
  }
}

TEST_F(EveryItemKind, GoesBackOnceAtASceneChange) {
  const std::deque<Use> uses = TakeAll();
  Fire(RequestUnspawnAllObjectPoolEventArgs{}, nullptr);
  for (const Use& use : uses) EXPECT_EQ(use.Returns, use.Kind == "GeneralDamageItem" ? 0 : 1) << use.Kind;

  const std::deque<Use> later = TakeAll();
  Game().ChangeScene(kSceneId);
  StepSeconds(1);
  for (const Use& use : later) EXPECT_EQ(use.Returns, 1) << use.Kind;
}

}  // namespace
}  // namespace qv
