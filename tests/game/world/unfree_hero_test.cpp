// A hero who is not free to use uses nothing and is offered nothing. At every use target of every scene he is put,
// in turn, under a blow, into a roll, into a talk, under a window, and dead, before the death dialog, under it and
// getting up after it; there the use key and the on-screen button open no form, begin no use, show no one and start
// nothing, and no prompt or popup stands over the target. Then, free again, he uses the target, which shows that
// what a use would do there is seen.
#include <fmt/ranges.h>

#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/hero_events.h"
#include "game/events/talk_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/online/ads/billboard.h"
#include "game/proving_ground.h"
#include "game/puppet.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/mechanisms/breakable_door.h"
#include "game/world/use_target_list.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr int kVillage = 2;
constexpr int kSettleFrames = 40;
constexpr int kLoadFrames = 5;
constexpr Vec2 kFarAway{0, 40};
// What the hero begins when he uses something.
constexpr ObjectMotionStatusType kUses[] = {Talk, SayHello, SitDown, EnterIn, PickUp, GetProp, Drink};

// Everything that a use may open, begin or show, as it stands.
struct Look {
  std::vector<std::string> Forms;
  int Characters = 0;
  int Scene = 0;
  HeroWeaponsType Weapon{};
  HeroSkillType Skill{};
  std::vector<std::string> TargetParts;  // the target's own objects that are out, such as a box's lid or a wall
};

// A label comes and goes with the hero's coming and going, and is no use.
void WalkParts(const SceneObject& object, std::vector<std::string>& parts) {
  if (object.Find<TextMesh>() || !object.IsActiveSelf()) return;
  parts.push_back(object.Path());
  for (const SceneObject* child : object.Children()) WalkParts(*child, parts);
}

// A state in which the hero is not free to use, and how he is put into it; false if he could not be. A pickup keeps
// its popup while a use or a blow holds him, but not from his death until he stands again.
struct UnfreeState {
  const char* Name;
  std::function<bool()> Enter;
  bool FromDeath = false;
};

class UnfreeHero : public GameTest {
 protected:
  void SetUp() override {
    Game().Enter();
    // So that the rack and the stand hold pickups that he does not hold, each with its popup.
    GiveHero(HeroWeaponsType::Hammer);
    GiveHero(HeroSkillType::Dash);
    GiveHero(HeroSkillType::Pull);
    Subscribe<HeroEnterMotionStatusEventArgs>(&m_listener, [this](const HeroEnterMotionStatusEventArgs& entered) {
      if (std::ranges::count(kUses, entered.Motion) > 0) m_usesBegun.emplace_back(EnumName(entered.Motion));
    });
  }

  Look LookAt(const SceneObject& target) {
    Look look;
    look.Forms = Game().FormNames();
    // A tip answers many things, such as a use that began nothing, and the service's messages come as tips.
    std::erase(look.Forms, "TipUIForm");
    for (const ObjectBaseEntity* character : World::Get().Root().FindAllInChildren<ObjectBaseEntity>()) {
      look.Characters += character->Object().IsActiveInHierarchy() && character != m_foe.Get();
    }
    look.Scene = MyGameEntry::MyDataTable->CurrentSceneID();
    look.Weapon = MyGameEntry::MyGameData->CurrentWeapon();
    look.Skill = MyGameEntry::MyGameData->CurrentSkill();
    // A door breaks under blows, a roll's among them, and its use only swings it.
    if (!target.Find<DoorInterActive>()) WalkParts(target, look.TargetParts);
    std::ranges::sort(look.TargetParts);
    return look;
  }

  // What changed since `before`; a form that closed is no use begun.
  std::vector<std::string> Begun(const Look& before, const SceneObject& target) {
    const Look after = LookAt(target);
    std::vector<std::string> begun = std::exchange(m_usesBegun, {});
    for (const std::string& form : after.Forms) {
      if (std::ranges::count(before.Forms, form) == 0) begun.push_back(form + " opened");
    }
    if (after.Characters > before.Characters) begun.push_back("someone came out");
    if (after.Scene != before.Scene) begun.push_back("the scene changed");
    if (after.Weapon != before.Weapon || after.Skill != before.Skill) begun.push_back("the hero took up gear");
    if (after.TargetParts != before.TargetParts) {
      std::vector<std::string> changed;
      std::ranges::set_symmetric_difference(before.TargetParts, after.TargetParts, std::back_inserter(changed));
      begun.push_back(fmt::format("{} changed", fmt::join(changed, ", ")));
    }
    return begun;
  }

