#include "engine/core/text.h"
#include "game/service_paths.h"
#include "game/services/message/message_component.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/builtin_data_component.h"
#include "game/title_fixture.h"
#include "game/ui/base/form_text.h"
#include "game/ui/overlays/tip_ui_form.h"

namespace qv {
namespace {

class MessageBar : public TitleScreenTest {
 protected:
  // The title, and the service's reply to the launch read. It is read on another thread, and read after a test has
  // announced messages of its own, it would replace them.
  void ReachTitleWithTheReply() {
    ReachTitle();
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyMessage->MyMessageData.has_value(); }));
  }
  void Announce(std::vector<MessageContent> messages, Language language = Language::English) {
    MyGameEntry::Localization->SystemLanguage = language;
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

TEST_F(MessageBar, AnnouncesTheHighestRankFirstInTurnAndRepeatsOnlyLoopingMessages) {
  ReachTitleWithTheReply();
  Announce({{.Rank = 1, .Message = "one"},
            {.Rank = 3, .Message = "three", .FirstDalayTime = 6.5f, .LoopShow = true, .LoopTime = 2.5f},
            {.Rank = 2, .Message = "twoA"},
            {.Rank = 2, .Message = "twoB"}});
  Game().StepSeconds(11.6f);
  // Same-rank messages start in the reverse of their order in the reply. Those that are due together follow each
  // other as each tip goes, and each repeat of "three" comes its interval after the last.
  EXPECT_THAT(m_shown, testing::ElementsAre("twoB@0.0", "twoA@2.0", "one@4.0", "three@6.5", "three@9.0", "three@11.5"));
  EXPECT_EQ(TakeTip(), "three");
}

// Thousands of messages that all repeat at once: however long the file, one announcement at most comes in a frame,
// every message comes in its turn, the highest rank first, before any comes again, and at the game's own speed one tip
// is up at a time. A tip lasts its time on the unscaled clock, so only the round is sped up, and no further than its
// tips are seen: each waits until the last one's tip has found its place.
TEST_F(MessageBar, ALongFileShowsItsMessagesInTurnOneAtATime) {
  constexpr int kMessages = 2000;
  ReachTitleWithTheReply();
  std::vector<MessageContent> messages;
  std::vector<std::string> order;
  for (int i = 0; i < kMessages; ++i) {
    messages.push_back({.Rank = i % 3, .Message = fmt::format("m{}", i), .LoopShow = true});
  }
  for (int rank = 2; rank >= 0; --rank) {
    for (int i = kMessages - 1; i >= 0; --i) {
      if (i % 3 == rank) order.push_back(fmt::format("m{}", i));
    }
  }
  // A quicker clock, so that the whole round takes a few thousand frames.
  Clock::SetScale(25);
  Announce(std::move(messages));
  std::size_t mostInAFrame = 0;
  while (m_shown.size() < kMessages + 2) {
    const std::size_t before = m_shown.size();
    Step();
    mostInAFrame = std::max(mostInAFrame, m_shown.size() - before);
    ASSERT_LT(Clock::FrameCount(), 20 * kMessages) << m_shown.size() << " shown";
  }
  Clock::SetScale(1);
  Game().StepSeconds(2.5f);  // the tips of the quick round go
  long mostTips = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    mostTips = std::max(mostTips, std::ranges::count(Game().FormNames(), "TipUIForm"));
  }
  std::vector<std::string> names;
  for (const std::string& shown : m_shown) names.push_back(shown.substr(0, shown.find('@')));
  const std::vector<std::string> round(names.begin(), names.begin() + kMessages);
  EXPECT_EQ(round, order);
  EXPECT_EQ(names[kMessages], order[0]);
  EXPECT_EQ(names[kMessages + 1], order[1]);
  EXPECT_EQ(mostTips, 1);
  EXPECT_EQ(mostInAFrame, 1u);
}

// What the latest tip shows, letter by letter.
std::string ShownTip() {
  std::string shown;
  Text& label = FindNamed(UIExtension::GetUIForm(UIFormId::TipUIForm)->Object(), "Label").Get<Text>();
  for (const TextLayout::Character& letter : label.Layout().Characters()) AppendCodePoint(shown, letter.CodePoint);
  return shown;
}

