/*
 * Runs the cloud save from the title screen and judges it by the tips shown, the gold held and the
 * save file on disk. One shared scenario uploads progress, deletes the local save and brings it
 * back by a download; it runs with the local folder as storage and again with a test server. Other
 * tests serve faulty replies, or watch when the form offers the download and how often the check
 * reports. Order matters: a server is put in place before the title is reached, and a request's
 * tip is taken before the next request, so that answers are not mixed up.
 */
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/online/cos_server_component.h"
#include "game/online/login_ui_form.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/default_setting_helper.h"
#include "game/savedata/game_data_component.h"
#include "game/service_paths.h"
#include "game/title_fixture.h"
#include "game/ui/overlays/tip_ui_form.h"
#include "sdk/storage/folder_storage.h"
#include "sdk/storage/web_storage.h"

namespace qv {
namespace {

using testing::HasSubstr;

class CloudArchive : public TitleScreenTest {
 protected:
  // Looked up anew on every call, since a restart destroys the component and makes another.
  static CosServerComponent& Cloud() { return *MyGameEntry::MyCos; }
  static int Gold() { return MyGameEntry::MyGameData->GoldValue(); }

  void UseServer() { UseQuietService(m_server, Options); }
  // Returns once the check of the cloud save has reported, and uses up that tip, so that the next
  // TakeTip reads the answer to a later request.
  void LogIn() {
    ReachTitle();
    Game().Tap("LogIn");
    EXPECT_EQ(TakeTip(), Localize("CheckArchiveFinished"));
  }
  std::string Upload() {
    Fire(RequestUploadArchivesEventArgs{});
    return TakeTip();
  }
  void ExpectProgressToSurviveAWipe();
  // Reads the button's own flag and not its parents', so the answer is the form's decision even
  // while the form is still opening. The form must exist by then.
  static bool DownloadOffered() {
    return FindNamed(UIExtension::GetUIForm(UIFormId::LoginUIForm)->Object(), "DownloadArchives").IsActiveSelf();
  }

