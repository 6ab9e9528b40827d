// Conversations: the one that the player steps through with the function button, and the greeting of a boss.
#include <deque>

#include "framework/ui/ui_component.h"
#include "game/events/hero_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/interaction/standing_action.h"
#include "game/ui/overlays/talk_message_ui_form.h"

namespace qv {
namespace {

// Of the bubble, in canvas units.
constexpr float kTalkHeightOffset = 10;
constexpr float kGreetingHeightOffset = 20;

// Nothing harms the hero in a conversation, and his bubble goes when it ends.
class Conversation : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  void Begin() {
    Hero().BattleProperty = BattlePropertyType::DisAttack;
    Halt();
  }

  void End() {
    m_subscriptions.Clear();
    if (m_talkMessageUIFormID) MyGameEntry::UI->CloseUIForm(*m_talkMessageUIFormID);
    m_talkMessageUIFormID.reset();
    Hero().BattleProperty = BattlePropertyType::Idle;
  }

  void Gesture() { PlayAnimation("Talk", false); }

  void StandAndListen() {
    Halt();
    if (Animation().IsPlayEnd("Talk")) PlayAnimation("Idle", true);
  }

  void OpenBubble(TalkMessageUIFormData bubble) {
    bubble.Owner = &Hero();
    m_talkMessageUIFormID = UIExtension::OpenUIForm(UIFormId::TalkMessageUIForm, std::move(bubble));
  }

  Subscriptions m_subscriptions;

 private:
  std::optional<int> m_talkMessageUIFormID;
};

class FsmHeroTalk : public Conversation {
 public:
  using Conversation::Conversation;

 private:
  void OnEnter() override {
    m_subscriptions.Add<TryEnableFunctionObjectEventArgs>(this, [this] { m_excuted = true; });
    m_subscriptions.Add<RequestLeaveTalkEventArgs>(this, [this] { m_isLeaving = true; });
    m_subscriptions.Add(this, &FsmHeroTalk::OnTalkMessageEvent);
    Fire(RequestEnableHeroStatusMaskEventArgs{}, this);
    Begin();
    Gesture();
    m_data = EntryData<FsmHeroTalkData>();
    m_tfTarget = Speaker();
    m_heroMessageSet.clear();
    m_messageIndex = 0;
    m_excuted = m_isHeroSpeaking = m_isLeaving = false;
    m_isTyping = HasSpeakerLine();
    if (!m_isTyping) return;
    OpenBubble({.Target = m_tfTarget,
                .MessageContents = TakeSpeakerLine(),
                .DelayTime = 0,
                .HeightOffset = kTalkHeightOffset,
                .ShowFinishedCallBack = {this, &FsmHeroTalk::OnShowFinished},
                .WaitsForKey = true});
  }

  // A press while a line is being typed is lost. Escape ends the talk at any line: its lines only tell.
  void OnFixedUpdate(float step) override {
    if (TryFall()) return;
    if (m_isLeaving) return SwitchTo(Idle);
    StandAndListen();
    if (std::exchange(m_excuted, false) && !m_isTyping) GoOn();
  }

  void OnLeave(const FsmData& next) override {
    End();
    MaskHud(false, this);
  }

  // The hero's replies come before the speaker's next line.
  void GoOn() {
    m_isHeroSpeaking = !m_heroMessageSet.empty();
    if (m_isHeroSpeaking) return ShowLine(&Hero().Object(), TakeReply());
    if (HasSpeakerLine()) return ShowLine(m_tfTarget.Get(), TakeSpeakerLine());
    SwitchTo(Idle);
  }

  void ShowLine(SceneObject* speaker, std::string text) {
    m_isTyping = true;
    Gesture();
    Fire(SetTalkMessageFollowTargetEventArgs{.Owner = &Hero(), .FollowTarget = speaker}, this);
    Fire(RequestSetMessageInTalkMessageUIFormEventArgs{.Target = &Hero(), .Message = std::move(text)}, this);
  }

