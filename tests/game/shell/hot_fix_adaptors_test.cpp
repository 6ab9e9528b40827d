/*
 * Checks the adaptors that tie forms, widgets, entities and colliders to classes written in
 * script. An adaptor takes its class name from m_hotFixTypeName, binds when its object becomes
 * active and then forwards engine notices to the script object behind it. That object is either
 * shared by all adaptors naming the class, and found in HotFixInstaceDict, or the adaptor's own.
 * Some tests use the shipped sample form and entity from the title screen. Others define small
 * classes through Run() and call the adaptor's methods directly, so that no physics or pointer
 * input is involved.
 */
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
  // Finds the one object shared by the adaptors of a class: "SampleButton" is looked up as
  // "HotFix_Project.SampleButton". It uses find() because operator[] would add an entry for a
  // class that has none. A missing class gives an empty value, whose IsTable() is false.
  static ScriptValue Shared(std::string_view type) {
    auto& shared = MyGameEntry::MyHotFixInstanceSets->HotFixInstaceDict;
    const auto found = shared.find(fmt::format("HotFix_Project.{}", type));
    return found == shared.end() ? ScriptValue() : found->second;
  }
  // Null as long as the form is not open, which lets the tests wait both for its opening and for
  // its closing.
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
  // Read with no step in between, so the slider's class has to answer within SetValue itself.
  FindNamed(SampleForm()->Object(), "Volume").Get<Slider>().SetValue(0.6f);
  EXPECT_EQ(greeting.Value, "LANTERNS ARE LIT!!!");
  // The greeting's own class hears its clicks, and nothing else of the pointer.
  Game().Tap("Greeting");
  Step(2);
  // The words are reversed and the marks stay at the end. The second tap turns the words back, so
  // a click that was delivered twice would cancel itself out and fail here.
  EXPECT_EQ(greeting.Value, "TIL ERA SNRETNAL!!!");
  Game().Tap("Greeting");
  Step(2);
  EXPECT_EQ(greeting.Value, "LANTERNS ARE LIT!!!");

  Game().Tap("Dismiss");
  EXPECT_TRUE(StepUntil([] { return SampleForm() == nullptr; }, 100));
  // The form is closed by now, but the button's shared object stays in the dictionary and can
  // still be asked.
  EXPECT_EQ(Shared("SampleButton").Get("clicks").AsInt(), 1);
}

TEST_F(HotFixAdaptors, AScriptShowsEveryKindOfCharacterByItsOwnName) {
  ReachTitle();
  Run(R"(robotId = MyGameEntry.Entity.ShowNPCRobotEntity(3, 4)
         seerId = MyGameEntry.Entity.ShowNPCForeKnowEntity(-3, 4))");
  const int robotId = Script().Find("robotId").AsInt();
  const int seerId = Script().Find("seerId").AsInt();
  // Ids handed out to script are negative and count down: if the robot gets -5, the seer gets -6.
  EXPECT_LT(robotId, 0);
  EXPECT_EQ(seerId, robotId - 1);
  // The seer was asked for last, so the wait is for it, and the robot is then expected to be there
  // as well.
  ASSERT_TRUE(StepUntil([&] { return EntityExtension::GetGameEntity(seerId) != nullptr; }, 200));
  const Entity* robot = EntityExtension::GetGameEntity(robotId);
  ASSERT_NE(robot, nullptr);
  // The text of typeid names differs between compilers, so only the class name inside it is looked
  // for. Dereferencing the pointer gives the object's real class, not Entity.
  EXPECT_THAT(typeid(*robot).name(), testing::HasSubstr("RobotEntity"));
  EXPECT_NEAR(robot->Object().Position().x, 3, 0.01f);
}

TEST_F(HotFixAdaptors, AScriptClassStandsBehindAnEntity) {
  ReachTitle();
  Run(R"(sampleId = MyGameEntry.Entity.ShowHotFixEntity(90001, "SampleEntity", 1, 2))");
  const int id = Script().Find("sampleId").AsInt();
  ASSERT_TRUE(StepUntil([id] { return EntityExtension::GetGameEntity(id) != nullptr; }, 200));
  Step(10);
  // Keeps hold of the script object itself, so its "shown" can still be read after the entity is
  // hidden at the end.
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
  // The body starts 4 units above the marker and settles for two steps, so that moving it onto the
  // marker is a fresh entry. Each later move also needs its steps, because contacts are noticed
  // while physics runs.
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
  // The same script object is read again: hiding the entity has to reach the script and switch
  // "shown" back off.
  EXPECT_FALSE(sample.Get("shown").IsTrue());
}

