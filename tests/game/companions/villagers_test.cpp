// The village's people as a player meets them: the priest and the tinker who pace their floors, and the talkers.
#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "engine/scene/object_tree.h"
#include "game/companions/npcs/npc_entities.h"
#include "game/companions/npcs/npc_items.h"
#include "game/proving_ground.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kFlamen = 102;

Rect TriggerOf(const IInterActive& thing) {
  return dynamic_cast<const Component&>(thing).Object().Find<Collider>()->Bounds();
}
std::string NameOf(const IInterActive& thing) { return dynamic_cast<const Component&>(thing).Object().Name; }

// The conversations offered to the hero, by the key of their first line.
struct Offers : Tracked {
  Offers() {
    Subscribe<TalkMessageToHeroEventArgs>(this,
                                          [this](const auto& e) { Keys.push_back(e.MessageSet.front().Message); });
  }
  std::vector<std::string> Keys;
};

// Where one NPC went, and how often it turned, while the frames ran.
struct Round {
  float West = 1e9f, East = -1e9f, Facing = 0;
  int Turns = 0;
  std::set<std::string, std::less<>> States;
  // Whether he stood on a deck, and whether on rock.
  std::set<bool> Floors;

  void Note(FormKeeperEntity& npc) {
    West = std::min(West, npc.Position().x);
    East = std::max(East, npc.Position().x);
    if (Facing != 0 && Facing != npc.BodyDirection()) ++Turns;
    Facing = npc.BodyDirection();
    States.emplace(npc.States.CurrentName());
    if (npc.OnAllGround()) Floors.insert(npc.OnPlatform());
  }
};

class Villagers : public ProvingGround {
 protected:
  static NPCDemos& Talker(std::string_view name) {
    return World::Get().Root().At(fmt::format("**/{}", name)).Get<NPCDemos>();
  }
  // Counts the frames of that many seconds, noting the NPC after each.
  Round Watch(FormKeeperEntity& npc, float seconds) {
    Round round;
    for (int frame = 0; frame < RoundToInt(seconds / Harness::kFrameSeconds); ++frame) {
      Step();
      round.Note(npc);
    }
    return round;
  }
};

class InTheVillage : public Villagers {
 protected:
  void SetUp() override { Game().ChangeScene(kVillage); }
};

// Each paces from end to end of a floor that a step, a ledge or the meeting of rock and deck bounds: the priest his
// terrace, the tinker the pier that joins it. All along it his handle meets nothing else to use, so that the use key
// always reaches what the hero stands by.
TEST_F(InTheVillage, ThePriestAndTheTinkerPaceTheirWholeFloorsWhichHoldNothingElseToUse) {
  const std::vector<FormKeeperEntity*> keepers = World::Get().Root().FindAllInChildren<FormKeeperEntity>();
  ASSERT_EQ(keepers.size(), 2u);
  const std::vector<IInterActive*> things = World::Get().Root().FindAllInChildren<IInterActive>();
  std::map<FormKeeperEntity*, Round> rounds;
  for (int frame = 0; frame < RoundToInt(60 / Harness::kFrameSeconds); ++frame) {
    Step();
    for (FormKeeperEntity* keeper : keepers) {
      rounds[keeper].Note(*keeper);
      const IInterActive& handle = *keeper->NPCBase;
      for (const IInterActive* other : things) {
        if (other == &handle) continue;
        ASSERT_FALSE(TriggerOf(handle).Overlaps(TriggerOf(*other)))
            << NameOf(handle) << " of " << keeper->Object().Name << " at " << keeper->Position().x << " meets "
            << NameOf(*other);
      }
    }
  }
  for (FormKeeperEntity* keeper : keepers) {
    SCOPED_TRACE(keeper->Object().Name);
    const Round& round = rounds[keeper];
    EXPECT_GE(round.East - round.West, 4) << "no post holds him: he goes as far as his floor lets him";
    EXPECT_GE(round.Turns, 4) << "he turns at each end, again and again";
    EXPECT_EQ(round.Floors.size(), 1u) << "he crosses between the terrace and the pier";
  }
}

