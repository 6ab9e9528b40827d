// The notice, mailbox, billboard and code box as a player of each language sees them.
#include "engine/core/json.h"
#include "engine/ui/text/text.h"
#include "game/online/ads/billboard.h"
#include "game/online/mail/mail_box.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/service_fixture.h"
#include "game/shell/game_manager_component.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"

namespace qv {
namespace {

constexpr const char* kLocales[] = {"en_US", "zh_CN", "zh_TW"};

// Each test starts a new game per language through InLocale, and judges the open forms with one of
// the two checks below.
class OnlineForms : public ServiceTest {
 protected:
  // Walks every text below the UI root but judges only the active ones, so it tells about what is
  // open at the moment of the call. Call it while the form in question is shown.
  static void ExpectNothingSpills() {
    for (Text* text : MyGameEntry::MyUIFill->UIRoot().Object().FindAllInChildren<Text>()) {
      if (text->IsActive()) {
        EXPECT_FALSE(text->Spills()) << text->Object().Name << ": " << text->Value;
      }
    }
  }
  // The same walk with the other measure, for texts of ordinary length; the over-long service
  // texts are held to ExpectNothingSpills.
  static void ExpectNothingOverflows() {
    for (Text* text : MyGameEntry::MyUIFill->UIRoot().Object().FindAllInChildren<Text>()) {
      if (text->IsActive()) {
        EXPECT_FALSE(text->Overflows()) << text->Value;
      }
    }
  }
  // Ends the running game before anything else, since the folder it keeps its files in goes with
  // the emplace below. The options are for the next launch, which the caller starts with
  // ReachTitle or Enter.
  void InLocale(const char* locale) {
    QuitGame();
    m_folder.emplace();
    Options.Engine.DataFolder = m_folder->Path();
    Options.Framework.Locale = locale;
  }

  // Empty until the first InLocale; each further call destroys the former folder and makes a new
  // one, so no run finds what another language's run saved.
  std::optional<TempFolder> m_folder;
};

TEST_F(OnlineForms, TheNoticeShowsTheLanguageOfThePlayerWithItsParagraphs) {
  Server.Serve(kNoticePath, {.Body = R"({"SetData": {
      "English": {"Language": "English", "Content": "Servers rest tonight.\n\nSee you tomorrow.", "DateTime": "1 May"},
      "ChineseSimplified": {"Language": "ChineseSimplified", "Content": "今晚维护。\n\n明天见。", "DateTime": "5月1日"}}})"});
  const struct {
    const char* Locale;
    const char* Content;
    const char* Date;
  } cases[] = {{"en_US", "Servers rest tonight.\n\nSee you tomorrow.", "1 May"},
               {"zh_CN", "今晚维护。\n\n明天见。", "5月1日"},
               {"zh_TW", "今晚维护。\n\n明天见。", "5月1日"}};  // no Traditional notice: the Simplified one
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Locale);
    InLocale(c.Locale);
    ReachTitle();
    // The notice may arrive some frames after the title, so its data is awaited before the button
    // is tapped.
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyGameManager->GetCurrentNoticeData() != nullptr; }));
    Game().Tap("Notice");
    ASSERT_TRUE(StepUntil([this] { return Game().HasForm("NoticeUIForm"); }));
    EXPECT_EQ(TextOf(UIFormId::NoticeUIForm, "Message"), c.Content);
    EXPECT_EQ(TextOf(UIFormId::NoticeUIForm, "Date"), c.Date);
    ExpectNothingOverflows();
    Game().Tap("Close");
    EXPECT_FALSE(Game().HasForm("NoticeUIForm"));
  }
}

