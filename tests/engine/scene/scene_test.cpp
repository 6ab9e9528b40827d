/*
 * Checks how scene objects live: the order of their hooks, what destroying one does to running
 * code and to handles, how transforms combine, and how templates are loaded, inherited and copied.
 * A tracing component appends each hook it receives to one global string, which the tests compare
 * and empty as they go. Templates are written as text into a temporary asset folder and loaded
 * back by name, so the tests go through the real parser and its error messages.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object_tree.h"
#include "engine/scene/world.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string g_trace;

// Leaves a record of the hooks it gets, in the form "name.hook " with a trailing space. Its
// described fields are the names that templates may set, and WhenUpdated lets a test run code in
// the middle of a frame.
struct Tracer : Component {
  std::function<void()> WhenUpdated;
  float Speed = 0;
  std::vector<Ref<Tracer>> Friends;
  Ref<SceneObject> Target;

  void Describe(Fields& fields) override {
    fields("Speed", Speed);
    fields("Friends", Friends);
    fields("Target", Target);
  }
  void Note(std::string_view hook) { g_trace += fmt::format("{}.{} ", Object().Name, hook); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFixedStep() override { Note("step"); }
  void OnUpdate() override {
    Note("update");
    if (WhenUpdated) WhenUpdated();
  }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class SceneGraph : public testing::Test {
 protected:
  SceneGraph() {
    // Registered by name because templates refer to component types by string.
    ComponentTypes::Add<Tracer>("Tracer");
    // The string is global, so it may still hold what an earlier test left unread.
    g_trace.clear();
  }
  // Hands over the text and empties it, so each comparison covers just the hooks since the last
  // one.
  static std::string Trace() { return std::exchange(g_trace, {}); }
  void Write(const std::string& name, std::string_view text) { WriteFile(m_folder.Path() / "Assets" / name, text); }
  TemplatePtr Load(const std::string& name) { return m_assets.Load<Template>(name); }

  // The folder must come before the assets, which are built from its path.
  TempFolder m_folder;
  Assets m_assets{m_folder.Path(), "Assets/"};
  World m_world;
};

TEST_F(SceneGraph, HooksRunInOrderAndWaitForTheFirstActivation) {
  SceneObject& parent = SceneObject::Create("a");
  // Switched off before the component is added, so that even the created hook is held back. The
  // child is active itself but waits for its parent.
  parent.SetActive(false);
  parent.Add<Tracer>();
  SceneObject& child = SceneObject::Create("b", &parent);
  child.Add<Tracer>();
  EXPECT_TRUE(child.IsActiveSelf() && !child.IsActiveInHierarchy());
  EXPECT_EQ(Trace(), "");

  parent.SetActive(true);
  EXPECT_EQ(Trace(), "a.created a.enabled b.created b.enabled ");
  // Each phase goes through both objects before the next begins: started, then step, then update.
  m_world.RunFrame(0.02f);
  EXPECT_EQ(Trace(), "a.started b.started a.step b.step a.update b.update ");
  child.SetActive(false);
  child.SetActive(true);
  // Half of the earlier frame's 0.02 seconds is too short for a fixed step, so there is none in
  // the trace. Switching the child off and on repeats neither created nor started.
  m_world.RunFrame(0.01f);
  EXPECT_EQ(Trace(), "b.disabled b.enabled a.update b.update ");
  // Both objects are disabled before either is destroyed, parent first in each pass.
  parent.Destroy();
  EXPECT_EQ(Trace(), "a.disabled b.disabled a.destroyed b.destroyed ");
}

TEST_F(SceneGraph, CodeRunsOnAfterDestroyingItselfAndADeadHandleOnlyCostsAnError) {
  const LoggedErrors errors;
  Tracer& doomed = SceneObject::Create("doomed").Add<Tracer>();
  Tracer& careless = SceneObject::Create("careless").Add<Tracer>();
  SceneObject::Create("last").Add<Tracer>();
  const Ref<Tracer> handle = &doomed;
  // The destroyed hook runs inside Destroy, yet the object must stay usable until this function
  // returns, as the next line still reads its name.
  doomed.WhenUpdated = [&] {
    doomed.Object().Destroy();
    doomed.Note("after");
  };
  // Uses the handle after its target has gone in the same frame. The error is logged with the name
  // of the object whose hook failed, and the last object still gets its update.
  careless.WhenUpdated = [&] { handle->Speed = 1; };

  m_world.RunFrame(0);
  EXPECT_FALSE(handle);
  EXPECT_THAT(Trace(), HasSubstr("doomed.destroyed doomed.after careless.update last.update"));
  EXPECT_THAT(errors.Lines, ElementsAre(AllOf(HasSubstr("careless"), HasSubstr("dead handle"))));
}

TEST_F(SceneGraph, TurningMirrorsChildrenAndKeepsUp) {
  SceneObject& body = SceneObject::Create("body");
  SceneObject& hand = SceneObject::Create("hand", &body);
  hand.SetLocalPosition({2, 1});
  hand.SetLocalRotation(30);
  body.SetPosition({10, 0});
  // Turning mirrors local x: the hand's offset (2, 1) becomes (-2, 1), which puts it at (8, 1),
  // and its 30 degrees become -30.
  body.SetTurned(true);
  EXPECT_EQ(hand.Position(), Vec2(8, 1));
  EXPECT_EQ(hand.Rotation(), -30);

  // The mirror applies before the rotation: (-2, 1) turned by 90 degrees is (-1, -2), and from
  // (10, 0) that gives (9, -2).
  body.SetRotation(90);
  EXPECT_EQ(body.Up(), kLeft);
  EXPECT_EQ(body.Right(), kDown);
  EXPECT_EQ(hand.Position(), Vec2(9, -2));

  const Vec2 right = hand.Right();
  // Leaving the parent keeps the place and facing in the world, so the local values must take up
  // the parent's mirror and rotation.
  hand.SetParent(nullptr);
  EXPECT_EQ(hand.Position(), Vec2(9, -2));
  EXPECT_EQ(hand.Right(), right);
}

TEST_F(SceneGraph, ATemplateIsLaidOverItsBaseAndCopiesKeepTheirReferencesInside) {
  Write("Base.prefab", R"({"layer": "Ground", "components": {"Tracer": {"Speed": 1, "Friends": ["Arm"]}},
    "children": [{"name": "Tail"}, {"name": "Arm", "components": {"Tracer": {"Target": ".."}}}]})");
  // Children are matched by name: Tail is dropped, Arm keeps its base components and gains a
  // position, Horn is new and takes the layer of the base's root. Speed is overridden while
  // Friends stays as inherited.
  Write("Kind.prefab", R"({"extends": "Base.prefab", "components": {"Tracer": {"Speed": 2}},
    "children": [{"name": "Tail", "remove": true}, {"name": "Arm", "position": [1, 2]}, {"name": "Horn"}]})");

  SceneObject& first = Load("Kind.prefab")->Instantiate(nullptr, Vec2{5, 5});
  for (SceneObject* copy : {&first, &first.Clone(nullptr)}) {
    EXPECT_EQ(copy->Name, "Kind");
    EXPECT_EQ(copy->Find("Tail"), nullptr);
    EXPECT_EQ(copy->At("Horn").Layer(), LayerId("Ground"));
    EXPECT_EQ(copy->At("Arm").Position(), Vec2(6, 7));
    EXPECT_EQ(copy->Get<Tracer>().Speed, 2);
    // Arm's target is "..", its own parent. Going through Friends and back must end at this very
    // copy, not at the template or the other copy.
    EXPECT_EQ(copy->Get<Tracer>().Friends.at(0)->Target.Get(), copy);
  }
}

TEST_F(SceneGraph, ABadTemplateNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("components": {"Tracr": {}})", "unknown component"},
      {R"("components": {"Tracer": {"Sped": 1}})", "unknown field"},
      {R"("components": {"Tracer": {"Speed": "fast"}})", "expected a number"},
      {R"("components": {"Tracer": {"Target": "Nowhere"}})", "no object"},
      {R"("extends": "Missing.prefab")", "no such asset"},
      {R"("extends": "Bad.prefab")", "extends itself"},
      {R"("name": ,)", "syntax error"},
  };
  for (const auto& [line, reason] : cases) {
    Write("Bad.prefab", fmt::format("{{\n{}\n}}", line));
    EXPECT_THAT([&] { Load("Bad.prefab"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.prefab:2"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace qv
