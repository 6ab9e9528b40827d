#include "game/ui/overlays/tip_ui_form.h"
#include "game/services/tween.h"

namespace qv {
namespace {

// A longer tip wraps.
constexpr float kMaxTextWidth = 960;

}  // namespace

void TipUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("MoveTime", m_moveTime);
  fields("DelayFadeTime", m_delayFadeTime);
  fields("FadeTime", m_fadeTime);
}

void TipUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  const TipUIFormData data = userData.ValueOr<TipUIFormData>();
  m_txtTip->Value = data.TipContent;
  m_txtTip->Tags = !data.Plain;
  m_txtTip->Frame().SetWidth(std::min(m_txtTip->PreferredWidth(), kMaxTextWidth));
  m_cg->Alpha = 1;
}

void TipUIForm::OnResume() {
  FramixForm::OnResume();
  StartRoutine(Tween(m_moveTime, [this](float progress) {
    m_tfParent->SetLocalPosition(Lerp(m_tfStartPosition->LocalPosition(), m_tfEndPosition->LocalPosition(), progress));
  }));
  StartRoutine(ExcuteFade());
}

Routine TipUIForm::ExcuteFade() {
  co_await Seconds(m_delayFadeTime);
  co_await UIExtension::FadeToAlpha(&*m_cg, 0, m_fadeTime);
  Close(true);
}

}  // namespace qv