// With the bundled service: the welcome letter, the billboard's question and the code box.
TEST_F(OnlineForms, TheMailboxBillboardAndCodeBoxFitInEveryLanguage) {
  // Drops the address of the test server, which the ServiceTest constructor put here. It has to
  // happen before the first Enter.
  Options.Framework.ServiceUrl.clear();
  for (const char* locale : kLocales) {
    SCOPED_TRACE(locale);
    InLocale(locale);
    Game().Enter();
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyMailBox->MailBoxInfo.has_value(); }));
    Use<MailBox>();
    ASSERT_TRUE(Game().HasForm("MailBoxUIForm"));
    EXPECT_FALSE(TextOf(UIFormId::MailBoxUIForm, "Heading").empty());
    ExpectNothingOverflows();
    Game().Tap("Close");

    Use<BillboardItem>();
    ASSERT_TRUE(Game().HasForm("BillboardUIForm"));
    ExpectNothingOverflows();
    Game().Tap("Close");
    EXPECT_FALSE(Game().HasForm("BillboardUIForm"));

    // The button need not be ready in the frame in which the billboard closes, hence the wait.
    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Setting"); }));
    Game().Tap("Setting");
    EXPECT_TRUE(Game().CanTap("Field") && Game().CanTap("Redeem"));
    ExpectNothingOverflows();
  }
}

// Whatever the service writes stays inside its frame: wrapped, made smaller, and at last cut short.
TEST_F(OnlineForms, LongServiceTextsStayInsideTheirFrames) {
  std::string chinese;
  // A loop, because the fill constructor of std::string repeats single bytes and this character
  // takes three in UTF-8: 150 of them make 450 bytes. Neither text has a space at which a line
  // could break.
  for (int i = 0; i < 150; ++i) chinese += "邮";
  const struct {
    const char* Locale;
    const char* Language;
    std::string Text;
  } cases[] = {{"en_US", "English", std::string(300, 'W')}, {"zh_CN", "ChineseSimplified", chinese}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Locale);
    const auto body = [](Json::Object root) { return Json(std::move(root)).Dump(); };
    // Title, content, author and date all take the long text, so the whole letter is strained at
    // once.
    const Json mail = Json::Object{{"ID", 1},    {"Title", c.Text}, {"Content", c.Text}, {"ImageURL", ""},
                                   {"Gold", 10}, {"Diamond", 0},    {"Author", c.Text},  {"DateTime", c.Text}};
    const Json notice = Json::Object{{"Language", c.Language}, {"Content", c.Text}, {"DateTime", c.Text}};
    const Json message = Json::Object{{"Message", c.Text}};
    const Json::Array mails{Json::Object{{"MailBoxData", Json::Object{{c.Language, mail}}}}};
    // The answers must be in place before InLocale and ReachTitle bring up the next game, which is
    // the one that reads them.
    Server.Serve(kMailBoxPath, {.Body = body({{"MailBoxItemSet", mails}})});
    Server.Serve(kNoticePath, {.Body = body({{"SetData", Json::Object{{c.Language, notice}}}})});
    Server.Serve("/Android/VersionInfo/Version.txt",
                 {.Body = body({{"MessageSet", Json::Object{{c.Language, Json::Array{message}}}}})});
    InLocale(c.Locale);
    ReachTitle();
    ASSERT_TRUE(StepUntil([this] { return Game().HasForm("TipUIForm"); }));
    ExpectNothingSpills();
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyGameManager->GetCurrentNoticeData() != nullptr; }));
    Game().Tap("Notice");
    ASSERT_TRUE(StepUntil([this] { return Game().HasForm("NoticeUIForm"); }));
    // The label must still hold the whole text: fitting it into the frame may change how it is
    // drawn, but not its value.
    EXPECT_EQ(TextOf(UIFormId::NoticeUIForm, "Message"), c.Text);
    ExpectNothingSpills();
    Game().Tap("Close");

    Game().Enter();
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyMailBox->MailBoxInfo.has_value(); }));
    Use<MailBox>();
    ASSERT_TRUE(Game().HasForm("MailBoxUIForm"));
    EXPECT_EQ(TextOf(UIFormId::MailBoxUIForm, "Heading"), c.Text);
    ExpectNothingSpills();
  }
}

}  // namespace
}  // namespace qv
