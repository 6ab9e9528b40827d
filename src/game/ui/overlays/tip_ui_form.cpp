#include "game/ui/overlays/tip_ui_form.h"

#include <algorithm>

#include "engine/ui/fixed_label.h"
#include "engine/ui/layout.h"
#include "framework/ui/ui_component.h"
#include "game/services/tween.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

// A longer tip wraps.
constexpr float kMaxTextWidth = 960;
constexpr float kTipGap = 8;
// A tip that had to wait rises once the labels on the screen have stood still this long, unscaled, rather than flicker
// beside a window or a popup that is still on its way in or out.
constexpr double kSettleTime = 0.25;
// Within a frame or so of its fade, it has been read.
constexpr double kReadSlack = 0.03;

ShownFloatingTextLayer& Tips() {
  static ShownFloatingTextLayer layer(kTipGap, 0, FloatingTextLayer::Stacking::InOrder, true);
  return layer;
}

// Those that have found no place yet, in the order they came: a later one never rises before them.
std::vector<Ref<TipUIForm>>& Waiting() {
  static std::vector<Ref<TipUIForm>> waiting;
  return waiting;
}

// Those that have found their place and are on their way.
std::vector<Ref<TipUIForm>>& Risen() {
  static std::vector<Ref<TipUIForm>> risen;
  return risen;
}

// Those asked for whose forms are still loading, by serial id: their text is on its way too.
std::vector<std::pair<int, std::string>>& Loading() {
  static std::vector<std::pair<int, std::string>> loading;
  return loading;
}

// How many have come, so that one that stands aside waits again in its turn.
std::uint64_t& Arrivals() {
  static std::uint64_t arrivals = 0;
  return arrivals;
}

// Where the labels on the screen stand, windows and popups among them.
std::vector<Rect> ScreenLabels() { return FixedLabel::Shown(true, Affine(), false); }

// Each has moved less than a pixel or two since the frame before, as one that bobs does.
bool Still(const std::vector<Rect>& before, const std::vector<Rect>& now) {
  constexpr float kHair = 2;  // pixels
  return std::ranges::equal(before, now, [](const Rect& a, const Rect& b) {
    return Length(a.Min - b.Min) < kHair && Length(a.Max - b.Max) < kHair;
  });
}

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
  m_arrival = ++Arrivals();
}

void TipUIForm::OnResume() {
  FramixForm::OnResume();
  Wait();
  m_rising.Start(*this, ExcuteRise(false));
}

void TipUIForm::Wait() {
  std::erase_if(Waiting(), [](const Ref<TipUIForm>& tip) { return !tip.IsSameUse(); });
  if (std::ranges::any_of(Waiting(), [this](const Ref<TipUIForm>& tip) { return tip == this; })) return;
  const auto after =
      std::ranges::find_if(Waiting(), [this](const Ref<TipUIForm>& tip) { return tip->m_arrival > m_arrival; });
  Waiting().emplace(after, this);
}

// A window that opened over it leaves it no room: it is shown anew, whole, in its turn, once there is room again. One
// that has been read already, and only fades or has faded out in this very frame, goes.
void TipUIForm::StandAside() {
  if (Clock::PreciseRealTime() - m_startTime + kReadSlack >= m_delayFadeTime) return Close(true);
  m_moving.Stop();
  m_fading.Stop();
  m_cg->Alpha = 0;
  std::erase_if(Risen(), [this](const Ref<TipUIForm>& tip) { return tip == this; });
  Wait();
  // The layer that asks this is busy with it: it looks for a place from the next frame on.
  m_rising.Start(*this, ExcuteRise(true));
}

void TipUIForm::Show(TipUIFormData data) {
  std::erase_if(Loading(), [](const auto& tip) { return !MyGameEntry::UI->IsLoadingUIForm(tip.first); });
  if (ShownSince(data.TipContent)) return;
  std::string content = data.TipContent;
  if (const std::optional<int> id = UIExtension::OpenUIForm(UIFormId::TipUIForm, std::move(data));
      id && MyGameEntry::UI->IsLoadingUIForm(*id))
    Loading().emplace_back(*id, std::move(content));
}

bool TipUIForm::AnyWaiting() {
  if (UIExtension::IsLoadingUIForm(UIFormId::TipUIForm)) return true;
  return std::ranges::any_of(Waiting(), [](const Ref<TipUIForm>& tip) { return tip.IsSameUse(); });
}