  // By the key and by the on-screen button, wherever the finger can reach it.
  void Use() {
    Game().Press(Key::O);
    Step(2);
    if (Game().CanTap("Function")) Game().Tap("Function");
  }

  // Uses there in the state that the case puts the hero into, and notes whatever began or was offered.
  void TryIn(const UnfreeState& state, const Target& target) {
    if (!state.Enter()) return m_notEntered.push_back(fmt::format("{}: {}", m_where, state.Name));
    const Look before = LookAt(*target.Object);
    m_usesBegun.clear();
    Use();
    const bool prompted = target.Thing->InterActiveTip && target.Thing->InterActiveTip->IsTip();
    // A form takes a few frames to load.
    Step(kLoadFrames);
    const std::vector<std::string> begun = Begun(before, *target.Object);
    const bool popup =
        state.FromDeath && (Game().HasForm("HeroWeaponInfoUIForm") || Game().HasForm("HeroSkillInfoUIForm"));
    if (!begun.empty() || prompted || popup) {
      m_faults.push_back(fmt::format("{} at {}, {}: {}{}{}", m_where, NameOf(*target.Object), state.Name,
                                     fmt::join(begun, ", "), prompted ? " the prompt is up" : "",
                                     popup ? " a popup is up" : ""));
    }
  }

  // From where he stands, so that nothing stands between them, and then out of the way.
  void Strike(const BattleAttackValueData& values) {
    m_foe->MoveTo(ShownHero().Position());
    m_foe->Hit(ShownHero(), values);
    m_foe->MoveTo(ShownHero().Position() + kFarAway);
  }

  bool StandFree(Vec2 place) {
    Fire(RequestSetHeroHpEventArgs{.Value = ShownHero().HpValue()});
    PlaceHero(place);
    // Also past the moment after a hold or a revival in which nothing hurts him.
    return StepUntil([] { return ShownHero().CurrentStatus == Idle && !ShownHero().IsUnhurtable(); }, 200);
  }

  bool InStatus(std::initializer_list<ObjectMotionStatusType> statuses) const {
    return std::ranges::count(statuses, ShownHero().CurrentStatus) > 0;
  }

  // In order: the death dialog follows the death, and getting up follows the dialog.
  void TryEveryState(const Target& target, Vec2 place) {
    const auto free = [&] { return StandFree(place); };
    const UnfreeState states[] = {
        {"hurt",
         [&] {
           if (!free()) return false;
           Strike({.BreakValue = 1e6, .BattleAttackLevel = 2});
           Step();
           return InStatus({OnHitBack, OnHitFront, OnHitBackFly, OnHitFrontFly});
         }},
        {"rolling",
         [&] {
           // Once its cool-down is over.
           return free() && StepUntil(
                                [this] {
                                  Game().Press(Key::I);
                                  return InStatus({Roll});
                                },
                                200);
         }},
        {"talking",
         [&] {
           if (!free()) return false;
           Fire(TalkMessageToHeroEventArgs{.Target = &ShownHero().Object(),
                                           .MessageSet = {{.Message = "Has Held"}, {.Message = "Has Held"}}});
           Step(2);
           return InStatus({Talk});
         }},
        {"under the billboard's window",
         [&] {
           if (!free()) return false;
           UIExtension::OpenUIForm(UIFormId::BillboardUIForm, BillboardUIFormData{});
           return StepUntil([this] { return Game().HasForm("BillboardUIForm"); }, 20);
         }},
        {"dead",
         [&] {
           if (FramixForm* board = UIExtension::GetUIForm(UIFormId::BillboardUIForm)) board->Close(true);
           if (!free()) return false;
           Strike({.DamageValue = 1e6});
           Step(3);
           return ShownHero().IsDeath() && !Game().HasForm("HeroDeadUIForm");
         },
         true},
        {"dead under the death dialog",
         [&] { return ShownHero().IsDeath() && StepUntil([this] { return Game().HasForm("HeroDeadUIForm"); }, 600); },
         true},
        {"getting up from death",
         [&] {
           if (!ShownHero().IsDeath()) return false;
           Fire(RequestReliveHeroEventArgs{.ResumeHpValue = ShownHero().HpValue()});
           return StepUntil([this] { return InStatus({GetUpBack, GetUpFront}); }, 20);
         },
         true},
    };
    for (const UnfreeState& state : states) TryIn(state, target);
  }