TEST_F(MessageBar, AMessageThatRepeatsAtOnceWaitsForItsTipAndShowsItsTagsAsWritten) {
  ReachTitleWithTheReply();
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

// The game's own tips crowd the screen, and hold the bar's tips back for a while: the bar announces no message until
// the tip of the last one has been seen, so none of them is stacked up unseen behind the crowd.
TEST_F(MessageBar, WaitsUntilTheTipOfTheLastMessageHasBeenSeen) {
  ReachTitleWithTheReply();
  const auto seen = [](const std::string& text) {
    return std::ranges::any_of(World::Get().Root().FindAllInChildren<TipUIForm>(), [&](const TipUIForm* tip) {
      return tip->Object().IsActiveInHierarchy() && FindNamed(tip->Object(), "Tip").Get<CanvasGroup>().Alpha > 0 &&
             FindNamed(tip->Object(), "Label").Get<Text>().Value == text;
    });
  };
  for (int tip = 0; tip < 20; ++tip) ShowTip(fmt::format("The game's tip {}", tip));
  Announce({{.Rank = 3, .Message = "first"}, {.Rank = 2, .Message = "second"}, {.Rank = 1, .Message = "third"}});
  std::vector<std::string> seenFirst;  // the messages whose tips have been seen, in order
  for (int frame = 0; frame < 1500 && seenFirst.size() < 3; ++frame) {
    Step();
    for (const char* message : {"first", "second", "third"}) {
      if (seen(message) && std::ranges::count(seenFirst, message) == 0) seenFirst.emplace_back(message);
    }
    ASSERT_LE(m_shown.size(), seenFirst.size() + 1)
        << "In frame " << frame << ", announced " << testing::PrintToString(m_shown) << " while only "
        << testing::PrintToString(seenFirst) << " were seen";
  }
  EXPECT_THAT(seenFirst, testing::ElementsAre("first", "second", "third"));
}

// The list is the device's, whichever language the player chose for the game: a Japanese device whose game runs in
// English gets the Japanese list, and none where the reply has no Japanese list.
TEST_F(MessageBar, EachDeviceGetsTheListOfItsOwnLanguageWhateverTheGameSpeaks) {
  ReachTitleWithTheReply();
  MessageData data;
  data.MessageSet[Language::ChineseSimplified] = {{.Message = "简体"}};
  data.MessageSet[Language::English] = {{.Message = "English"}};
  data.MessageSet[Language::Japanese] = {{.Message = "日本語"}};
  const auto listOf = [&data](std::string_view locale, Language chosen) -> std::optional<std::string> {
    MyGameEntry::MyMessage->MyMessageData = data;
    MyGameEntry::Localization->SystemLanguage = LanguageOfLocale(locale);
    MyGameEntry::Localization->CurrentLanguage = chosen;
    const std::vector<MessageContent>* list = MyGameEntry::MyMessage->GetCurrentLanguageTypeMessage();
    if (!list) return std::nullopt;
    return list->at(0).Message;
  };
  const struct {
    std::string_view Locale;
    Language Chosen;
    std::optional<std::string> List;
  } devices[] = {
      {"zh_CN.UTF-8", Language::English, "简体"},
      {"zh", Language::ChineseTraditional, "简体"},  // Chinese without a script reads as simplified
      {"ja_JP.UTF-8", Language::English, "日本語"},
      {"en_GB.UTF-8", Language::ChineseSimplified, "English"},
      {"zh_TW.UTF-8", Language::ChineseTraditional, std::nullopt},  // not the simplified list
      {"fr_FR.UTF-8", Language::English, std::nullopt},
  };
  for (const auto& device : devices) EXPECT_EQ(listOf(device.Locale, device.Chosen), device.List) << device.Locale;
  data.MessageSet[Language::ChineseTraditional] = {{.Message = "繁體"}};
  data.MessageSet.Remove(Language::Japanese);
  EXPECT_EQ(listOf("zh_TW.UTF-8", Language::English), "繁體");
  EXPECT_EQ(listOf("ja_JP.UTF-8", Language::English), std::nullopt);
}

// A service that answers that it has no message file only warns; one that cannot be reached is an error.
TEST_F(MessageBar, AFailedRequestIsAnErrorUnlessTheServiceHasNoFile) {
  ReachTitleWithTheReply();
  std::string closedAddress;
  {
    const TestServer gone;
    closedAddress = gone.Url("/Version.txt");
  }
  const TestServer server;
  MessageData kept;
  kept.MessageSet[Language::English] = {{.Message = "kept"}};
  MyGameEntry::MyMessage->MyMessageData = kept;
  struct Case {
    std::string Address;
    LogLevel Level;
  };
  for (const auto& [address, level] :
       {Case{server.Url("/Version.txt"), LogLevel::Warning}, Case{closedAddress, LogLevel::Error}}) {
    SCOPED_TRACE(address);
    std::vector<std::pair<LogLevel, std::string>> logged;
    const LogListener log([&](LogLevel logLevel, std::string_view line) { logged.emplace_back(logLevel, line); });
    MyGameEntry::BuiltinData->BuildInfo->AndroidAppUpdateResourceUrl = address;
    MyGameEntry::MyMessage->InitAllData();
    ASSERT_TRUE(StepUntil([&] { return !logged.empty() && logged.back().second == "RequestMessage Failure."; }, 500));
    ASSERT_GE(logged.size(), 2u);
    const auto& [failureLevel, failure] = logged[logged.size() - 2];
    EXPECT_EQ(failureLevel, level) << failure;
    EXPECT_EQ(logged.back().first, LogLevel::Warning);
    if (level == LogLevel::Error) {
      EXPECT_EQ(Game().TakeErrors().size(), 1u);
    } else {
      EXPECT_EQ(failure, "HTTP status 404");
    }
  }
  EXPECT_EQ(MyGameEntry::MyMessage->MyMessageData->MessageSet.Find(Language::English)->at(0).Message, "kept");
}

TEST_F(MessageBar, TheServiceMessagesOfThePlayersLanguageShowAsTips) {
  TestServer server;
  UseQuietService(server, Options);
  server.Serve(
      "/Android/VersionInfo/Version.txt",
      {.Body = R"({"MessageSet": {"English": [{"Rank": 1, "Message": "The tower is open", "FirstDalayTime": 5}],
                                           "Japanese": [{"Rank": 1, "Message": "x"}]}})"});
  ReachTitleWithTheReply();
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
