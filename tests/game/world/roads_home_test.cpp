// Every road out of a won boss fight, and every road home from a death on a battle map, played in the real game and
// each followed by a relaunch: the save and the status bar come back as the road that the game means leaves them (his
// portal home, the death dialog's Confirm).
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "framework/base/base_component.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/savedata/save_file.h"
#include "game/ui/base/child.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kForest = 3;
constexpr int kRuins = 4;
constexpr int kIronFist = 40001;

// What the save on the disk says once the game has quit, and what the status bar shows after the next launch.
struct Home {
  int Target = 0;
  int Resume = 0;
  bool Prize = false;
  std::string Health;
  std::string Vial;
  int SoulBalls = 0;
  auto operator<=>(const Home&) const = default;
};

void PrintTo(const Home& home, std::ostream* out) {
  *out << fmt::format("main portal to {}, resume in {}, {}prize, health {}, vial {}, {} soul balls", home.Target,
                      home.Resume, home.Prize ? "" : "no ", home.Health, home.Vial, home.SoulBalls);
}

struct Road {
  const char* Name;
  std::function<void()> Take;
};

class RoadsHome : public BossMapTest {
 protected:
  // The arena at the end of the ruins, with the Iron Fist fallen in it; the slow motion of his fall is still on.
  void FellTheIronFist() {
    MyGameEntry::MyGameData->MyData.MainPortalTargetSceneID = kRuins;
    Game().ChangeScene(kRuins);
    for (const auto& piece : World::Get().Root().FindInChildren<RandomMapPieceController>()->AllSpawnedMaps) {
      if (piece->Piece == RandomMapPieceType::End) m_arena = piece;
    }
    ASSERT_TRUE(m_arena);
    const EventCounter<RequestBossStartBattleEventArgs> fights;
    PlaceHero(m_arena->Object().At("Threshold").Position());
    ASSERT_TRUE(StepUntil([&] { return fights.Count > 0; }, 3000)) << "Boss and hero greet each other.";
    for (ObjectBaseEntity* shown : World::Get().Root().FindAllInChildren<ObjectBaseEntity>()) {
      if (shown->Data().TypeId == kIronFist) Slay(*shown);
    }
    Step();
  }
  void TakeHisPortal() {
    ASSERT_TRUE(StepUntil([this] { return m_arena->Portal->Object().IsActiveSelf(); }, 1000));
    PlaceHero(m_arena->Portal->Object().Position());
    Step(30);
    Press(Key::O);
    AwaitHome();
  }
  void AwaitHome() {
    ASSERT_TRUE(StepUntil(
        [] {
          const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
          return MyGameEntry::MyGameSceneSetting->CurrentSceneID == kVillage && hero &&
                 hero->CurrentStatus == ObjectMotionStatusType::Idle && !hero->IsDeath();
        },
        3000));
  }
  // A blow that nothing answers, on the first step that it can land.
  void Die() {
    for (int step = 0; step < 100 && !Hero().IsDeath(); ++step, Step()) {
      Hero().BattleProperty = BattlePropertyType::Idle;
      Puppet& foe = Puppet::Show(Hero().Position() + Vec2(1, 0));
      foe.Hit(Hero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
      foe.HideSelf();
    }
    ASSERT_TRUE(Hero().IsDeath());
  }
  // The same, with a banner that raises him again.
  void DieAndRise() {
    Subscriptions banner;
    banner.Add<HeroDeadStartEventArgs>(&m_banner,
                                       [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}); });
    Die();
    ASSERT_TRUE(
        StepUntil([] { return !Hero().IsDeath() && Hero().CurrentStatus == ObjectMotionStatusType::Idle; }, 600));
  }
  void AwaitTheDeathDialog() {
    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Confirm"); }, 1000));
  }
  void Confirm() {
    AwaitTheDeathDialog();
    Game().Tap("Confirm");
    AwaitHome();
  }
  // Settings, opened over whatever there is, its way back to the title, and in again.
  void BackToTheTitle() {
    UIExtension::OpenUIForm(UIFormId::SettingUIForm);
    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("BackMain"); }, 300));
    Game().Tap("BackMain");
    Game().Enter();
    AwaitHome();
  }
  // The game is killed: what it last wrote is all there is.
  void KillTheGame() {
    Step(5);
    const std::string written = DataFolder.Read("Quorvane.dat");
    Quit();
    DataFolder.Write("Quorvane.dat", written);
  }
  // The stand-in boss goes with the game that it plays in.
  void Quit() {
    m_actor.reset();
    QuitGame();
  }

  // Quits, reads the save, launches again and enters.
  Home Relaunched() {
    Quit();
    SettingMap entries;
    DecodeSaveFile(DataFolder.Read("Quorvane.dat"), entries);
    const Json record = Json::Parse(entries["MyGameData"]);
    Home home{.Target = record["MainPortalTargetSceneID"].AsInt(), .Resume = record["CurrentSceneID"].AsInt()};
    Game().Enter();
    m_actor.emplace();
    const GameDataComponent& data = *MyGameEntry::MyGameData;
    home.Prize = data.HaseddHeroWeapon(HeroWeaponsType::Sword);
    home.SoulBalls = data.GetCurrentSoulBallCount(BattleSoulBallType::Guard);
    StepSeconds(1);
    SceneObject& status = UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm)->Object();
    home.Health = FindNamed(status, "Health/Label").Get<Text>().Value;
    for (const Text* text : FindNamed(status, "BloodVial").FindAllInChildren<Text>()) home.Vial += text->Value;
    return home;
  }

  const RandomMapPieceFsmBase* m_arena = nullptr;
  Tracked m_banner;
};