std::optional<double> TipUIForm::ShownSince(std::string_view content) {
  const auto of = [&](const Ref<TipUIForm>& tip) { return tip.IsSameUse() && tip->m_txtTip->Value == content; };
  const auto loading = [&](const auto& tip) {
    return tip.second == content && MyGameEntry::UI->IsLoadingUIForm(tip.first);
  };
  if (std::ranges::any_of(Waiting(), of) || std::ranges::any_of(Loading(), loading)) return Clock::PreciseRealTime();
  const auto risen = std::ranges::find_if(Risen(), of);
  return risen != Risen().end() ? std::optional((*risen)->m_startTime) : std::nullopt;
}

void TipUIForm::OnClose(bool isShutdown, const UserData& userData) {
  std::erase_if(Waiting(), [this](const Ref<TipUIForm>& tip) { return tip == this; });
  std::erase_if(Risen(), [this](const Ref<TipUIForm>& tip) { return tip == this; });
  FramixForm::OnClose(isShutdown, userData);
}

// A window that leaves it no room, as one across the middle of the screen does, holds it back unseen until the window
// closes, rather than let it be drawn over the window; those that came after it wait behind it.
Routine TipUIForm::ExcuteRise(bool fromNextFrame) {
  m_cg->Alpha = 0;
  if (fromNextFrame) co_await NextFrame();
  // A window on its way in or out, or a popup that follows a falling pickup, may yet come into its way: one that has
  // had to wait tries for a place only once the labels on the screen have stood still for a moment.
  bool waited = fromNextFrame;
  double stillSince = Clock::PreciseRealTime();
  std::vector<Rect> labels = ScreenLabels();
  while (true) {
    std::vector<Rect> shown = ScreenLabels();
    if (!Still(labels, shown)) stillSince = Clock::PreciseRealTime();
    labels = std::move(shown);
    const bool settled = !waited || Clock::PreciseRealTime() - stillSince >= kSettleTime;
    if (settled && Waiting().front() == this && TakePlace()) break;
    waited = true;
    co_await NextFrame();
  }
  Waiting().erase(Waiting().begin());
  std::erase_if(Risen(), [](const Ref<TipUIForm>& tip) { return !tip.IsSameUse(); });
  Risen().emplace_back(this);
  m_cg->Alpha = 1;
  m_moving.Start(*this,
                 RealTween(m_moveTime, [this](float progress) { m_tfParent->SetLocalPosition(PathAt(progress)); }));
  m_fading.Start(*this, ExcuteFade());
}

bool TipUIForm::TakePlace() {
  m_lift = {};
  m_startTime = Clock::PreciseRealTime();
  m_tfParent->SetLocalPosition(PathAt(0));
  RebuildLayout(*m_tfParent);
  const std::optional<Vec2> shift = Tips().Enter(*this, Object().Get<RectTransform>().WorldBounds());
  if (shift) MoveBy(*shift);
  return shift.has_value();
}

// The layer measures on the screen, and the tip moves in its parent's space.
void TipUIForm::MoveBy(Vec2 shift) {
  const Vec2 local = m_tfParent->Parent()->Matrix().Inverse().Vector(shift);
  m_lift += local;
  m_tfParent->SetLocalPosition(m_tfParent->LocalPosition() + local);
}

Vec2 TipUIForm::PathAt(float progress) const {
  return Lerp(m_tfStartPosition->LocalPosition(), m_tfEndPosition->LocalPosition(), progress) + m_lift;
}

std::optional<Rect> TipUIForm::BoundsIn(float seconds) {
  const float age = static_cast<float>(Clock::PreciseRealTime() - m_startTime) + seconds;
  if (age >= m_delayFadeTime + m_fadeTime) return std::nullopt;
  const Vec2 offset = PathAt(Progress(age, m_moveTime)) - m_tfParent->LocalPosition();
  const Rect bounds = m_tfParent->Get<RectTransform>().WorldBounds();
  const Vec2 shift = m_tfParent->Parent()->Matrix().Vector(offset);
  return bounds.Shifted(shift);
}

Routine TipUIForm::ExcuteFade() {
  co_await RealSeconds(m_delayFadeTime);
  co_await UIExtension::FadeToAlpha(&*m_cg, 0, m_fadeTime);
  Close(true);
}

}  // namespace qv