TEST_F(HotFixAdaptors, FormsShareOneObjectPerClassAndFindBoxesByExactName) {
  ReachTitle();
  Run(R"(MyGameEntry.UI.OpenUIForm("HotFixSampleUIForm", "Popup"))");
  ASSERT_TRUE(StepUntil([] { return SampleForm() != nullptr; }, 200));
  HotFixFramixForm& form = *SampleForm();
  EXPECT_TRUE(form.Binding().Instance() == Shared("SampleUIForm"));
  // A box is found by exact name and by kind. "greeting" fails on its small letter, and "Greeting"
  // is a text, so asking for a button of that name gives null.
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
  // Switched off before anything is added, because an adaptor binds on becoming active. On an
  // active holder it would do so before its class name is set.
  holder.SetActive(false);
  auto& physic = holder.Add<HotFixUIPhysic>();
  auto& tools = holder.Add<HotFixUIEventTools>();
  auto& mouse = SceneObject::Create("Mouse", &holder).Add<HotFixEntityMouseEvent>();
  auto& otherMouse = SceneObject::Create("OtherMouse", &holder).Add<HotFixEntityMouseEvent>();
  for (HotFixAdaptor* adaptor : std::initializer_list<HotFixAdaptor*>{&physic, &tools, &mouse, &otherMouse}) {
    adaptor->m_hotFixTypeName = "Counter";
  }
  // Turns off the script's side of the click only. The listener added to m_OnClick below must
  // still be called.
  tools.m_enableHotFixOnClick = false;
  int editorClicks = 0;
  tools.m_OnClick.Add(&tools, [&editorClicks] { ++editorClicks; });
  holder.SetActive(true);
  Collider& other = SceneObject::Create("Other").Add<BoxCollider>();

  // Both name "Counter", yet each mouse adaptor has an object of its own, so one cannot see the
  // other's fields.
  EXPECT_FALSE(mouse.Binding().Instance() == otherMouse.Binding().Instance());
  physic.OnTriggerEnter(other);
  // Nil and not 0, since the script creates the field on its first call. The switch for trigger
  // entry is off until it is set, so this first notice goes nowhere.
  EXPECT_TRUE(physic.Binding().Instance().Get("triggers").IsNil());
  physic.m_enableTriggerEnter2D = true;
  physic.OnTriggerEnter(other);
  EXPECT_EQ(physic.Binding().Instance().Get("triggers").AsInt(), 1);
  tools.OnPointerClick({});
  EXPECT_EQ(editorClicks, 1);
  // The class does have OnPointerClick, so nil here comes from the switch and not from a missing
  // method.
  EXPECT_TRUE(tools.Binding().Instance().Get("clicks").IsNil());
  holder.Destroy();
  other.Object().Destroy();
}

