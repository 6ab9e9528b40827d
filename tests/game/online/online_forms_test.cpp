// The notice, mailbox, billboard and code box as a player of each language sees them.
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

class OnlineForms : public ServiceTest {
 protected:
  static void ExpectNothingOverflows() {
    for (Text* text : MyGameEntry::MyUIFill->UIRoot().Object().FindAllInChildren<Text>()) {
      if (text->IsActive()) {
        EXPECT_FALSE(text->Overflows()) << text->Value;
      }
    }
  }
  void InLocale(const char* locale) {
    QuitGame();
    m_folder.emplace();
    Options.Engine.DataFolder = m_folder->Path();
    Options.Framework.Locale = locale;
  }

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

    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Setting"); }));
    Game().Tap("Setting");
    EXPECT_TRUE(Game().CanTap("Field") && Game().CanTap("Redeem"));
    ExpectNothingOverflows();
  }
}

}  // namespace
}  // namespace qv
