#include "game/shell/hot_fix/hot_fix_adaptors.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls/slider.h"
#include "framework/ui/ui_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/hot_fix/hot_fix_logic.h"
#include "game/title_fixture.h"

namespace qv {
namespace {

class HotFixAdaptors : public TitleScreenTest {
 protected:
  static ScriptDomain& Script() { return *MyGameEntry::MyHotFix->AppDoMainInstance; }
  static void Run(std::string_view source) { Script().Load(source, "test"); }
  static ScriptValue Shared(std::string_view type) {
    auto& shared = MyGameEntry::MyHotFixInstanceSets->HotFixInstaceDict;
    const auto found = shared.find(fmt::format("HotFix_Project.{}", type));
    return found == shared.end() ? ScriptValue() : found->second;
  }
  static HotFixFramixForm* SampleForm() {
    return dynamic_cast<HotFixFramixForm*>(
        MyGameEntry::UI->GetUIForm("Assets/GameMain/UI/UIForms/HotFixSampleUIForm.prefab"));
  }
};

TEST_F(HotFixAdaptors, AScriptClassStandsBehindAFormAndItsButton) {
  ReachTitle();
  Run(R"(MyGameEntry.UI.OpenUIForm("HotFixSampleUIForm", "Popup", {greeting = "Lanterns are lit"}))");
  ASSERT_TRUE(StepUntil([] { return SampleForm() != nullptr; }, 200));
  Step(20);
  const Text& greeting = FindNamed(SampleForm()->Object(), "Greeting").Get<Text>();
  EXPECT_EQ(greeting.Value, "Lanterns are lit");
  EXPECT_EQ(Shared("SampleUIForm").Get("opened").AsInt(), 1);

  // The switch and the slider reach their own classes, which rewrite the greeting.
  Game().Tap("Shout");
  Step(2);
  EXPECT_EQ(greeting.Value, "LANTERNS ARE LIT");
  FindNamed(SampleForm()->Object(), "Volume").Get<Slider>().SetValue(0.6f);
  EXPECT_EQ(greeting.Value, "LANTERNS ARE LIT!!!");
  // The greeting's own class hears its clicks, and nothing else of the pointer.
  Game().Tap("Greeting");
  Step(2);
  EXPECT_EQ(greeting.Value, "TIL ERA SNRETNAL!!!");
  Game().Tap("Greeting");
  Step(2);
  EXPECT_EQ(greeting.Value, "LANTERNS ARE LIT!!!");

  Game().Tap("Dismiss");
  EXPECT_TRUE(StepUntil([] { return SampleForm() == nullptr; }, 100));
  EXPECT_EQ(Shared("SampleButton").Get("clicks").AsInt(), 1);
}

TEST_F(HotFixAdaptors, AScriptShowsEveryKindOfCharacterByItsOwnName) {
  ReachTitle();
  Run(R"(robotId = MyGameEntry.Entity.ShowNPCRobotEntity(3, 4)
         seerId = MyGameEntry.Entity.ShowNPCForeKnowEntity(-3, 4))");
  const int robotId = Script().Find("robotId").AsInt();
  const int seerId = Script().Find("seerId").AsInt();
  EXPECT_LT(robotId, 0);
  EXPECT_EQ(seerId, robotId - 1);
  ASSERT_TRUE(StepUntil([&] { return EntityExtension::GetGameEntity(seerId) != nullptr; }, 200));
  const Entity* robot = EntityExtension::GetGameEntity(robotId);
  ASSERT_NE(robot, nullptr);
  EXPECT_THAT(typeid(*robot).name(), testing::HasSubstr("RobotEntity"));
  EXPECT_NEAR(robot->Object().Position().x, 3, 0.01f);
}

TEST_F(HotFixAdaptors, AScriptClassStandsBehindAnEntity) {
  ReachTitle();
  Run(R"(sampleId = MyGameEntry.Entity.ShowHotFixEntity(90001, "SampleEntity", 1, 2))");
  const int id = Script().Find("sampleId").AsInt();
  ASSERT_TRUE(StepUntil([id] { return EntityExtension::GetGameEntity(id) != nullptr; }, 200));
  Step(10);
  const ScriptValue sample = Shared("SampleEntity");
  EXPECT_TRUE(sample.Get("shown").IsTrue());
  EXPECT_GT(sample.Get("seconds").AsFloat(), 0);

  // Its trigger is answered by a class of its own: a body that comes and goes is counted in and out, and the light that
  // the class finds in the marker's tool box is on while it stands there.
  SceneObject& marker = EntityExtension::GetGameEntity(id)->Object();
  const SceneObject& lit = FindNamed(marker, "Lit");
  const ScriptValue counter = marker.Get<HotFixUIPhysic>().Binding().Instance();
  Collider& body = SceneObject::Create("Body").Add<BoxCollider>();
  body.Object().SetLayer("Player");
  body.Object().SetPosition(marker.Position() + Vec2(0, 4));
  Step(2);
  body.Object().SetPosition(marker.Position());
  Step(2);
  EXPECT_EQ(counter.Get("inside").AsInt(), 1);
  EXPECT_TRUE(lit.IsActiveInHierarchy());
  body.Object().SetPosition(marker.Position() + Vec2(0, 4));
  Step(2);
  EXPECT_EQ(counter.Get("inside").AsInt(), 0);
  EXPECT_FALSE(lit.IsActiveInHierarchy());
  body.Object().Destroy();
  EntityExtension::HideEntity(*EntityExtension::GetGameEntity(id));
  EXPECT_FALSE(sample.Get("shown").IsTrue());
}

TEST_F(HotFixAdaptors, FormsShareOneObjectPerClassAndFindBoxesByExactName) {
  ReachTitle();
  Run(R"(MyGameEntry.UI.OpenUIForm("HotFixSampleUIForm", "Popup"))");
  ASSERT_TRUE(StepUntil([] { return SampleForm() != nullptr; }, 200));
  HotFixFramixForm& form = *SampleForm();
  EXPECT_TRUE(form.Binding().Instance() == Shared("SampleUIForm"));
  EXPECT_NE(form.m_hotFixUITools.GetText("Greeting"), nullptr);
  EXPECT_EQ(form.m_hotFixUITools.GetText("greeting"), nullptr);
  EXPECT_EQ(form.m_hotFixUITools.GetButton("Greeting"), nullptr);
  // Adopting only works for a form whose class was left empty.
  form.OnHotfixInit("SomethingElse", {});
  EXPECT_EQ(form.m_hotFixTypeName, "SampleUIForm");
}

TEST_F(HotFixAdaptors, SwitchesAndPoliciesDecideWhatReachesTheScript) {
  ReachTitle();
  Run(R"(HotFix_Project.Counter = {}
         function HotFix_Project.Counter:OnTriggerEnter2D(object, other) self.triggers = (self.triggers or 0) + 1 end
         function HotFix_Project.Counter:OnPointerClick(object, pointer) self.clicks = (self.clicks or 0) + 1 end)");
  SceneObject& holder = SceneObject::Create("Holder");
  holder.SetActive(false);
  auto& physic = holder.Add<HotFixUIPhysic>();
  auto& tools = holder.Add<HotFixUIEventTools>();
  auto& mouse = SceneObject::Create("Mouse", &holder).Add<HotFixEntityMouseEvent>();
  auto& otherMouse = SceneObject::Create("OtherMouse", &holder).Add<HotFixEntityMouseEvent>();
  for (HotFixAdaptor* adaptor : std::initializer_list<HotFixAdaptor*>{&physic, &tools, &mouse, &otherMouse}) {
    adaptor->m_hotFixTypeName = "Counter";
  }
  tools.m_enableHotFixOnClick = false;
  int editorClicks = 0;
  tools.m_OnClick.Add(&tools, [&editorClicks] { ++editorClicks; });
  holder.SetActive(true);
  Collider& other = SceneObject::Create("Other").Add<BoxCollider>();

  EXPECT_FALSE(mouse.Binding().Instance() == otherMouse.Binding().Instance());
  physic.OnTriggerEnter(other);
  EXPECT_TRUE(physic.Binding().Instance().Get("triggers").IsNil());
  physic.m_enableTriggerEnter2D = true;
  physic.OnTriggerEnter(other);
  EXPECT_EQ(physic.Binding().Instance().Get("triggers").AsInt(), 1);
  tools.OnPointerClick({});
  EXPECT_EQ(editorClicks, 1);
  EXPECT_TRUE(tools.Binding().Instance().Get("clicks").IsNil());
  holder.Destroy();
  other.Object().Destroy();
}

TEST_F(HotFixAdaptors, AMissingMethodIsReportedOnceAndSkipped) {
  ReachTitle();
  Run(R"(HotFix_Project.Quiet = {})");
  HotFixBinding binding;
  const HotFixMethod methods[] = {{"OnUpdate", 2}};
  binding.Bind("Quiet", HotFixBinding::Policy::Own, methods);
  ASSERT_TRUE(binding.HasType());
  std::vector<std::string> warnings;
  LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  binding.Forward(0, 0.02f, 0.02f);
  binding.Forward(0, 0.02f, 0.02f);
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("HotFix_Project.Quiet has no method OnUpdate")));

  HotFixBinding unknown;
  EXPECT_FALSE(unknown.Bind("NoSuchClass", HotFixBinding::Policy::Shared, methods));
  EXPECT_FALSE(unknown.HasType());
  unknown.Forward(0, 0.02f, 0.02f);
}

}  // namespace
}  // namespace qv