  void OnShowFinished(SceneObject* speaker, const std::string& text) {
    m_isTyping = false;
    if (m_isHeroSpeaking) return;
    // A copy, as whoever hears one of these may start another talk.
    const std::vector<TalkMessageEventData> events = m_data.MessageSet[m_messageIndex - 1].EventDatas;
    for (const TalkMessageEventData& event : events) {
      Fire(TalkMessageEventEventArgs{.EventKey = event.EventKey, .EventValue = event.EventValue}, this);
    }
  }

  void OnTalkMessageEvent(const TalkMessageEventEventArgs& event) {
    if (event.EventKey == "HeroTalkMessage") m_heroMessageSet.push_back(event.EventValue);
  }

  Ref<SceneObject> Speaker() const {
    const auto* used = dynamic_cast<const Component*>(static_cast<ArdunEntity&>(Hero()).CurrentInterActive());
    return used ? Ref<SceneObject>(&used->Object()) : m_data.Target;
  }

  bool HasSpeakerLine() const { return m_messageIndex < m_data.MessageSet.size(); }
  std::string TakeSpeakerLine() { return Localize(m_data.MessageSet[m_messageIndex++].Message); }
  std::string TakeReply() {
    std::string reply = Localize(m_heroMessageSet.front());
    m_heroMessageSet.pop_front();
    return reply;
  }

  FsmHeroTalkData m_data;
  Ref<SceneObject> m_tfTarget;
  std::size_t m_messageIndex = 0;            // of the speaker's next line
  std::deque<std::string> m_heroMessageSet;  // text keys
  bool m_excuted = false;                    // the function button, since the last step
  bool m_isLeaving = false;                  // Escape, since the last step
  bool m_isTyping = false;
  bool m_isHeroSpeaking = false;
};

// The boss speaks; the hero answers each line whose key has a twin that ends in "_Hero".
class FsmHeroSayHello : public Conversation {
 public:
  using Conversation::Conversation;

 private:
  void OnEnter() override {
    m_subscriptions.Add(this, &FsmHeroSayHello::OnEnemyTalkMessageEndEvent);
    m_subscriptions.Add<BossSayHelloFinishedEventArgs>(this, &FsmHeroSayHello::OnBossSayHelloFinishedEvent);
    Begin();
    PlayAnimation(true);
    if (Boss()) Hero().SetBodyDirection(Hero().GetTargetHorizontalDirection(Boss()->Position()));
  }

  void OnFixedUpdate(float step) override { StandAndListen(); }
  void OnLeave(const FsmData& next) override { End(); }

  Ref<ObjectBaseEntity> Boss() const { return EntryData<FsmHeroNoneData>().Target; }

  void OnEnemyTalkMessageEndEvent(const EnemyTalkMessageEndEventArgs& line) {
    if (line.Target != Boss().Get()) return;
    const std::string replyKey = line.Message + "_Hero";
    if (!MyGameEntry::Localization->HasRawString(replyKey)) return Fire(HeroNotHasTalkMessageEventArgs{}, this);
    CachedMessageKey = Localize(replyKey);
    OpenBubble({.Target = &Hero().Object(),
                .MessageContents = CachedMessageKey,
                .HeightOffset = kGreetingHeightOffset,
                .ShowFinishedCallBack = {this, &FsmHeroSayHello::OnShowFinished},
                .AutoClose = true});
    Gesture();
  }

  void OnShowFinished(SceneObject* /*speaker*/, const std::string& /*reply*/) {
    Fire(HeroTalkMessageEndEventArgs{.Target = &Hero(), .Message = CachedMessageKey}, this);
  }

  void OnBossSayHelloFinishedEvent() {
    Fire(HeroSayHelloFinishedEventArgs{}, this);
    SwitchTo(Idle);
  }

  // The reply now shown.
  std::string CachedMessageKey;
};

}  // namespace

void AddTalkStates(HeroStateTable& states) {
  states.Add<FsmHeroTalk>(ObjectMotionStatusType::Talk, "Talk");
  states.Add<FsmHeroSayHello>(ObjectMotionStatusType::SayHello, "Idle");
}

}  // namespace qv