// Every adaptor, two of a kind naming one class: the shared ones get one object between them and the others one each.
// Only a button says "YYY", and only when it had to make its class's object.
TEST_F(HotFixAdaptors, EveryAdaptorBindsItsClassByItsPolicyAndOnlyAButtonThatMadeItsObjectSaysSo) {
  ReachTitle();
  using Make = std::function<HotFixAdaptor&(SceneObject&)>;
  const struct {
    std::string_view Kind;
    bool Shared;
    // Returns the base class by reference so that one loop can treat all kinds alike. The lambdas
    // must spell out that return type: left to deduction they would return a copy, not the
    // component on the object.
    Make Add;
  } adaptors[] = {
      {"CommonButton", true, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixCommonButton>(); }},
      {"UIEvent", true, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixUIEvent>(); }},
      {"SliderEvent", true, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixSliderEvent>(); }},
      {"ToggleEvent", true, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixToggleEvent>(); }},
      {"EntityMouseEvent", false, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixEntityMouseEvent>(); }},
      {"UIPhysic", false, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixUIPhysic>(); }},
      {"UIEventTools", false, [](SceneObject& o) -> HotFixAdaptor& { return o.Add<HotFixUIEventTools>(); }},
  };
  for (const auto& adaptor : adaptors) {
    // A class name per kind, such as "PairUIEvent", keeps one round from finding the shared object
    // that an earlier round left in the dictionary.
    const std::string type = fmt::format("Pair{}", adaptor.Kind);
    Run(fmt::format("HotFix_Project.{} = {{}}", type));
    std::vector<std::string> lines;
    // Made anew for each kind, so the count below covers that kind alone. It is declared after the
    // lines it writes to and is therefore destroyed before them.
    LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetActive(false);
    std::vector<HotFixAdaptor*> pair;
    for (const char* name : {"First", "Second"}) {
      pair.push_back(&adaptor.Add(SceneObject::Create(name, &holder)));
      pair.back()->m_hotFixTypeName = type;
    }
    // Both adaptors bind here, after they have their names and while the listener is already
    // running.
    holder.SetActive(true);
    ASSERT_TRUE(pair[0]->Binding().HasType()) << adaptor.Kind;
    EXPECT_EQ(pair[0]->Binding().Instance() == pair[1]->Binding().Instance(), adaptor.Shared) << adaptor.Kind;
    // An object that belongs to one adaptor is never entered in the dictionary, so Shared() finds
    // nothing for those kinds.
    EXPECT_EQ(Shared(type).IsTable(), adaptor.Shared) << adaptor.Kind;
    // Of the two buttons the first makes the object and the second finds it, which gives one "YYY"
    // and not two.
    EXPECT_EQ(std::ranges::count(lines, "YYY"), adaptor.Kind == "CommonButton" ? 1 : 0) << adaptor.Kind;
    holder.Destroy();
  }
}

