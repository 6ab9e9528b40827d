// A screen canvas of 400 x 200 units in a window of twice as many pixels, and fingers to work it with.
#pragma once

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/object_tree.h"
#include "engine/ui/ui.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace qv {

class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    m_folder.Write("Assets/GameMain/Settings/render.json", R"({"SortingLayers": ["Default", "Overlay"]})");
    m_root.Add<CanvasScaler>().ReferenceResolution = {400, 200};
    m_root.Add<Canvas>();
    Step();
  }
  void TearDown() override { EXPECT_THAT(m_errors.Lines, testing::IsEmpty()); }

  // `rect` holds the fields of the rectangle, `more` further components.
  SceneObject& Add(SceneObject& parent, std::string_view name, std::string_view rect, std::string_view more = "") {
    const std::string tree = fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{{}}}{}{}}}}})", name,
                                         rect, more.empty() ? "" : ",", more);
    return Template(Json::Parse(tree)).Instantiate(&parent);
  }
  SceneObject& AddTree(std::string_view tree) { return Template(Json::Parse(tree)).Instantiate(&m_root); }

  void Step(int frames = 1) {
    while (frames-- > 0) m_engine.RunFrame(0.02f);
  }
  // Points are canvas units from the bottom left.
  void Touch(PointerPhase phase, Vec2 point, int finger = 0) {
    Input::Get().SendPointer(finger, phase, Screen::Get().ScreenToWindow(point * 2.f));
    Step();
  }
  void Tap(Vec2 point) {
    Touch(PointerPhase::Down, point);
    Touch(PointerPhase::Up, point);
  }
  // Left, bottom, right and top, to a tenth of a unit.
  static std::string Edges(const SceneObject& object) {
    const Rect bounds = object.Get<RectTransform>().WorldBounds();
    const auto units = [](float pixels) { return RoundToInt(pixels * 5) / 10.0; };
    return fmt::format("{:g} {:g} {:g} {:g}", units(bounds.Min.x), units(bounds.Min.y), units(bounds.Max.x),
                       units(bounds.Max.y));
  }

  TempFolder m_folder;
  LoggedErrors m_errors;
  Engine m_engine{{.AssetFolder = m_folder.Path(), .WindowSize = {800, 400}}};
  SceneObject& m_root = SceneObject::Create("UI");
};

}  // namespace qv
