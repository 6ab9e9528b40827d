#include "game/items/effects/readout_items.h"

#include "engine/core/random.h"
#include "engine/scene/decoration_random.h"
#include "framework/framework.h"
#include "game/services/camera/camera_component.h"
#include "game/services/tween.h"

namespace qv {
namespace {

constexpr Color kCriticalYellow = Color::Rgb(0xffeb04);
constexpr float kStageSeconds = 0.3f;
constexpr float kShakeDistance = 0.1f;
// Each stage ends in the frame after its time is up, and the next begins after that.
constexpr float kNumberSeconds = 3 * kStageSeconds + 0.15f;
constexpr float kWordFadeSeconds = 1;
// Between two texts over play. More than a jumping number moves in a hundredth of a second.
constexpr float kPlayTextGap = 0.1f;
// How many places to either side a text over play may take, so that a flurry spreads rather than piles up.
constexpr int kPlayTextColumns = 2;
constexpr float kLossSpeed = 0.6f;  // bars a second
constexpr Vec2 kBubblePadding{48, 24};
constexpr float kWidestBubble = 600;

// Clear of the numbers, words and labels that are already there. One over someone out of view is not shown.
template <class Item>
bool KeepClear(Item& item) {
  const std::optional<Vec2> shift = EnterPlayLayer(item);
  if (!shift) {
    item.GiveWay();
    return false;
  }
  item.Object().Translate(*shift);
  return true;
}

float Age(double startTime) { return static_cast<float>(Clock::PreciseRealTime() - startTime); }

Rect PlayView() {
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  return Rect::Around(camera.Object().Position(), camera.ViewSize());
}

float DrawDrift(RandomStream& random) {
  if (random.Range(0, 2) == 0) return 0.5f;
  return random.Range(0, 2) == 0 ? -0.5f : -1;
}

}  // namespace

std::optional<Vec2> EnterPlayLayer(FloatingText& text) {
  static ShownFloatingTextLayer layer(kPlayTextGap, kPlayTextColumns, FloatingTextLayer::Stacking::Nearest, false,
                                      &PlayView);
  return layer.Enter(text, PlayView());
}

void GeneralDamageItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Text", m_txtmDamage);
  fields("Jump", m_acvJump);
  fields("CriticalScale", m_criticalScale);
}

void GeneralDamageItem::SetDamageValue(float damage, bool isCritical) {
  m_txtmDamage->Value = fmt::format("{:.7G}", damage);
  m_txtmDamage->Color = isCritical ? kCriticalYellow : kWhite;
  m_txtmDamage->Object().SetLocalScale(Vec2(isCritical ? m_criticalScale : 1));
  StartShakeEffect(false);
  // A number only decorates: whether it finds room among the texts of the language, and how many frames it shakes
  // for, must not change the run.
  m_random = DecorationStream(Object());
  m_drift = DrawDrift(m_random);
  m_startTime = Clock::PreciseRealTime();
  m_txtmDamage->Object().SetLocalPosition(JumpOffset(0));
  if (KeepClear(*this)) StartJumpEffect(true);
}

void GeneralDamageItem::StartJumpEffect(bool value) { m_corJumpEffect.StartOrStop(*this, value, JumpEffect()); }

void GeneralDamageItem::StartShakeEffect(bool value) {
  m_corExcuteShakeEffect.StartOrStop(*this, value, ExcuteShakeEffect());
}

Routine GeneralDamageItem::JumpEffect() {
  co_await RealTween(kStageSeconds, [this](float done) { m_txtmDamage->Object().SetLocalPosition(JumpOffset(done)); });
  StartShakeEffect(true);
}

// At rest after the jump, trembling within the shake's reach until it has faded.
std::optional<Rect> GeneralDamageItem::BoundsIn(float seconds) {
  const float age = Age(m_startTime) + seconds;
  if (age >= kNumberSeconds) return std::nullopt;
  const Vec2 offset = JumpOffset(Progress(age, kStageSeconds)) - m_txtmDamage->Object().LocalPosition();
  const Rect bounds = m_txtmDamage->WorldBounds().Shifted(Object().Matrix().Vector(offset));
  if (age < kStageSeconds) return bounds;
  return bounds.Grown(Vec2(kShakeDistance));
}

Routine GeneralDamageItem::ExcuteShakeEffect() {
  SceneObject& number = m_txtmDamage->Object();
  const Vec2 rest = number.LocalPosition();
  co_await RealTween(kStageSeconds, [&](float) {
    if (Clock::RealDelta() > 0) number.SetLocalPosition(rest + m_random.InsideUnitCircle() * kShakeDistance);
  });
  co_await RealTween(kStageSeconds, [this](float done) { m_txtmDamage->Color.a = 1 - done; });
  Unspawn();
}

void BattleStatusTextItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Text", m_textMesh);
}

void BattleStatusTextItem::SetData(std::string content, Color color, float delayTime) {
  m_textMesh->Value = std::move(content);
  m_textMesh->Color = color;
  m_endTime = Clock::PreciseRealTime() + delayTime + kWordFadeSeconds;
  if (KeepClear(*this)) StartRoutine(FadeAfter(delayTime));
}

std::optional<Rect> BattleStatusTextItem::BoundsIn(float seconds) {
  if (Age(m_endTime) + seconds >= 0) return std::nullopt;
  return m_textMesh->WorldBounds().Shifted(Object().Up() * seconds);
}

void BattleStatusTextItem::OnUpdate() { Object().Translate(Object().Up() * Clock::RealDelta()); }

Routine BattleStatusTextItem::FadeAfter(float delayTime) {
  co_await RealSeconds(delayTime);
  co_await RealTween(kWordFadeSeconds, [this](float done) { m_textMesh->Color.a = 1 - done; });
  Unspawn();
}

void TalkMessageItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Bubble", m_bubble);
  fields("Text", m_text);
}

void TalkMessageItem::SetData(std::string message) {
  m_text->Value = std::move(message);
  m_text->ShownCharacters = 0;
  const float width = std::min(m_text->PreferredWidth() + kBubblePadding.x, kWidestBubble);
  m_bubble->SetSize({width, m_bubble->Height()});
  m_bubble->SetSize({width, m_text->PreferredHeight() + kBubblePadding.y});
}

void TalkMessageItem::OnUpdate() {
  if (m_text->ShownCharacters < std::ssize(m_text->Value)) ++m_text->ShownCharacters;
}

void HpItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("LeftPoint", m_tfLeftPoint);
  fields("Loss", m_loss);
  fields("Text", m_txt);
}

void HpItem::SetData() { m_txt->Object().SetActive(Framework::Get().Options().Development); }

void HpItem::SetPercent(float percent, int currentHp, int totalHp) {
  m_tfLeftPoint->SetLocalScale({percent > 0 ? Clamp01(percent) : 0, 1});
  if (m_txt->Object().IsActiveSelf()) m_txt->Value = fmt::format("{}/{}", currentHp, totalHp);
}

void HpItem::OnUpdate() {
  const float drained = m_loss->LocalScale().x - kLossSpeed * Clock::Delta();
  m_loss->SetLocalScale({std::max(drained, m_tfLeftPoint->LocalScale().x), 1});
}

}  // namespace qv