// Each of the six 2D methods gets the adaptor's object first; a trigger's then the other collider, and a contact's
// the contact itself.
TEST_F(HotFixAdaptors, EveryContactMethodHandsTheScriptWhatItsNoticeCarries) {
  ReachTitle();
  // The functions are generated in a loop, and each stores what it receives under its own name.
  // After OnTriggerExit2D the collider is in self.OnTriggerExit2D and the adaptor's object in
  // self.OnTriggerExit2DObject, so a notice sent to the wrong method leaves the expected fields
  // empty.
  Run(R"(HotFix_Project.Contacts = {}
         for _, name in ipairs({"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D",
                                "OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}) do
           HotFix_Project.Contacts[name] = function(self, object, other)
             self[name] = other
             self[name .. "Object"] = object
           end
         end)");
  SceneObject& holder = SceneObject::Create("Holder");
  holder.SetActive(false);
  auto& physic = holder.Add<HotFixUIPhysic>();
  physic.m_hotFixTypeName = "Contacts";
  // Each notice has its own switch. All six are set before the holder becomes active.
  for (bool* on : {&physic.m_enableCollisionEnter2D, &physic.m_enableCollisionStay2D, &physic.m_enableCollisionExit2D,
                   &physic.m_enableTriggerEnter2D, &physic.m_enableTriggerStay2D, &physic.m_enableTriggerExit2D}) {
    *on = true;
  }
  holder.SetActive(true);
  Collider& other = SceneObject::Create("Other").Add<BoxCollider>();
  // Put together by hand with values that differ between point and normal and between x and y, so
  // that a mix-up in the script's table would show.
  const Collision collision{other, {1.5f, -2}, {0, 1}};
  const ScriptValue self = physic.Binding().Instance();

  const std::pair<std::string_view, std::function<void()>> collisions[] = {
      {"OnCollisionEnter2D", [&] { physic.OnCollisionEnter(collision); }},
      {"OnCollisionStay2D", [&] { physic.OnCollisionStay(collision); }},
      {"OnCollisionExit2D", [&] { physic.OnCollisionExit(collision); }}};
  for (const auto& [method, notice] : collisions) {
    notice();
    const ScriptValue got = self.Get(method);
    EXPECT_EQ(self.Get(fmt::format("{}Object", method)).FindObject<SceneObject>(), &holder) << method;
    // Has to stop the test, because the fields read below exist only in a table.
    ASSERT_TRUE(got.IsTable()) << method;
    // Addresses are compared: the script must be given the very collider and object, not
    // stand-alone copies.
    EXPECT_EQ(got.Get("collider").FindObject<Collider>(), &other) << method;
    EXPECT_EQ(got.Get("gameObject").FindObject<SceneObject>(), &other.Object()) << method;
    EXPECT_EQ(Vec2(got.Get("point").Get("x").AsFloat(), got.Get("point").Get("y").AsFloat()), collision.Point);
    EXPECT_EQ(Vec2(got.Get("normal").Get("x").AsFloat(), got.Get("normal").Get("y").AsFloat()), collision.Normal);
  }
  const std::pair<std::string_view, std::function<void()>> triggers[] = {
      {"OnTriggerEnter2D", [&] { physic.OnTriggerEnter(other); }},
      {"OnTriggerStay2D", [&] { physic.OnTriggerStay(other); }},
      {"OnTriggerExit2D", [&] { physic.OnTriggerExit(other); }}};
  for (const auto& [method, notice] : triggers) {
    notice();
    EXPECT_EQ(self.Get(fmt::format("{}Object", method)).FindObject<SceneObject>(), &holder) << method;
    // A trigger passes the collider itself, with no table around it as for a contact.
    EXPECT_EQ(self.Get(method).FindObject<Collider>(), &other) << method;
  }
  holder.Destroy();
  other.Object().Destroy();
}

// A fix adopts a form whose template left its class empty: its class hears the init with the form, the opening, and
// the refocus that brings the form to the top of its group.
TEST_F(HotFixAdaptors, AScriptAdoptsAFormLeftWithoutAClass) {
  ReachTitle();
  Run(R"(HotFix_Project.Adopter = {}
         local Adopter = HotFix_Project.Adopter
         function Adopter:OnInit(userData, form) self.calls = (self.calls or "") .. "init:" .. userData.note .. " "
                                                 self.form = form end
         function Adopter:OnOpen(userData) self.calls = self.calls .. "open:" .. userData.note .. " " end
         function Adopter:OnRefocus(userData) self.calls = self.calls .. "refocus:" .. userData.note end
         MyGameEntry.UI.OpenUIForm("HotFixSampleUIForm", "Popup"))");
  ASSERT_TRUE(StepUntil([] { return SampleForm() != nullptr; }, 200));
  HotFixFramixForm& form = *SampleForm();
  // The sample form comes with a class, so the name is emptied by hand to put it in the state of a
  // template without one.
  form.m_hotFixTypeName.clear();
  Run(R"(HotFix_Project.SampleUIForm.shown:OnHotfixInit("Adopter", {note = "kept"}))");
  EXPECT_EQ(form.m_hotFixTypeName, "Adopter");
  // The order is part of the check. Only OnInit copes with "calls" being nil, so an opening or
  // refocus that came before it would raise an error instead of adding its text.
  EXPECT_EQ(Shared("Adopter").Get("calls").AsString(), "init:kept open:kept refocus:kept");
  EXPECT_EQ(Shared("Adopter").Get("form").FindObject<HotFixFramixForm>(), &form);
  EXPECT_TRUE(form.Binding().Instance() == Shared("Adopter"));
  // The front of the group's list is its top form, which is where the refocus has to put the
  // adopted one.
  EXPECT_EQ(MyGameEntry::UI->GetUIGroup("Popup")->GetAllUIForms().front().Get(), &form);
}

TEST_F(HotFixAdaptors, AMissingMethodIsReportedOnceAndSkipped) {
  ReachTitle();
  Run(R"(HotFix_Project.Quiet = {})");
  HotFixBinding binding;
  // Forward() takes an index into this table: 0 is OnUpdate, whose two parameters are the two
  // times passed below.
  const HotFixMethod methods[] = {{"OnUpdate", 2}};
  binding.Bind("Quiet", HotFixBinding::Policy::Own, methods);
  // The class exists and is bound even though it lacks the method. What is missing shows only when
  // the method is forwarded.
  ASSERT_TRUE(binding.HasType());
  std::vector<std::string> warnings;
  LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // Sent twice on purpose: the list of warnings must still hold a single line, or an update would
  // fill the log frame after frame.
  binding.Forward(0, 0.02f, 0.02f);
  binding.Forward(0, 0.02f, 0.02f);
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("HotFix_Project.Quiet has no method OnUpdate")));

  HotFixBinding unknown;
  EXPECT_FALSE(unknown.Bind("NoSuchClass", HotFixBinding::Policy::Shared, methods));
  EXPECT_FALSE(unknown.HasType());
  // Nothing is bound here, and the call must simply return. The test passes by getting past it.
  unknown.Forward(0, 0.02f, 0.02f);
}

}  // namespace
}  // namespace qv
