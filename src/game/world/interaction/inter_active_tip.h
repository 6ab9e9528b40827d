// The bubble that says what a usable thing is for.
#pragma once

#include <string>

#include "engine/ui/text/text.h"
#include "game/items/item_base.h"

namespace qv {

class InterActiveTipItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;

  // A text key, or else the text itself. The bubble takes the text's width.
  void SetData(std::string_view tipContent);
  const std::string& ShownText() const { return m_txtTip->Value; }
  // Slides the bubble along, inside the camera's view where the thing stands near its side, with its tail still over
  // the thing.
  void KeepInView();

 private:
  Routine PopUp();

  Ref<RectTransform> m_bubble;
  Ref<RectTransform> m_tail;
  Ref<Text> m_txtTip;
  float m_padding = 0;  // the bubble's width without any text
};

// Holds a bubble over its object while the hero could use it.
class InterActiveTipTrigger : public Component {
 public:
  // While it is false, Show does nothing.
  bool Enabled = true;
  Vec2 OffsetPosition{0, 1.5f};  // in world units
  std::string TipContent;

  void Describe(Fields& fields) override;

  bool IsTip() const { return m_tipItem.IsSameUse(); }
  void Show();
  void Hide() { UnspawnIfHeld(m_tipItem); }

 private:
  void OnDisabled() override;
  void OnLateUpdate() override;
  Vec2 BubblePosition() const { return Object().DrawPosition() + OffsetPosition; }

  // A scene change may take it back first.
  Ref<InterActiveTipItem> m_tipItem;
};

}  // namespace qv