TEST_F(RoadsHome, EveryRoadOutOfAWonBossFightKeepsTheWin) {
  const Road roads[] = {
      {"his portal home", [this] { TakeHisPortal(); }},
      {"back to the title, and in again", [this] { BackToTheTitle(); }},
      {"a quit", [] {}},
      {"the game killed", [this] { KillTheGame(); }},
      {"a death in the slow motion, and Confirm",
       [this] {
         Die();
         EXPECT_LT(MyGameEntry::Base->GameSpeed(), 1);
         Confirm();
       }},
      {"a death in the slow motion, a banner's revival and a quit",
       [this] {
         DieAndRise();
         StepSeconds(1);
       }},
  };
  std::optional<Home> portals;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.Name);
    FellTheIronFist();
    road.Take();
    const Home home = Relaunched();
    if (!portals) {
      EXPECT_EQ(std::tuple(home.Target, home.Resume, home.Prize), std::tuple(kRuins + 1, kVillage, true));
      portals = home;
    }
    EXPECT_EQ(home, *portals);
  }
}

TEST_F(RoadsHome, EveryRoadHomeFromADeathWakesHimAsConfirmDoes) {
  const Road roads[] = {
      {"Confirm", [this] { Confirm(); }},
      {"a quit at the dialog", [this] { AwaitTheDeathDialog(); }},
      {"the game killed at the dialog",
       [this] {
         AwaitTheDeathDialog();
         KillTheGame();
       }},
      {"back to the title from Settings opened on the blow, and in again", [this] { BackToTheTitle(); }},
  };
  std::optional<Home> confirms;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.Name);
    Game().ChangeScene(kForest);
    GameDataComponent& data = *MyGameEntry::MyGameData;
    // What a stay in the training room and a drink left him.
    data.MyData.CachedVillageHP = 115;
    data.MyData.CurrentBloodVialSurplus = 30;
    Die();
    road.Take();
    const Home home = Relaunched();
    if (!confirms) {
      const int full = MyGameEntry::MyHero->Hero->HpValue();
      EXPECT_EQ(home.Health, fmt::format("{0}/{0}", full));
      EXPECT_EQ(std::tuple(home.Target, home.Resume), std::tuple(kForest, kVillage));
      confirms = home;
    }
    EXPECT_EQ(home, *confirms);
  }
}

}  // namespace
}  // namespace qv
