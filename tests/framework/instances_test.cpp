/*
 * Drives entities, UI forms, scenes and object pools frame by frame and checks their callbacks by
 * the text they leave in Diary. The entity and form fixtures write their template and boot; the
 * scene and pool tests boot for themselves. Showing, opening and loading only place a request,
 * whose result is there after a Step, whereas hiding and closing a shown instance act within the
 * call. As Diary::Take clears the text, an expected string covers just the stretch since the take
 * before.
 */
#include "engine/scene/world.h"
#include "framework/entity/entity_component.h"
#include "framework/framework_fixture.h"
#include "framework/pool/object_pool_component.h"
#include "framework/scene/scene_component.h"
#include "framework/ui/ui_component.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PokeEventArgs : Event<PokeEventArgs> {};

class Crab : public EntityLogic {
  void OnInit(const UserData&) override { Diary::Note("init"); }
  void OnShow(const UserData& userData) override {
    EntityLogic::OnShow(userData);
    Diary::Note(fmt::format("show {} as {}", Id(), *userData.As<int>()));
    m_subscriptions.Add<PokeEventArgs>(this, &Crab::HideSelf);
  }
  void OnHide(bool isShutdown, const UserData& userData) override {
    Diary::Note(fmt::format("{} {}", isShutdown ? "shut down" : "hide", Id()));
    // Asks for the hide that is already under way. The tests expect a single "hide" or "shut down"
    // note for an entity, so this nested request must not run OnHide again.
    HideSelf();
    EntityLogic::OnHide(isShutdown, userData);
  }
  void OnRecycle() override { Diary::Note("recycle"); }
  void HideSelf() { ComponentRegistry::Find<EntityComponent>()->HideEntity(Id()); }
};

struct Entities : FrameworkTest {
  Entities() {
    WriteAsset("Crab.prefab", R"({"children": [{"name": "Claw"}]})");
    Boot();
  }

  static EntityComponent& Manager() { return The<EntityComponent>(); }
  // The data has to be an int, since Crab::OnShow dereferences it as one.
  static void Show(int id, int data, const std::string& asset = "Crab.prefab") {
    Manager().ShowEntity(id, EntityLogicType::Of<Crab>(), asset, "Enemy", data);
  }
};

TEST_F(Entities, ShowLaterHideAtOnceAndAreReusedWithoutASecondInit) {
  Show(-1, 10);
  EXPECT_FALSE(Manager().HasEntity(-1));
  Step();
  const Ref<EntityLogic> crab = Manager().GetEntity(-1);
  Fire(PokeEventArgs{});
  EXPECT_EQ(Diary::Take(), "init, show -1 as 10, hide -1");
  // The hidden object still exists, inactive, so the old reference can be followed; IsSameUse
  // tells that the use it was taken for is over.
  EXPECT_FALSE(Manager().HasEntity(-1) || crab->Object().IsActiveSelf() || crab.IsSameUse());

  Step();
  Show(-2, 20);
  Step();
  EXPECT_EQ(Manager().GetEntity(-2), crab);
  EXPECT_TRUE(crab->Object().IsActiveSelf());
  Running.reset();
  // The recycling was not yet in the first text, so it comes after the hide. Entity -2 then gets
  // the same instance, hence no second "init", and ending the framework hides it with isShutdown
  // set.
  EXPECT_EQ(Diary::Take(), "recycle, show -2 as 20, shut down -2");
}

TEST_F(Entities, PendingOnesCanBeDroppedAndAMissingTemplateIsReported) {
  Show(-1, 10);
  // Drops the first request for -1, which frees the id to be asked for again: only the data 11
  // arrives, never 10.
  Manager().HideAllLoadingEntities();
  Show(-1, 11);
  Show(-2, 0, "Lobster.prefab");
  Step();
  EXPECT_EQ(Diary::Take(), "init, show -1 as 11");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lobster.prefab")));
  EXPECT_FALSE(Manager().IsLoadingEntity(-2));
}

