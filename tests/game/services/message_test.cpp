#include "engine/core/text.h"
#include "game/service_paths.h"
#include "game/services/message/message_component.h"
#include "game/services/utilities/json_helpers.h"
#include "game/title_fixture.h"
#include "game/ui/base/form_text.h"

namespace qv {
namespace {

class MessageBar : public TitleScreenTest {
 protected:
  void Announce(std::vector<MessageContent> messages, Language language = Language::English) {
    MyGameEntry::Localization->CurrentLanguage = language;
    MessageData data;
    data.MessageSet[language] = std::move(messages);
    MyGameEntry::MyMessage->MyMessageData = std::move(data);
    Subscribe<ShowMessageBarEventArgs>(this, [this](const ShowMessageBarEventArgs& shown) {
      m_shown.push_back(fmt::format("{}@{:.1f}", shown.Message.Message, Clock::Time() - m_start));
    });
    m_start = Clock::Time();
    MyGameEntry::MyMessage->ExcuteMessage();
  }

  std::vector<std::string> m_shown;
  double m_start = 0;
};

TEST_F(MessageBar, AnnouncesTheHighestRankFirstAndRepeatsOnlyLoopingMessages) {
  ReachTitle();
  Announce({{.Rank = 1, .Message = "one"},
            {.Rank = 3, .Message = "three", .FirstDalayTime = 0.5f, .LoopShow = true, .LoopTime = 2.5f},
            {.Rank = 2, .Message = "twoA"},
            {.Rank = 2, .Message = "twoB"}});
  Game().StepSeconds(5.6f);
  // Same-rank messages start in the reverse of their order in the reply.
  EXPECT_THAT(m_shown, testing::ElementsAre("twoB@0.0", "twoA@0.0", "one@0.0", "three@0.5", "three@3.0", "three@5.5"));
  EXPECT_EQ(TakeTip(), "three");
}

// What the latest tip shows, letter by letter.
std::string ShownTip() {
  std::string shown;
  Text& label = FindNamed(UIExtension::GetUIForm(UIFormId::TipUIForm)->Object(), "Label").Get<Text>();
  for (const TextLayout::Character& letter : label.Layout().Characters()) AppendCodePoint(shown, letter.CodePoint);
  return shown;
}

TEST_F(MessageBar, AMessageThatRepeatsAtOnceWaitsForItsTipAndShowsItsTagsAsWritten) {
  ReachTitle();
  const std::string message = "<color=#ff0000>Sale</color> <b>now</b>";
  Announce({{.Message = message, .LoopShow = true, .LoopTime = 0}});
  long most = 0;
  for (int frame = 0; frame < 500; ++frame) {
    Step();
    most = std::max(most, std::ranges::count(Game().FormNames(), "TipUIForm"));
    if (frame == 10) {
      EXPECT_EQ(ShownTip(), message);
    }
  }
  EXPECT_EQ(m_shown.size(), 5u) << testing::PrintToString(m_shown);
  EXPECT_EQ(most, 1);
  // The game's own tips still read their tags.
  MyGameEntry::MyMessage->StopAllRoutines();
  Game().StepSeconds(2.1f);
  ShowTip("<b>Done</b>");
  Step(2);
  EXPECT_EQ(ShownTip(), "Done");
}

TEST_F(MessageBar, TraditionalChineseFallsBackToSimplifiedAndOtherLanguagesGetNothing) {
  ReachTitle();
  Announce({{.Message = "简体"}}, Language::ChineseSimplified);
  MyGameEntry::Localization->CurrentLanguage = Language::ChineseTraditional;
  ASSERT_NE(MyGameEntry::MyMessage->GetCurrentLanguageTypeMessage(), nullptr);
  MyGameEntry::Localization->CurrentLanguage = Language::French;
  EXPECT_EQ(MyGameEntry::MyMessage->GetCurrentLanguageTypeMessage(), nullptr);
}

TEST_F(MessageBar, TheServiceMessagesOfThePlayersLanguageShowAsTips) {
  TestServer server;
  UseQuietService(server, Options);
  server.Serve(
      "/Android/VersionInfo/Version.txt",
      {.Body = R"({"MessageSet": {"English": [{"Rank": 1, "Message": "The tower is open", "FirstDalayTime": 5}],
                                           "Japanese": [{"Rank": 1, "Message": "x"}]}})"});
  ReachTitle();
  ASSERT_TRUE(MyGameEntry::MyMessage->MyMessageData.has_value());
  Game().StepSeconds(5);
  EXPECT_EQ(TakeTip(), "The tower is open");
  // Before the server goes: a download still on its way would find nobody to answer.
  QuitGame();
}

TEST_F(MessageBar, ReadsTheServiceReplyByItsMemberNames) {
  const auto data = QuillonJsonHelper::ToObject<MessageData>(
      R"({"MessageSet": {"English": [{"Rank": 2, "Message": "hi", "FirstDalayTime": 1.5, "LoopShow": true,
          "LoopTime": 30}]}, "LatestGameVersion": "1.0.0"})");
  const std::vector<MessageContent>* english = data.MessageSet.Find(Language::English);
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->at(0).Message, "hi");
  EXPECT_FLOAT_EQ(english->at(0).FirstDalayTime, 1.5f);
}

}  // namespace
}  // namespace qv