  void VisitTargets(int scene) {
    Game().ChangeScene(scene);
    const std::size_t count = TargetsOut().size();
    for (std::size_t index = 0; index < count; ++index) {
      // Each target in the scene as it comes, since using one may change the scene for good.
      if (index > 0) Game().ChangeScene(scene);
      const std::vector<Target> targets = TargetsOut();
      if (index >= targets.size()) break;
      const Target target = targets[index];
      const std::optional<Vec2> place = FloorBelow(target.Area);
      if (!place) continue;
      m_where = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
      m_foe = &Puppet::Show(*place + kFarAway);
      ++m_tried;
      TryEveryState(target, *place);
      // And free: what the use does there must show, or the cases above prove nothing at this target.
      if (!StandFree(*place)) continue;
      const Look before = LookAt(*target.Object);
      m_usesBegun.clear();
      Game().Press(Key::O);
      Step(kSettleFrames);
      if (Begun(before, *target.Object).empty()) m_unseen.push_back(m_where + " " + NameOf(*target.Object));
    }
  }

  Tracked m_listener;
  Ref<Puppet> m_foe;
  std::vector<std::string> m_usesBegun;
  std::string m_where;
  int m_tried = 0;
  std::vector<std::string> m_faults;
  std::vector<std::string> m_notEntered;
  std::vector<std::string> m_unseen;
};

TEST_F(UnfreeHero, UsesNothingAtAnyTargetOfAnyScene) {
  for (const int scene : PlayableSceneIds()) {
    Random::Seed(1);
    VisitTargets(scene);
  }
  EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " faults:\n" << fmt::format("{}", fmt::join(m_faults, "\n"));
  EXPECT_THAT(m_notEntered, testing::IsEmpty());
  // Where a free use shows nothing, nothing could be seen there either. Those are few: a use that only moves
  // something, as the square's switches and the mine's door do, a talker who has nothing to say, the weapon in hand.
  EXPECT_LT(m_unseen.size(), m_tried / 3) << fmt::format("{}", fmt::join(m_unseen, "\n"));
}

// Every window that opens over play holds the input until it closes: behind it, in the village beside the chandler,
// the hero neither walks nor uses. Only the title's forms, the loading screens, what shows over play itself (the
// controls, the status bar, tips, bubbles, the arrow) and a pickup's popup, which is its use tip, are left out.
TEST_F(UnfreeHero, EveryWindowOverPlayHoldsTheInputWhileItIsOpen) {
  using enum UIFormId;
  constexpr Vec2 kChandler{-11.3f, 1.01f};
  const UIFormId overPlay[] = {DialogForm,         LoginUIForm,           NoticeUIForm,         LoadSceneUIForm,
                               DeveloperUIForm,    PlayerInputMainUIForm, HeroStatusMainUIForm, TipUIForm,
                               DirectionTipUIForm, TalkMessageUIForm,     HeroWeaponInfoUIForm, HeroSkillInfoUIForm};
  std::vector<std::string> walked, used, uncovered;
  int windows = 0;
  if (MyGameEntry::MyDataTable->CurrentSceneID() != kVillage) Game().ChangeScene(kVillage);
  for (const UIFormId form : EnumValues<UIFormId>()) {
    if (form == Null || std::ranges::count(overPlay, form) > 0 || !UIExtension::HasTemplate(form)) continue;
    ASSERT_TRUE(StandFree(kChandler));
    UIExtension::OpenUIForm(form);
    ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200)) << EnumName(form);
    Step(5);
    ++windows;
    if (!UIExtension::GetUIForm(form)->CoversPlay()) uncovered.emplace_back(EnumName(form));
    const float x = ShownHero().Position().x;
    Game().SetKey(Key::D, true);
    Step(20);
    Game().SetKey(Key::D, false);
    if (std::abs(ShownHero().Position().x - x) > 0.01f) walked.emplace_back(EnumName(form));
    const Look before = LookAt(ShownHero().Object());
    Use();
    Step(5);
    if (const auto begun = Begun(before, ShownHero().Object()); !begun.empty()) {
      used.push_back(fmt::format("{}: {}", EnumName(form), fmt::join(begun, ", ")));
    }
    for (const UIFormId open : {form, ChandleryUIForm}) {
      if (FramixForm* shown = UIExtension::GetUIForm(open)) shown->Close(true);
    }
    StepUntil([form] { return !UIExtension::HasUIForm(form) && !UIExtension::HasUIForm(MaskUIForm); }, 300);
  }
  EXPECT_GT(windows, 20);
  EXPECT_THAT(uncovered, testing::IsEmpty()) << "do not cover play";
  EXPECT_THAT(walked, testing::IsEmpty()) << "let the hero walk";
  EXPECT_THAT(used, testing::IsEmpty()) << "let him use the chandler";
}

}  // namespace
}  // namespace qv
