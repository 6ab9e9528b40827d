// Named handles to parts of a template, for scripts: a box carries a name and its target, and a script asks the
// form's or the object's tools for the first box of that name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace qv {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class InputField;
class RawImage;
class RectTransform;
class ScrollBar;
class ScrollView;
class Slider;
class Text;
class Toggle;

struct UIToolBase {
  std::string m_lable;  // free, for people
  std::string m_name;   // what scripts look it up by, exactly

  void Describe(Fields& fields) {
    fields("m_lable", m_lable);
    fields("m_name", m_name);
  }
};

template <class Held>
struct ReferenseBox : UIToolBase {
  Held Target{};

  void Describe(Fields& fields) {
    UIToolBase::Describe(fields);
    fields("Target", Target);
  }
};

using GameObjectReferenseBox = ReferenseBox<Ref<SceneObject>>;
using TransformReferenseBox = ReferenseBox<Ref<SceneObject>>;
using RectTransformReferenseBox = ReferenseBox<Ref<RectTransform>>;
using ButtonReferenseBox = ReferenseBox<Ref<Button>>;
using ToggleReferenseBox = ReferenseBox<Ref<Toggle>>;
using TextReferenseBox = ReferenseBox<Ref<Text>>;
using ImageReferenseBox = ReferenseBox<Ref<Image>>;
using RawImageReferenseBox = ReferenseBox<Ref<RawImage>>;
using TextureReferenseBox = ReferenseBox<TexturePtr>;
using Texture2DReferenseBox = ReferenseBox<TexturePtr>;
using SliderReferenseBox = ReferenseBox<Ref<Slider>>;
using InputFieldReferenseBox = ReferenseBox<Ref<InputField>>;
using ScrollbarReferenseBox = ReferenseBox<Ref<ScrollBar>>;
using ScrollRectReferenseBox = ReferenseBox<Ref<ScrollView>>;
using CanvasReferenseBox = ReferenseBox<Ref<Canvas>>;
using CanvasGroupReferenseBox = ReferenseBox<Ref<CanvasGroup>>;
// No list holds sprites: a box of them is for templates that keep one at hand.
using SpriteReferenseBox = ReferenseBox<SpritePtr>;

struct HotFixUITools {
  std::vector<GameObjectReferenseBox> m_gameObjectList;
  std::vector<TransformReferenseBox> m_tfList;
  std::vector<RectTransformReferenseBox> m_rectfList;
  std::vector<ButtonReferenseBox> m_buttonList;
  std::vector<ToggleReferenseBox> m_toggleList;
  std::vector<TextReferenseBox> m_textList;
  std::vector<ImageReferenseBox> m_imageList;
  std::vector<RawImageReferenseBox> m_rawImageList;
  std::vector<TextureReferenseBox> m_textureList;
  std::vector<Texture2DReferenseBox> m_texture2DList;
  std::vector<SliderReferenseBox> m_sliderList;
  std::vector<InputFieldReferenseBox> m_inputFieldList;
  std::vector<ScrollbarReferenseBox> m_scrollbarList;
  std::vector<ScrollRectReferenseBox> m_scrollRectList;
  std::vector<CanvasReferenseBox> m_canvasList;
  std::vector<CanvasGroupReferenseBox> m_canvasgroupList;

  void Describe(Fields& fields);

  // The first box of that name, or null.
  template <class Box>
  static const Box* Find(const std::vector<Box>& list, std::string_view name) {
    for (const Box& box : list) {
      if (box.m_name == name) return &box;
    }
    return nullptr;
  }

  // Each answers the target of the first box of its list with exactly that name, or none.
  SceneObject* GetGameObject(std::string_view name) const;
  SceneObject* GetTransfrom(std::string_view name) const;
  RectTransform* GetRectransform(std::string_view name) const;
  Button* GetButton(std::string_view name) const;
  Toggle* GetToggle(std::string_view name) const;
  Text* GetText(std::string_view name) const;
  Image* GetImage(std::string_view name) const;
  RawImage* GetRawImage(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;
  TexturePtr GetTexture2D(std::string_view name) const;
  Slider* GetSlider(std::string_view name) const;
  InputField* GetInputField(std::string_view name) const;
  ScrollBar* GetScrollBar(std::string_view name) const;
  ScrollView* GetScrollRect(std::string_view name) const;
  Canvas* GetCanvas(std::string_view name) const;
  CanvasGroup* GetCanvasGroup(std::string_view name) const;
};

// Puts one set of boxes on an object.
class HotFixUIToolBox : public Component {
 public:
  HotFixUITools MyHotFixUITools;

  void Describe(Fields& fields) override { fields("MyHotFixUITools", MyHotFixUITools); }
};

}  // namespace qv