  TestServer m_server;
  // Empty until the form has opened, which tells "not opened yet" from "opened with the download
  // hidden".
  std::optional<bool> m_offeredOnOpen;
};

void CloudArchive::ExpectProgressToSurviveAWipe() {
  LogIn();
  EXPECT_FALSE(Game().CanTap("DownloadArchives"));
  Fire(AddGoldValueEventArgs{.GoldValue = 4321});
  const int gold = Gold();
  EXPECT_EQ(Upload(), Localize("UploadArchiveSuccess"));
  // The first success starts a cool-down, so an upload straight after it is turned away, with both
  // numbers of the tip at 60.
  EXPECT_EQ(Upload(), Localize("UploadArchiveCDTime", 60, 60));
  const std::filesystem::path saveFile = DefaultSettingHelper::FilePath();
  QuitGame();
  // Removed after the game has quit, so that nothing written on the way out can bring the file
  // back.
  std::filesystem::remove(saveFile);

  ReachTitle();
  // Shows that the wipe took. Otherwise the equal gold at the end could come from a local save
  // that was still there.
  ASSERT_NE(Gold(), gold);
  ASSERT_TRUE(StepUntil([this] { return Game().CanTap("DownloadArchives"); }));
  // This Ref goes empty when the component is destroyed, which is how the wait below sees that the
  // confirmed download has restarted the game.
  const Ref<CosServerComponent> beforeRestart = &Cloud();
  Game().Tap("DownloadArchives");
  Game().Tap("Confirm");
  ASSERT_TRUE(StepUntil([&] { return !beforeRestart; }));
  ReachTitle();
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(DefaultSettingHelper::EnableSaveData);
}

TEST_F(CloudArchive, ProgressSurvivesAWipeInTheLocalFolder) { ExpectProgressToSurviveAWipe(); }

TEST_F(CloudArchive, ProgressSurvivesAWipeOnAServerAndEveryRequestIsSigned) {
  setenv("QUORVANE_STORAGE_KEY_ID", "player", 1);
  setenv("QUORVANE_STORAGE_SECRET", "hush", 1);
  // Environment variables outlive the test, so they are taken away on any way out, before later
  // tests in the same process can read them.
  const ScopeExit forget([] {
    unsetenv("QUORVANE_STORAGE_KEY_ID");
    unsetenv("QUORVANE_STORAGE_SECRET");
  });
  UseServer();
  ExpectProgressToSurviveAWipe();

  // A set leaves open how often a method was used: the check asks by HEAD, the upload by PUT and
  // the download by GET. It iterates in alphabetical order, as the expected list does.
  std::set<std::string> methods;
  for (TestServer::Request request : m_server.Requests()) {
    if (!request.Target.ends_with(".dat")) continue;
    methods.insert(request.Method);
    EXPECT_EQ(request.Target, "/Pellory/TapTap/Android/Quorvane_" + MyGameEntry::MyTap->UserID() + ".dat");
    EXPECT_THAT(request.Headers["authorization"], testing::StartsWith("AWS4-HMAC-SHA256 Credential=player/"));
  }
  EXPECT_THAT(methods, testing::ElementsAre("GET", "HEAD", "PUT"));
}

// The form opens with the download hidden, and offers it from its first update on.
TEST_F(CloudArchive, TheDownloadIsOfferedFromTheFormsFirstUpdateNotOnOpening) {
  LogIn();
  Cloud().ExisMainArchive = true;
  ASSERT_TRUE(StepUntil(DownloadOffered));
  // The handler runs at the open event, ahead of the form's first update, and keeps what the
  // button showed at that moment.
  Subscribe<OpenLoginUIFormSuccessEventArgs>(this, [this] { m_offeredOnOpen = DownloadOffered(); });
  UIExtension::GetUIForm(UIFormId::LoginUIForm)->Close();
  ASSERT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::LoginUIForm); }));
  UIExtension::OpenUIForm(UIFormId::LoginUIForm);
  ASSERT_TRUE(StepUntil([this] { return m_offeredOnOpen.has_value(); }));
  EXPECT_FALSE(*m_offeredOnOpen);
  Step();
  EXPECT_TRUE(DownloadOffered());
}

TEST_F(CloudArchive, ABadServerNeverCostsTheLocalSave) {
  UseServer();
  LogIn();
  Cloud().MyCos =
      std::make_unique<WebStorage>(WebStorageConfig{.BucketAddress = m_server.Url(), .KeyDurationSeconds = 0.5f});
  Cloud().ExisMainArchive = true;
  // Writes the file first, so that its exact bytes are at hand to compare after every failed
  // download.
  Fire(RequestSaveGameDataFileEventArgs{});
  const std::string save = ReadFile(DefaultSettingHelper::FilePath());
  const std::string path = "/" + CosServerComponent::ArchiveBucketPath();

  // Six ways to fail: a good body under a 404, an empty body, a web page, half a save, a transfer
  // cut short and no answer. The first shows that a good body does not make up for a bad status.
  const TestServer::Reply downloads[] = {{.Body = save, .Status = 404},    {.Body = ""},
                                         {.Body = "<html>Sign in</html>"}, {.Body = save.substr(0, save.size() / 2)},
                                         {.Body = save, .CutShort = true}, {.Hang = true}};
  for (const TestServer::Reply& reply : downloads) {
    m_server.Serve(path, reply);
    Fire(RequestDownloadArchivesEventArgs{});
    EXPECT_FALSE(Game().CanTap("Enter")) << "the mask is up";
    EXPECT_EQ(TakeTip(), Localize("DownLoadArchiveFail"));
    EXPECT_EQ(ReadFile(DefaultSettingHelper::FilePath()), save);
    EXPECT_TRUE(DefaultSettingHelper::EnableSaveData);
    EXPECT_TRUE(Game().CanTap("Enter"));
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(HasSubstr("Downloading the archive")));
  }

  // The limit counts tries in all, not retries after the first: at 2 the server sees two HEAD
  // requests, and then the tip comes.
  Cloud().WhenCheckOssFailMaxRetryCount = 2;
  for (const TestServer::Reply& reply : {TestServer::Reply{.Status = 503}, TestServer::Reply{.Hang = true}}) {
    m_server.Serve(path, reply);
    const auto checks = [this] {
      return std::ranges::count(m_server.Requests(), "HEAD", &TestServer::Request::Method);
    };
    const auto checksBefore = checks();
    Cloud().CheckArchive();
    EXPECT_EQ(TakeTip(), Localize("CheckArchiveFail"));
    EXPECT_EQ(checks() - checksBefore, 2);
    // A check that failed says nothing about whether an archive exists, so the flag keeps the
    // value that it had.
    EXPECT_EQ(Cloud().ExisMainArchive, true);
    // A failed upload starts no cool-down, so the second round tries again.
    EXPECT_EQ(Upload(), Localize("UploadArchiveFail"));
    // The upload's error stands alone in the list: the failed check before it is told by its tip
    // and logs no error.
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(HasSubstr("上传主存档异常")));
  }

  // Left under way at the end of the game.
  Cloud().CheckArchive();
}

