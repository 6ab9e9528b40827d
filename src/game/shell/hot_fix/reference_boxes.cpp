/*
 * Finds the boxes of a template by name, one list for each kind of target, and presents those
 * lists to Fields. Each getter hands its own list and the name to one of two helpers, which both
 * rest on HotFixUITools::Find: Target for boxes that hold a Ref, and Asset for boxes that hold a
 * TexturePtr. Nothing is cached, so a lookup walks its list from the front each time, and a name
 * that is not there gives null and no error.
 */
#include "game/shell/hot_fix/reference_boxes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widget.h"

namespace qv {

// The text keys repeat the member names exactly. A new list needs a line here as well as a getter,
// or Fields never sees it.
void HotFixUITools::Describe(Fields& fields) {
  fields("m_gameObjectList", m_gameObjectList);
  fields("m_tfList", m_tfList);
  fields("m_rectfList", m_rectfList);
  fields("m_buttonList", m_buttonList);
  fields("m_toggleList", m_toggleList);
  fields("m_textList", m_textList);
  fields("m_imageList", m_imageList);
  fields("m_rawImageList", m_rawImageList);
  fields("m_textureList", m_textureList);
  fields("m_texture2DList", m_texture2DList);
  fields("m_sliderList", m_sliderList);
  fields("m_inputFieldList", m_inputFieldList);
  fields("m_scrollbarList", m_scrollbarList);
  fields("m_scrollRectList", m_scrollRectList);
  fields("m_canvasList", m_canvasList);
  fields("m_canvasgroupList", m_canvasgroupList);
}

namespace {

// For boxes whose target is a Ref: unwraps it to a raw pointer, so the caller gets no ownership.
template <class Box>
auto* Target(const std::vector<Box>& list, std::string_view name) {
  const Box* box = HotFixUITools::Find(list, name);
  return box ? box->Target.Get() : nullptr;
}

// For boxes whose target is itself a pointer object: returns it by value, and an empty one of the
// same type when no box has the name.
template <class Box>
auto Asset(const std::vector<Box>& list, std::string_view name) {
  const Box* box = HotFixUITools::Find(list, name);
  return box ? box->Target : decltype(box->Target){};
}

}  // namespace

SceneObject* HotFixUITools::GetGameObject(std::string_view name) const { return Target(m_gameObjectList, name); }
// These boxes hold a SceneObject too, but in a list of their own: a name that stands only in
// m_gameObjectList is not found here.
SceneObject* HotFixUITools::GetTransfrom(std::string_view name) const { return Target(m_tfList, name); }
RectTransform* HotFixUITools::GetRectransform(std::string_view name) const { return Target(m_rectfList, name); }
Button* HotFixUITools::GetButton(std::string_view name) const { return Target(m_buttonList, name); }
Toggle* HotFixUITools::GetToggle(std::string_view name) const { return Target(m_toggleList, name); }
Text* HotFixUITools::GetText(std::string_view name) const { return Target(m_textList, name); }
Image* HotFixUITools::GetImage(std::string_view name) const { return Target(m_imageList, name); }
RawImage* HotFixUITools::GetRawImage(std::string_view name) const { return Target(m_rawImageList, name); }
TexturePtr HotFixUITools::GetTexture(std::string_view name) const { return Asset(m_textureList, name); }
// Same type of result as GetTexture, from a separate list, so one name may stand for a different
// texture in each.
TexturePtr HotFixUITools::GetTexture2D(std::string_view name) const { return Asset(m_texture2DList, name); }
Slider* HotFixUITools::GetSlider(std::string_view name) const { return Target(m_sliderList, name); }
InputField* HotFixUITools::GetInputField(std::string_view name) const { return Target(m_inputFieldList, name); }
ScrollBar* HotFixUITools::GetScrollBar(std::string_view name) const { return Target(m_scrollbarList, name); }
ScrollView* HotFixUITools::GetScrollRect(std::string_view name) const { return Target(m_scrollRectList, name); }
Canvas* HotFixUITools::GetCanvas(std::string_view name) const { return Target(m_canvasList, name); }
CanvasGroup* HotFixUITools::GetCanvasGroup(std::string_view name) const { return Target(m_canvasgroupList, name); }

}  // namespace qv
