/*
 * Sends finger presses, moves and releases through the input system and checks which object hears
 * of them and in what order. Two Recorders in the lower corners write down the events they get,
 * marked with the finger's number, while buttons in the middle count clicks. Most checks go
 * through Touch, which runs a frame after each event so that it is delivered before the test
 * looks. The last two tests ask the Ui directly what lies at a point or under a name.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_fixture.h"

namespace qv {
namespace {

using enum PointerPhase;

class Recorder : public Component, public PressHandler, public DragHandler {
 public:
  // Returns what was heard since the last call and empties the record, so each check covers its
  // own stretch of events.
  std::string Take() { return std::exchange(m_heard, ""); }

  void OnPointerDown(const PointerEvent& pointer) override { Note("down", pointer); }
  void OnPointerUp(const PointerEvent& pointer) override { Note("up", pointer); }
  void OnPointerClick(const PointerEvent& pointer) override { Note("click", pointer); }
  void OnBeginDrag(const PointerEvent& pointer) override { Note("begin", pointer); }
  void OnDrag(const PointerEvent& pointer) override { Note("drag", pointer); }
  void OnEndDrag(const PointerEvent& pointer) override { Note("end", pointer); }
  void OnDrop(const PointerEvent& pointer) override { Note("drop", pointer); }

 private:
  void Note(std::string_view what, const PointerEvent& pointer) { m_heard += fmt::format("{}{} ", what, pointer.Id); }

  std::string m_heard;
};

class Pointers : public UiFixture {
 protected:
  static constexpr Vec2 kOnStick{50, 50};
  static constexpr Vec2 kOnKey{350, 50};
  static constexpr Vec2 kMiddle{200, 100};

  Button& AddButton(SceneObject& parent, std::string_view rect = R"("Size": [40, 40])") {
    auto& button = Add(parent, "Buy", rect).Add<Button>();
    // This handler comes first, so a click is counted even when a test adds another that destroys
    // the button.
    button.Clicked.Add(&button, [this] { ++m_clicks; });
    return button;
  }

  // Member initialisers run after the base constructor, so the root already has its canvas here.
  // The stick covers 0 to 100 on both axes and the key 300 to 400 across, which leaves the middle
  // free.
  Recorder& m_stick = Add(m_root, "Stick", R"("Anchor": "BottomLeft", "Size": [100, 100])").Add<Recorder>();
  Recorder& m_key = Add(m_root, "Key", R"("Anchor": "BottomRight", "Size": [100, 100])").Add<Recorder>();
  int m_clicks = 0;
};

TEST_F(Pointers, EachFingerStaysWithWhatItPressed) {
  Touch(Down, kOnStick, 0);
  Touch(Down, kOnKey, 1);
  Touch(Move, kOnKey, 0);
  // A shift of one unit is too small to begin a drag, so this release still counts as a click.
  Touch(Up, kOnKey + Vec2(1, 1), 1);
  EXPECT_EQ(m_stick.Take(), "down0 begin0 drag0 ");
  EXPECT_EQ(m_key.Take(), "down1 up1 click1 ");
  Touch(Up, kOnKey, 0);
  // The finger is let go over the key, yet the stick hears the release, without a click; the key
  // learns of the drop alone.
  EXPECT_EQ(m_stick.Take(), "up0 end0 ");
  EXPECT_EQ(m_key.Take(), "drop0 ");
}

TEST_F(Pointers, AHeldControlIsLetGoWhenHiddenOrWhenTheFocusIsLost) {
  Touch(Down, kOnStick, 0);
  Touch(Move, kMiddle, 0);
  Touch(Down, kOnKey, 1);
  m_stick.Object().SetActive(false);
  Step();
  // Hiding ends both the press and the drag, and must not look like a click.
  EXPECT_EQ(m_stick.Take(), "down0 begin0 drag0 up0 end0 ");

  Input::Get().SendFocus(false);
  Step();
  EXPECT_EQ(m_key.Take(), "down1 up1 ");
  m_stick.Object().SetActive(true);
  // The fingers really lift only now. Their presses have already been ended, so neither control
  // may hear a second release.
  Touch(Up, kOnStick, 0);
  Touch(Up, kOnKey, 1);
  EXPECT_EQ(m_stick.Take() + m_key.Take(), "");
}

TEST_F(Pointers, AButtonClicksOnlyWhenLetGoOnItself) {
  Button& button = AddButton(m_root);
  // The icon fills the button and is fully transparent, yet a tap that lands on it must reach the
  // button above it in the tree.
  Add(button.Object(), "Icon", "", R"("Image": {"Color": "#00000000"})");
  Tap(kMiddle);
  EXPECT_EQ(m_clicks, 1);

  Touch(Down, kMiddle);
  EXPECT_TRUE(button.IsPressed());
  // The button spans 80 to 120 in height, so 180 is well outside and the release gives no click.
  Touch(Up, {200, 180});
  EXPECT_FALSE(button.IsPressed());
  button.Interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(m_clicks, 1);
}

TEST_F(Pointers, AButtonMayDestroyItsOwnForm) {
  const Ref<SceneObject> form = &Add(m_root, "Form", "", R"("Canvas": {})");
  Button& button = AddButton(*form);
  // The form goes while its button is still reporting the click. The Ref turns false with the
  // object, and the second tap finds nothing to press.
  button.Clicked.Add(&button, [form] { form->Destroy(); });
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_FALSE(form);
  EXPECT_EQ(m_clicks, 1);
}

TEST_F(Pointers, CanvasOrderMasksAndGroupsDecideWhatIsHit) {
  SceneObject& form = Add(m_root, "Form", "", R"("Canvas": {"SortingOrder": 5}, "CanvasGroup": {})");
  SceneObject& view = Add(form, "View", R"("Size": [20, 20])", R"("Mask": {})");
  const SceneObject* button = &AddButton(view).Object();
  SceneObject& cover = Add(m_root, "Cover", "", R"("Canvas": {"SortingOrder": 4}, "Image": {})");
  // ObjectAt takes screen pixels, two to a canvas unit here.
  const auto hit = [](Vec2 point) { return Ui::Get().ObjectAt(point * 2.f); };
  EXPECT_EQ(hit(kMiddle), button);
  // The mask spans 190 to 210 across and the button 180 to 220, so 215 is on the button but cut
  // off by the mask.
  EXPECT_EQ(hit(kMiddle + Vec2(15, 0)), &cover);

  cover.Get<Canvas>().SortingOrder = 5;
  // At equal orders the later sibling wins. Without its own order the cover drops behind the form
  // again.
  EXPECT_EQ(hit(kMiddle), &cover);
  cover.Get<Canvas>().OverrideSorting = false;
  EXPECT_EQ(hit(kMiddle), button);
  form.Get<CanvasGroup>().TakesPointers = false;
  EXPECT_EQ(hit(kMiddle), &cover);
}

TEST_F(Pointers, AWidgetIsFoundByNameWithWhatCoversIt) {
  // The canvas now has one pixel to a unit, but the window keeps its 800 x 400. The button's
  // centre, 20 units from the top left, is therefore at (40, 40) in the window.
  Screen::Get().SetResolution({400, 200});
  SceneObject& behind = Add(m_root, "Shop", "");
  AddButton(behind);
  SceneObject& front = Add(m_root, "Dialog", "", R"("Image": {})");
  AddButton(front, R"("Anchor": "TopLeft", "Size": [40, 40])");
  Step();

  // Two widgets bear this name, and the one that can be reached is returned. A path picks out the
  // other, along with what hides it.
  const FoundWidget found = Ui::Get().FindWidget("Buy").value();
  EXPECT_TRUE(found.Reachable);
  EXPECT_EQ(found.WindowPoint, Vec2(40, 40));
  const FoundWidget covered = Ui::Get().FindWidget("UI/Shop/Buy").value();
  EXPECT_FALSE(covered.Reachable);
  EXPECT_EQ(covered.CoveredBy.Get(), &front);
  behind.SetActive(false);
  EXPECT_FALSE(Ui::Get().FindWidget("Shop/Buy"));
}

}  // namespace
}  // namespace qv