TEST(FolderStorage, RefusesAKeyThatLeavesItsFolder) {
  const TempFolder folder;
  WriteFile(folder.Path() / "secret", "x");
  FolderStorage storage(folder.Path() / "bucket");
  // The file exists, so a refusal must come from the key. The first key climbs from bucket/a up
  // two levels to it; the second is an absolute path, which std::filesystem would take in place of
  // the folder when joining the two.
  for (const std::string& key : {std::string("a/../../secret"), (folder.Path() / "secret").string()}) {
    EXPECT_THROW(storage.Download(key, "").Get(), StorageError) << key;
  }
}

}  // namespace
}  // namespace qv
namespace qv {
namespace {

// The title comes once after the restart of a language switch, and with it one check of the cloud save and one tip
// that says so, over the whole time that the login's status check may take.
TEST_F(CloudArchive, ALanguageSwitchChecksTheCloudSaveOnceAndSaysSoOnce) {
  LogIn();
  Game().Tap("Enter");
  ASSERT_TRUE(StepUntil([&] { return Game().CanTap("Setting"); }));
  Game().Tap("Setting");
  ASSERT_TRUE(StepUntil([&] { return Game().CanTap("ChineseTraditional"); }));
  Game().Tap("ChineseTraditional");
  ASSERT_TRUE(StepUntil([&] { return Game().CanTap("Confirm"); }));
  // Read before the tap, because the restart takes this component away while the loop still needs
  // the number.
  const float checkTime = MyGameEntry::MyTap->CheckLoginStatusTimeOut;
  Game().Tap("Confirm");
  int shown = 0;
  long before = 0;
  for (int frame = 0; frame < StepsOf(checkTime + 2); ++frame) {
    Step();
    // In the middle of the restart there is no localization, and the text to look for cannot be
    // had without it.
    if (!MyGameEntry::Localization) continue;
    const std::string checked = Localize("CheckArchiveFinished");
    const long now = std::ranges::count_if(World::Get().Root().FindAllInChildren<TipUIForm>(), [&](TipUIForm* tip) {
      return tip->Object().IsActiveInHierarchy() && FindNamed(tip->Object(), "Label").Get<Text>().Value == checked;
    });
    // Adds up rises and ignores falls, so a tip that stays up for many frames counts once: visible
    // counts of 0, 1, 1, 0, 1 would make 2.
    shown += static_cast<int>(std::max(now - before, 0L));
    before = now;
  }
  EXPECT_EQ(MyGameEntry::Localization->CurrentLanguage, Language::ChineseTraditional);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace qv
