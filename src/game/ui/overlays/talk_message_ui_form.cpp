#include "game/ui/overlays/talk_message_ui_form.h"

#include "engine/core/text.h"
#include "engine/ui/layout.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/talk_events.h"
#include "game/events/ui_events.h"
#include "game/services/camera/camera_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/controls/player_input_main_ui_form.h"

namespace qv {
namespace {

// In canvas units: between the bubble and the side of the screen, and between the tail and the bubble's round corner.
constexpr float kScreenMargin = 12;
constexpr float kTailMargin = 22;
// The room at the bubble's right that Next takes, with a little to spare, key cap and hand alike: the text of a line
// that waits for the key keeps out of it.
constexpr float kNextRoom = 38;
// The tail hangs below the bubble, and must clear the head of a standing speaker.
constexpr float kTailLength = 14;

bool IsChinese(Language language) {
  return language == Language::ChineseSimplified || language == Language::ChineseTraditional;
}

}  // namespace

void TalkMessageUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("Rise", m_rise);
  fields("BottomRoom", m_bottomRoom);
  fields("TopRoom", m_topRoom);
  fields("MaxHorizontalSize", m_maxHorizontalSize);
}

void TalkMessageUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen(&TalkMessageUIForm::OnRequestSetMessageEvent);
  Listen(&TalkMessageUIForm::OnSetFollowTargetEvent);
  m_data = userData.ValueOr<TalkMessageUIFormData>();
  FitBubbleTo("");
}

void TalkMessageUIForm::OnResume() {
  FramixForm::OnResume();
  if (!m_data.MessageContents.empty()) SetMessage(m_data.MessageContents);
}

void TalkMessageUIForm::OnLateUpdate() { FollowTarget(); }

void TalkMessageUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (isShutdown) return;
  m_txtMessage->Value.clear();
  std::exchange(m_data, {}).CloseCallBack();
}

bool TalkMessageUIForm::IsOwner(const ObjectBaseEntity* entity) const { return entity && m_data.Owner == entity; }

void TalkMessageUIForm::OnRequestSetMessageEvent(const RequestSetMessageInTalkMessageUIFormEventArgs& request) {
  if (IsOwner(request.Target)) SetMessage(request.Message);
}

void TalkMessageUIForm::OnSetFollowTargetEvent(const SetTalkMessageFollowTargetEventArgs& request) {
  if (IsOwner(request.Owner)) m_data.Target = request.FollowTarget;
}

void TalkMessageUIForm::SetMessage(std::string message) {
  m_typing.Start(*this, ExcuteShowMessage(std::move(message)));
}

std::string_view TalkMessageUIForm::ShownText() const {
  return FirstCodePoints(m_txtMessage->Value, m_txtMessage->ShownCharacters);
}

// The characters follow the clock rather than the frames, so that the pace is the same at any frame rate.
Routine TalkMessageUIForm::ExcuteShowMessage(std::string message) {
  FitBubbleTo(message);
  const int count = CountCodePoints(message);
  const float seconds = count * SecondsPerCharacter();
  for (float elapsed = 0; elapsed < seconds; elapsed += Clock::Delta()) {
    m_txtMessage->ShownCharacters = 1 + TruncateToInt(count * elapsed / seconds);
    co_await NextFrame();
  }
  m_txtMessage->ShownCharacters = count;
  co_await Seconds(m_data.DelayTime);

  const auto onFinished = m_data.ShowFinishedCallBack;
  onFinished(m_data.Target.Get(), message);
  if (m_data.AutoClose && IsActive()) {
    Close(true);
    co_return;
  }
  ShowNext(m_data.WaitsForKey);
}

// The key while the player plays on the keyboard, as the controls show theirs, and the control once he plays by touch.
void TalkMessageUIForm::ShowNext(bool shown) {
  m_goNext.Show(shown);
  if (!shown) return;
  const auto* controls =
      dynamic_cast<const PlayerInputMainUIForm*>(UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm));
  const bool keys = !controls || controls->ShowsKeyHints();
  m_goNextKey.Show(keys);
  m_goNextHand.Show(!keys);
}

// The bubble has its final size before the first character shows.
void TalkMessageUIForm::FitBubbleTo(const std::string& message) {
  ShowNext(false);
  m_txtMessage->Value = message;
  m_txtMessage->ShownCharacters = 0;
  m_txtMessage->Frame().SetWidth(std::min(m_txtMessage->PreferredWidth(), m_maxHorizontalSize));
  LayoutGroup& layout = m_tfWindowParent.Object().Get<LayoutGroup>();
  if (!m_rightPadding) m_rightPadding = layout.Padding.High.x;
  layout.Padding.High.x = m_data.WaitsForKey ? std::max(*m_rightPadding, kNextRoom) : *m_rightPadding;
  RebuildLayout(m_tfWindowParent.Object());
  FollowTarget();
}

float TalkMessageUIForm::SecondsPerCharacter() const {
  if (IsChinese(MyGameEntry::Localization->CurrentLanguage)) return m_data.CharDelayTime;
  return m_data.CharDelayTime / m_data.OtherLanguageCharSpeedRatio;
}

void TalkMessageUIForm::FollowTarget() {
  if (!m_data.Target) return;
  const Rect view = m_tfViewParent->Area();
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  const auto inView = [&](Vec2 world) { return view.Min + camera.WorldToViewport(world) * view.Size(); };
  const Vec2 speaker = m_data.Target->DrawPosition();
  const Vec2 target = inView(speaker);

  // The bubble rises a height of the world over its speaker, as far on a tall screen, which shows the world larger,
  // as on a wide one.
  const float reach = (view.Size().x - m_tfWindowParent->Width()) / 2 - kScreenMargin;
  const float height = inView(speaker + Vec2(0, m_rise)).y + m_data.HeightOffset + kTailLength;
  const float lowest = view.Min.y + m_bottomRoom;
  const float highest = std::max(std::min(view.Max.y - m_topRoom, view.Max.y - m_tfWindowParent->Height()), lowest);
  const Vec2 place{Clamp(target.x, -reach, reach), Clamp(height, lowest, highest)};
  m_tfWindowParent.Object().SetLocalPosition(place);

  // A speaker off the side of the screen is pointed at from the bubble's side.
  const float offset = target.x - place.x;
  const float halfWidth = m_tfWindowParent->Width() / 2;
  m_tfLeftArrow.Show(offset <= -halfWidth);
  m_tfRightArrow.Show(offset >= halfWidth);
  m_tfArrow.Show(std::abs(offset) < halfWidth);
  const float tailReach = std::max(halfWidth - kTailMargin, 0.f);
  m_tfArrow->SetLocalPosition({Clamp(offset, -tailReach, tailReach), m_tfArrow->LocalPosition().y});
}

}  // namespace qv
