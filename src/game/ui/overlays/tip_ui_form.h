// A line of text that floats up and fades away by itself. ShowTip opens one. Tips keep clear of each other: one that
// would be drawn over another starts higher.
#pragma once

#include "game/ui/base/floating_text.h"
#include "game/ui/base/framix_form.h"

namespace qv {

struct TipUIFormData {
  std::string TipContent;  // already localized
  bool Plain = false;      // without tags
};

class TipUIForm : public FramixForm, public FloatingText {
 public:
  void Describe(Fields& fields) override;
  std::optional<Rect> BoundsIn(float seconds) override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  Routine ExcuteFade();
  // Where the tip stands when it has come that far, from 0 to 1.
  Vec2 PathAt(float progress) const;

  // Seconds.
  float m_moveTime = 2;
  float m_delayFadeTime = 1.5f;
  float m_fadeTime = 0.5f;

  Child<Text> m_txtTip{this, "Label"};
  Child<> m_tfParent{this, "Tip"};
  Child<CanvasGroup> m_cg{this, "Tip"};
  Child<> m_tfStartPosition{this, "Start"};
  Child<> m_tfEndPosition{this, "End"};
  Vec2 m_lift;  // clear of the other tips
  double m_startTime = 0;
};

}  // namespace qv