// The seer drifts about the square, as far as her reach from where her first flight began lets her; all along it her
// handle meets nothing else to use, so that the use key at the mailbox or the billboard never opens her hints.
TEST_F(InTheVillage, TheSeersFlightHoldsNothingElseToUse) {
  auto& seer = *World::Get().Root().FindInChildren<ForeKnowEntity>();
  const IInterActive& handle = *seer.NPCBase;
  std::vector<const IInterActive*> others;
  for (const IInterActive* thing : World::Get().Root().FindAllInChildren<IInterActive>()) {
    if (thing != &handle) others.push_back(thing);
  }
  // Her reach: 4 to the west and 8 to the east of her post, which is where she stands as the village opens.
  const Rect post = TriggerOf(handle);
  const Rect reach{post.Min - Vec2{4, 0}, post.Max + Vec2{8, 0}};
  for (const IInterActive* other : others) {
    EXPECT_FALSE(reach.Overlaps(TriggerOf(*other))) << NameOf(*other) << " lies within her reach";
  }

  float west = 1e9f, east = -1e9f;
  for (int frame = 0; frame < RoundToInt(90 / Harness::kFrameSeconds); ++frame) {
    Step();
    west = std::min(west, seer.Position().x);
    east = std::max(east, seer.Position().x);
    for (const IInterActive* other : others) {
      ASSERT_FALSE(TriggerOf(handle).Overlaps(TriggerOf(*other)))
          << "at " << seer.Position().x << " she meets " << NameOf(*other);
    }
  }
  EXPECT_GE(east - west, 6) << "she drifts about, not stands";
}

// The rule on floors of the proving ground: on the ledge, 6 wide, the priest turns one width short of either edge; on
// the platform, 4 wide, there is no room for three widths either way, and he stands for good.
TEST_F(Villagers, AnNpcPacesALedgeFromEdgeToEdgeAndStandsWhereThereIsNoRoom) {
  PlaceHero({30, 1.01f});
  Step();
  // From the middle it would find no room for three widths either way.
  auto& onLedge = Spawn<FlamenEntity>(kFlamen, {kLedgeStart + 2 - 30, 3});
  const Round ledge = Watch(onLedge, 40);
  EXPECT_NEAR(ledge.West, kLedgeStart + 1, 0.15f);
  EXPECT_NEAR(ledge.East, kLedgeEnd - 1, 0.15f);
  EXPECT_GE(ledge.Turns, 3);

  // The platform at 6 runs from 55 to 59.
  auto& cornered = Spawn<FlamenEntity>(kFlamen, {57 - 30, 6});
  const Round stand = Watch(cornered, 20);
  EXPECT_LT(stand.East - stand.West, 0.05f);
  EXPECT_EQ(stand.Turns, 0);
  EXPECT_FALSE(stand.States.contains("FsmFlamenPatrolWalk"));
  EXPECT_EQ(cornered.States.CurrentName(), "FsmFlamenPatrolIdle");
}

// Every use by the hero offers one of the talker's conversations, and none comes again until all have been heard.
TEST_F(InTheVillage, ATalkerOffersAllHisConversationsBeforeAnyComesAgain) {
  for (const char* name : {"Farmer", "Baker"}) {
    SCOPED_TRACE(name);
    NPCDemos& talker = Talker(name);
    Offers offers;
    constexpr int kTalks = 4, kCycles = 5;
    for (int use = 0; use < kTalks * kCycles; ++use) talker.EnableInterActive(Hero());
    ASSERT_EQ(offers.Keys.size(), kTalks * kCycles);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      const auto start = offers.Keys.begin() + kTalks * cycle;
      EXPECT_EQ(std::set<std::string>(start, start + kTalks).size(), kTalks) << "cycle " << cycle;
    }
    // Nobody but the hero gets a word out of him.
    talker.EnableInterActive(*World::Get().Root().FindAllInChildren<FormKeeperEntity>().at(0));
    EXPECT_EQ(offers.Keys.size(), kTalks * kCycles);
  }
}

// As a player meets him: the use key opens the bubble over him, and the hero answers between his lines.
TEST_F(InTheVillage, UsingATalkerStartsAConversationInWhichTheHeroAnswers) {
  EventCounter<TalkMessageToHeroEventArgs> offered;
  UseAt(Talker("Farmer").Position().x);
  EXPECT_EQ(offered.Count, 1);
  EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::TalkMessageUIForm));
  EXPECT_EQ(Hero().CurrentStatus, ObjectMotionStatusType::Talk);
}

