/*
 * Adds the components of the user interface to ComponentTypes, each under a name of its own.
 * Graphic is not added, being only the shared base of Image and RawImage, which describe its
 * fields along with theirs.
 */
#include "engine/scene/component_types.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/fixed_label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui.h"

namespace qv {

void RegisterUiComponents() {
  // The name is spelled out apart from the type, so renaming a class leaves it as it was. No entry
  // follows from another: a derived component needs its own line even if its base has one.
  ComponentTypes::Add<RectTransform>("RectTransform");
  ComponentTypes::Add<Canvas>("Canvas");
  ComponentTypes::Add<CanvasScaler>("CanvasScaler");
  ComponentTypes::Add<CanvasGroup>("CanvasGroup");
  ComponentTypes::Add<Mask>("Mask");
  ComponentTypes::Add<Image>("Image");
  ComponentTypes::Add<RawImage>("RawImage");
  ComponentTypes::Add<Text>("Text");
  ComponentTypes::Add<TextMesh>("TextMesh");
  ComponentTypes::Add<LayoutGroup>("LayoutGroup");
  ComponentTypes::Add<LayoutItem>("LayoutItem");
  ComponentTypes::Add<SizeFitter>("SizeFitter");
  ComponentTypes::Add<Button>("Button");
  ComponentTypes::Add<Toggle>("Toggle");
  ComponentTypes::Add<Slider>("Slider");
  ComponentTypes::Add<ScrollBar>("ScrollBar");
  ComponentTypes::Add<ScrollView>("ScrollView");
  ComponentTypes::Add<InputField>("InputField");
  ComponentTypes::Add<FixedLabel>("FixedLabel");
}

}  // namespace qv