TEST_F(Entities, AnAttachedOneGoesWithItsParent) {
  Show(-1, 0);
  Show(-2, 0);
  Step();
  Diary::Take();
  const Ref<EntityLogic> child = Manager().GetEntity(-2);
  Manager().AttachEntity(-2, -1, "Claw");
  EXPECT_EQ(child->Object().Parent()->Name, "Claw");
  // Hiding the parent takes the child along, child first. The child then leaves "Claw" for its
  // group's object, so that it does not stay under a hidden parent.
  Manager().HideEntity(-1);
  EXPECT_EQ(Diary::Take(), "hide -2, hide -1");
  EXPECT_EQ(child->Object().Parent()->Name, "Enemy");
}

class Sheet : public UIFormLogic {
  void Note(std::string_view what) { Diary::Note(fmt::format("{} {}", what, SerialId())); }
  void OnInit(const UserData&) override { Note("init"); }
  void OnOpen(const UserData& userData) override {
    UIFormLogic::OnOpen(userData);
    // Set at every opening, because a closed form is used again and would otherwise keep the
    // answer of its former use.
    m_closesOnResume = userData.As<bool>();
    Note("open");
  }
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override { Depth = uiGroupDepth * 10 + depthInUIGroup; }
  void OnPause() override {
    UIFormLogic::OnPause();
    Note("pause");
  }
  void OnResume() override {
    UIFormLogic::OnResume();
    Note("resume");
    // Closes the form while the UI component is still busy opening it, the hardest moment for the
    // group's bookkeeping.
    if (m_closesOnResume) ComponentRegistry::Find<UIComponent>()->CloseUIForm(SerialId());
  }
  void OnClose(bool isShutdown, const UserData& userData) override {
    UIFormLogic::OnClose(isShutdown, userData);
    Note("close");
  }

  bool m_closesOnResume = false;

 public:
  int Depth = 0;
};

struct Forms : FrameworkTest {
  Forms() {
    ComponentTypes::Add<Sheet>("Sheet");
    WriteAsset("Sheet.prefab", R"({"components": {"Sheet": {}}})");
    Boot();
  }

  static UIComponent& Manager() { return The<UIComponent>(); }
  // The answer is null if the form has closed itself by the end of the frame, which one test
  // relies on.
  Ref<Sheet> Open(OpenUIFormOptions options = {}) {
    const int serialId = Manager().OpenUIForm("Sheet.prefab", "Default", options);
    EXPECT_TRUE(Manager().IsLoadingUIForm("Sheet.prefab") && !Manager().HasUIForm(serialId));
    Step();
    return static_cast<Sheet*>(Manager().GetUIForm(serialId));
  }
};

TEST_F(Forms, PauseThoseTheyCoverUntilTheyClose) {
  const Ref<Sheet> lower = Open();
  const Ref<Sheet> upper = Open({.PauseCoveredUIForm = true});
  EXPECT_EQ(Diary::Take(), "init 1, open 1, resume 1, init 2, open 2, resume 2, pause 1");
  // The group "Default" has depth 3, so the first form gets 3 * 10 + 1 = 31 and the one above it
  // 32.
  EXPECT_EQ(std::pair(lower->Depth, upper->Depth), std::pair(31, 32));
  EXPECT_FALSE(lower->Object().IsActiveSelf());

  Manager().CloseUIForm(2);
  EXPECT_EQ(Diary::Take(), "pause 2, close 2, resume 1");
  Step();
  // The closed instance serves again under the new serial number 3, without "init". This time it
  // does not ask to pause what it covers, so no "pause 1" follows.
  EXPECT_EQ(Open(), upper);
  EXPECT_EQ(Diary::Take(), "open 3, resume 3");
}

TEST_F(Forms, OneThatClosesItselfWhileOpeningLeavesTheOthersAlone) {
  const Ref<Sheet> lower = Open();
  Diary::Take();
  EXPECT_FALSE(Open({.PauseCoveredUIForm = true, .Data = true}));
  // The form would cover the lower one, but is gone before that takes effect: the text has neither
  // "pause 1" nor "resume 1".
  EXPECT_EQ(Diary::Take(), "init 2, open 2, resume 2, pause 2, close 2");
  EXPECT_TRUE(lower->Visible());
}