// A line waits for the use key: once it is typed, and only then, its bubble shows the key, or the hand of the use
// button once the player plays by touch, until the next line begins, which the key brings.
TEST_F(InTheVillage, ABubbleThatWaitsForTheUseKeyShowsItOnceItsLineIsTyped) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "by touch" : "on the keyboard");
    if (touch) {
      // On the sky, where no control is.
      Game().Touch(1, PointerPhase::Down, {640, 150});
      Step();
      Game().Touch(1, PointerPhase::Up, {640, 150});
    }
    UseAt(Talker("Farmer").Position().x);
    int lines = 0;
    while (UIExtension::HasUIForm(UIFormId::TalkMessageUIForm)) {
      const SceneObject& bubble = UIExtension::GetUIForm(UIFormId::TalkMessageUIForm)->Object();
      const auto shown = [&](std::string_view name) { return FindNamed(bubble, name).IsActiveInHierarchy(); };
      EXPECT_FALSE(shown("Next")) << "while line " << lines << " is typed";
      ASSERT_TRUE(StepUntil([&] { return shown("Next"); }, StepsOf(10))) << "line " << lines;
      EXPECT_EQ(shown("NextKey"), !touch);
      EXPECT_EQ(shown("NextHand"), touch);
      Press(Key::O);
      ASSERT_LT(++lines, 10) << "the key brings no next line";
    }
    EXPECT_GE(lines, 1);
  }
}

// Escape ends a talk at any line, while it is typed or once it waits for the use key, and gives the hero his feet back.
TEST_F(InTheVillage, EscapeEndsATalkAtAnyLine) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "a line that waits" : "a line being typed");
    UseAt(Talker("Farmer").Position().x);
    ASSERT_EQ(Hero().CurrentStatus, ObjectMotionStatusType::Talk);
    if (typed) {
      ASSERT_TRUE(StepUntil(
          [] {
            return FindNamed(UIExtension::GetUIForm(UIFormId::TalkMessageUIForm)->Object(), "Next")
                .IsActiveInHierarchy();
          },
          StepsOf(10)));
    }
    Press(Key::Escape);
    Step(5);
    EXPECT_NE(Hero().CurrentStatus, ObjectMotionStatusType::Talk);
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::TalkMessageUIForm));
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::SettingUIForm)) << "the same press opened Settings too";
    const float x = Hero().Position().x;
    Hold(Key::D);
    Step(30);
    Release(Key::D);
    EXPECT_GT(Hero().Position().x, x + 1);
    StepSeconds(1);
  }
}

// With OnlyRandom every use draws afresh, so a conversation may come again before all were heard.
TEST_F(Villagers, AFreeTalkerMayRepeatHimselfAndOneWithoutTalksSaysNothing) {
  const auto make = [](std::string_view talks) -> NPCDemos& {
    return Template(Json::Parse(fmt::format(R"({{"extends": "Templates/Village/Talker.prefab", "components": {{
      "NPCDemos": {{"OnlyRandom": true, "TalkMessageData": {{"Messages": [{}]}}}}}}}})",
                                            talks)))
        .Instantiate()
        .Get<NPCDemos>();
  };
  NPCDemos& free = make(R"({"MessageSet": [{"Message": "A"}]}, {"MessageSet": [{"Message": "B"}]},
                           {"MessageSet": [{"Message": "C"}]})");
  Offers offers;
  for (int use = 0; use < 30; ++use) free.EnableInterActive(Hero());
  ASSERT_EQ(offers.Keys.size(), 30u);
  bool repeated = false;
  for (std::size_t use = 0; use + 3 <= offers.Keys.size(); use += 3) {
    repeated |= std::set<std::string>(offers.Keys.begin() + use, offers.Keys.begin() + use + 3).size() < 3;
  }
  EXPECT_TRUE(repeated);
  EXPECT_EQ(std::set<std::string>(offers.Keys.begin(), offers.Keys.end()).size(), 3u);

  make("").EnableInterActive(Hero());
  EXPECT_EQ(offers.Keys.size(), 30u);
}

}  // namespace
}  // namespace qv
