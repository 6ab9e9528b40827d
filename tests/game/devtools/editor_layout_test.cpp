// The developer's forms on screens of three shapes: every field and every list stands inside the window's body,
// clear of its gilt frame.
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"
#include "game/devtools/devtools_fixture.h"

namespace qv {
namespace {

class EditorLayout : public DevtoolsTest {
 protected:
  // The fields and lists that reach outside the body, by their parents' names and their own. A list shows only what
  // lies inside its mask, so the fields in it are judged by the list.
  static std::vector<std::string> OutsideTheBody(UIFormId form) {
    const SceneObject& body = Part(form, "Window/Body");
    const Rect inner = body.Get<RectTransform>().WorldBounds().Grown(Vec2(0.5f));  // rounding
    std::vector<std::string> outside;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& part) {
      if (!part.IsActiveInHierarchy()) return;
      const bool isList = part.Find<Mask>() != nullptr;
      if (isList || part.Find<InputField>()) {
        const Rect bounds = part.Get<RectTransform>().WorldBounds();
        if (!inner.Contains(bounds.Min) || !inner.Contains(bounds.Max))
          outside.push_back(part.Parent()->Name + "/" + part.Name);
      }
      if (isList) return;
      for (const SceneObject* child : part.Children()) visit(*child);
    };
    for (const SceneObject* child : body.Children()) visit(*child);
    return outside;
  }
};

TEST_F(EditorLayout, EveryFieldAndListOfTheEditorsStandsInsideTheWindowAtEachShapeOfScreen) {
  for (const IVec2& size : {IVec2{1280, 720}, IVec2{720, 1280}, IVec2{2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    QuitGame();
    Options.Engine.WindowSize = size;
    Game().ChangeScene(kSceneId);
    Spawn(kKingCobra, {4, 0});
    for (const UIFormId form : {UIFormId::DebugUIForm, UIFormId::BattleConfigUIForm, UIFormId::EnemyBattleConfigUIForm,
                                UIFormId::EnemyPropertyConfigUIForm, UIFormId::HeroWeaponAttackConfigUIForm,
                                UIFormId::SpriteAnimationConfigUIForm}) {
      OpenDirectly(form);
      EXPECT_THAT(OutsideTheBody(form), testing::IsEmpty()) << EnumName(form);
      UIExtension::GetUIForm(form)->Close(true);
      Step(2);
    }
  }
}

}  // namespace
}  // namespace qv
