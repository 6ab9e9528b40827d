// A line of text that floats up and fades away by itself. ShowTip opens one.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

struct TipUIFormData {
  std::string TipContent;  // already localized
  bool Plain = false;      // without tags
};

class TipUIForm : public FramixForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  Routine ExcuteFade();

  // Seconds.
  float m_moveTime = 2;
  float m_delayFadeTime = 1.5f;
  float m_fadeTime = 0.5f;

  Child<Text> m_txtTip{this, "Label"};
  Child<> m_tfParent{this, "Tip"};
  Child<CanvasGroup> m_cg{this, "Tip"};
  Child<> m_tfStartPosition{this, "Start"};
  Child<> m_tfEndPosition{this, "End"};
};

}  // namespace qv