TEST_F(Forms, PendingOnesCanBeDroppedAndFailuresAreAnnounced) {
  Subscribe<OpenUIFormFailureEventArgs>(this, [] { Diary::Note("failed"); });
  // Closed before it has loaded, this one leaves no trace, neither an "init" nor a failure. The
  // two failures come from the unknown group and the missing template.
  Manager().CloseUIForm(Manager().OpenUIForm("Sheet.prefab", "Default"));
  Manager().OpenUIForm("Sheet.prefab", "Nowhere");
  Manager().OpenUIForm("Blank.prefab", "Default");
  Step();
  EXPECT_EQ(Diary::Take(), "failed, failed");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Blank.prefab")));
}

class Lamp : public Component {
  void OnStarted() override { Diary::Note("started"); }
  void OnDestroyed() override { Diary::Note("destroyed"); }
};

using Scenes = FrameworkTest;

TEST_F(Scenes, HaveStartedWhenTheySucceedAndTakeTheirStraysWithThem) {
  ComponentTypes::Add<Lamp>("Lamp");
  WriteAsset("Cave.scene", R"({"components": {"Lamp": {}}})");
  Boot();
  Subscribe<LoadSceneSuccessEventArgs>(this, [] { Diary::Note("success"); });
  Subscribe<LoadSceneFailureEventArgs>(this, [] { Diary::Note("failure"); });
  SceneComponent& scenes = The<SceneComponent>();
  scenes.LoadScene("Void.scene");
  scenes.LoadScene("Cave.scene");
  EXPECT_EQ(Diary::Take(), "");
  Step(3);
  // "started" stands before "success", so a listener to the success event finds the scene's
  // components started.
  EXPECT_EQ(Diary::Take(), "failure, started, success");
  EXPECT_THAT(scenes.GetLoadedSceneAssetNames(), ElementsAre("Cave.scene"));

  // Made while Cave.scene is loaded and belonging to no file, it still goes when that scene is
  // unloaded, one frame after the request.
  const Ref<SceneObject> stray = &SceneObject::Create("Stray");
  scenes.UnloadScene("Cave.scene");
  EXPECT_TRUE(scenes.SceneIsUnloading("Cave.scene") && stray);
  Step();
  EXPECT_FALSE(scenes.SceneIsUnloading("Cave.scene") || stray);
  EXPECT_EQ(Diary::Take(), "destroyed");
}

struct Pebble : ObjectBase {
  explicit Pebble(SceneObject& object) : ObjectBase(&object) {}

  void Release(bool isShutdown) override {
    Diary::Note(static_cast<SceneObject*>(Target())->Name + (isShutdown ? " shut down" : " released"));
  }
};

using Pools = FrameworkTest;

TEST_F(Pools, ReleaseWhatIsOverCapacityOrIdleForTooLong) {
  Boot();
  ObjectPool& pool = The<ObjectPoolComponent>().CreateSingleSpawnObjectPool(
      "Pebbles", {.AutoReleaseInterval = 1, .Capacity = 2, .ExpireTime = 1});
  SceneObject a("a"), b("b"), c("c");
  // Registered as already spawned, so all three are in use and the Spawn below finds none free.
  for (SceneObject* object : {&a, &b, &c}) pool.Register(std::make_unique<Pebble>(*object), true);
  EXPECT_EQ(pool.Spawn(), nullptr);

  // Three objects exceed the capacity of 2, and a is the first that is free, so it is released at
  // once. With b and c left the pool is within capacity, and b is kept for reuse.
  pool.Unspawn(&a);
  EXPECT_EQ(Diary::Take(), "a released");
  pool.Unspawn(&b);
  EXPECT_EQ(pool.Spawn()->Target(), &b);
  pool.Unspawn(&b);
  pool.Unspawn(&b);
  pool.Unspawn(&a);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("twice"), HasSubstr("does not hold")));

  // At 0.02 s a frame, 45 frames are 0.9 s, too short for b to expire; 60 more make 2.1 s, and b
  // goes. c was never given back, so it stays until the shutdown.
  Step(45);
  EXPECT_EQ(Diary::Take(), "");
  Step(60);
  // Has to happen inside the test: releasing c reads the name of a local object, which would be
  // gone by TearDown.
  Running.reset();
  EXPECT_EQ(Diary::Take(), "b released, c shut down");
}

}  // namespace
}  // namespace qv
