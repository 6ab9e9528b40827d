/*
 * Plays the title screen through whole runs of the game to check which user id the account and
 * play-time components go by, what the screen shows, and whether play is allowed. Logins and
 * play-time answers can be scripted: a test installs SlowLogin or ScriptedKit after the game has
 * started but before the title is reached, then resolves, rejects or answers at a chosen moment.
 * Settings and cached pictures outlive QuitGame, so a second ReachTitle within one test shows what
 * was remembered. Time passes when a test steps it, which lets a test place an answer before or
 * after the login check's time-out.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "framework/setting/setting_component.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/online/device_id_component.h"
#include "game/online/tap_anti_addiction_component.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/default_setting_helper.h"
#include "game/title_fixture.h"
#include "support/file_faults.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

// A store whose answers come when the test gives them.
struct SlowLogin : LoginService {
  void Bootstrap(const Backend&) override {}
  void InitLogin(const Look&) override {}
  // The tests resolve or reject the member after this handle has been given out, so both must
  // refer to the same pending answer.
  Pending<AccessToken> Login() override { return Token; }
  Pending<std::optional<AccessToken>> GetAccessToken() override { return StoredToken; }
  Pending<std::optional<LoginProfile>> FetchProfile() override { return Profile; }
  void Logout() override {}

  Pending<AccessToken> Token;
  Pending<std::optional<AccessToken>> StoredToken;
  Pending<std::optional<LoginProfile>> Profile;
};

struct ScriptedKit : PlayTimeKit {
  // Keeps the game's status callback. Answer is empty until the component has called this, so a
  // test may call it only once the title has been reached.
  void Init(const Setup& setup) override { Answer = setup.OnStatus; }
  void StartUp(bool, const std::string& userID) override { Started.push_back(userID); }
  void EnterGame() override {}
  void LeaveGame() override {}
  int RemainingTime() const override { return Remaining; }

  Callback<void(std::optional<int>)> Answer;
  // The user ids in the order they were started, one entry for each StartUp call, repeats
  // included.
  std::vector<std::string> Started;
  int Remaining = 0;
};

class Login : public TitleScreenTest {
 protected:
  static TapSDKComponent& Account() { return *MyGameEntry::MyTap; }
  static TapAntiAddictionComponent& PlayTime() { return *MyGameEntry::MyTaa; }
  static std::string DeviceID() { return MyGameEntry::MyDeviceID->DeviceID; }
  static std::string ShownName() { return TextOf(UIFormId::LoginUIForm, "UserName"); }

  // The store has no stored token, and takes a frame to say so.
  SlowLogin& ReachTitleWithSlowStore() {
    // The components must exist before one of their services can be replaced.
    Game();
    Account().Sdk = std::make_unique<SlowLogin>();
    auto& store = static_cast<SlowLogin&>(*Account().Sdk);
    // The answer is held back until the check is under way, so that the game has to wait for it.
    StepUntil([] { return Account().ExcutingCheckLoginStatus; });
    store.StoredToken.Resolve(std::nullopt);
    ReachTitle();
    return store;
  }
  ScriptedKit& ReachTitleWithScriptedKit() {
    Game();
    // Installed before the title is reached, because on the way there the component hands over its
    // callback and starts the kit for the device's id.
    PlayTime().Kit = std::make_unique<ScriptedKit>();
    ReachTitle();
    return static_cast<ScriptedKit&>(*PlayTime().Kit);
  }
  void LogIn() {
    Game().Tap("LogIn");
    // The picture arrives some frames after the tap. A failed ASSERT leaves this helper only, and
    // the calling test runs on.
    ASSERT_TRUE(StepUntil([] { return Account().UserHeadSprite != nullptr; }));
  }
};

// Without an account the user id falls back to the device id, 32 lowercase hex digits. The login
// must replace it, survive a relaunch without a second tap, and give way to the device id again on
// logging out.
TEST_F(Login, TheLocalAccountIsRememberedUntilItLogsOutAndNoTokenIsSaved) {
  ReachTitle();
  const std::string deviceID = DeviceID();
  EXPECT_THAT(deviceID, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Account().UserID(), deviceID);
  EXPECT_EQ(ShownName(), "Not logged in");

  LogIn();
  const std::string userID = Account().UserID();
  // Copied while logged in, so that the saved file can be searched for both of its secrets.
  const AccessToken token = *Account().MyAccess;
  EXPECT_NE(userID, deviceID);
  EXPECT_EQ(ShownName(), Account().MyProfile->name);
  Fire(RequestSaveGameDataFileEventArgs{});
  EXPECT_THAT(ReadFile(DefaultSettingHelper::FilePath()),
              testing::AllOf(HasSubstr(userID), Not(HasSubstr(token.accessToken)), Not(HasSubstr(token.macKey))));

  QuitGame();
  ReachTitle();
  EXPECT_EQ(DeviceID(), deviceID);
  EXPECT_EQ(Account().TrustedUserID(), userID);
  EXPECT_NE(Account().UserHeadSprite, nullptr);

  Game().Tap("LogOut");
  EXPECT_EQ(Account().UserID(), deviceID);
  EXPECT_EQ(Account().UserHeadSprite, nullptr);
  EXPECT_TRUE(Game().CanTap("LogIn"));
}

// The file is spoilt between two runs, so the second one finds it on disk. Each holds for an empty
// list too, which is why the errors must also be shown not to be empty.
TEST_F(Login, ADamagedPictureInTheCacheIsReportedAndTheDefaultPictureStays) {
  ReachTitle();
  LogIn();
  const std::filesystem::path cache = TapSDKComponent::UserHeadFilePath();
  QuitGame();
  WriteFile(cache, "not a picture");
  ReachTitle();
  EXPECT_EQ(Account().UserHeadSprite, nullptr);
  // Read once when the check ends and once when its time is up.
  EXPECT_THAT(
      Game().TakeErrors(),
      testing::AllOf(Not(testing::IsEmpty()),
                     testing::Each(testing::AllOf(HasSubstr("处理下载本地用户头像异常："), HasSubstr("\n堆栈跟踪：\n"),
                                                  HasSubstr("TapSDKComponent::LoadLocalUserHead")))));
}

// However the cached picture of a remembered account fails, one line at most says why, and the first run after the
// fault has cleared shows the picture and keeps it.
TEST_F(Login, ThePictureOfTheAccountIsToldOfOnceAndKeptOnceItCanBe) {
  ReachTitle();
  LogIn();
  QuitGame();
  const std::filesystem::path file = DataFolder / "ArdunUserHead.png";
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(NameOf(fault));
    // Each fault starts without a cached picture, whatever the pass before left there.
    std::filesystem::remove_all(file);
    {
      // The fault lasts until the end of this block, so the run that meets it also quits under it,
      // and the run after the block starts without it.
      const auto faults = Put(fault, file);
      const Told told(file.filename());
      ReachTitle();
      Step(20);
      EXPECT_LE(told.Lines().size(), 1u) << fmt::format("{}", fmt::join(told.Lines(), "\n"));
      Game().TakeErrors();
      QuitGame();
    }
    // Some faults leave something of their own at the path, which has to go before the healthy
    // run.
    if (StandsOnDisk(fault)) std::filesystem::remove_all(file);
    ReachTitle();
    ASSERT_TRUE(StepUntil([] { return Account().UserHeadSprite != nullptr; }));
    QuitGame();
    EXPECT_TRUE(LookAt(file).IsFile());
  }
}

TEST_F(Login, ASavedProfileIsShownAfterTheTimeOutButNotTrusted) {
  Game();
  // The slash in the openid tests how an id is made fit for use: "a/b" must come out as "a_b".
  const LoginProfile forged{.name = "Admin", .avatar = "bundled://service/Avatar.png", .openid = "a/b"};
  MyGameEntry::Setting->SetObject("TapData", TapData{.ProfileData = TapProfileData(forged)});
  ReachTitleWithSlowStore();
  EXPECT_EQ(ShownName(), "Checking your login...");
  EXPECT_FALSE(Game().CanTap("LogIn") || Game().CanTap("LogOut"));

  // Five seconds use up the time the check is given. The saved name and id may then be shown, but
  // the trusted id stays the device's and an upload is refused.
  Game().StepSeconds(5);
  EXPECT_EQ(ShownName(), "Admin");
  EXPECT_EQ(Account().UserID(), "a_b");
  EXPECT_EQ(Account().TrustedUserID(), DeviceID());
  Fire(RequestUploadArchivesEventArgs{});
  EXPECT_EQ(TakeTip(), Localize("UploadArchiveFail"));
}

// In the first pass the token is there but the profile comes after the time-out; in the second
// both come before it. Either way the account must stand six seconds later. The profile has no
// name, so the screen shows the device id instead.
TEST_F(Login, TheTimeOutSparesALoginThatIsRunningOrConfirmed) {
  for (const bool answeredInTime : {false, true}) {
    SlowLogin& store = ReachTitleWithSlowStore();
    Fire(RequestTapTapLoginEventArgs{});
    store.Token.Resolve({.accessToken = "secret"});
    if (!answeredInTime) Game().StepSeconds(6);
    store.Profile.Resolve(LoginProfile{.openid = "nameless"});
    Game().StepSeconds(6);
    EXPECT_EQ(Account().TrustedUserID(), "nameless");
    EXPECT_TRUE(Account().MyAccess.has_value());
    EXPECT_EQ(ShownName(), DeviceID());
    QuitGame();
  }
}

TEST_F(Login, ACancelledLoginReportsItsCodeAndOffersTheButtonAgain) {
  SlowLogin& store = ReachTitleWithSlowStore();
  // Neither button can be tapped while the check runs, so its time has to pass first.
  Game().StepSeconds(5);
  int code = 0;
  Subscribe<TapLoginFailEventArgs>(this, [&code](const TapLoginFailEventArgs& failure) { code = failure.ErrorCode; });
  Game().Tap("LogIn");
  store.Token.Reject(LoginError(LoginErrorCode::LoginCancelled, "closed"));
  Step(3);
  // The failure event carries a number, and 80081 is the one for a cancelled login.
  EXPECT_EQ(code, 80081);
  EXPECT_EQ(Account().IsLogined, false);
  EXPECT_TRUE(Game().CanTap("LogIn"));
}

TEST_F(Login, TheKitsStatusDecidesWhoMayEnter) {
  ScriptedKit& kit = ReachTitleWithScriptedKit();
  EXPECT_THAT(kit.Started, testing::ElementsAre(DeviceID()));
  EXPECT_TRUE(PlayTime().AllowGame()) << "while the kit is silent";

  struct Case {
    int Status, Remaining;
    bool Allowed;
  };
  // Time left does not settle the matter alone: 1095 passes with 0 and 1030 is refused with 9. The
  // refused 1030 stands last because the tap on Enter below expects the tip for that status.
  for (const Case each : {Case{1000, 0, false}, {1001, 5, true}, {1001, -1, true}, {1095, 0, true}, {1030, 9, false}}) {
    // Set before the answer, so that status and remaining time belong to the same case when the
    // game looks at them.
    kit.Remaining = each.Remaining;
    kit.Answer(each.Status);
    EXPECT_EQ(PlayTime().AllowGame(), each.Allowed) << each.Status << " with " << each.Remaining;
  }
  Game().Tap("Enter");
  EXPECT_EQ(TakeTip(), Localize("AntiAddictionTip_1030"));
  EXPECT_THAT(Game().ProcedureName(), HasSubstr("ProcedureMenu"));

  Game().Tap("AntiAddiction");
  // The button starts the kit a second time; the first start came with reaching the title.
  EXPECT_EQ(kit.Started.size(), 2u);
  kit.Answer(kMayPlay);
  Step();
  EXPECT_TRUE(PlayTime().AllowGame());
  EXPECT_FALSE(Game().CanTap("AntiAddiction"));
}

// An answer does not say whom it is about. It must be booked to the id the kit was started with,
// here the device, and the account that has logged in since needs a start of its own.
TEST_F(Login, ClearingOneAccountDoesNotClearTheNext) {
  ScriptedKit& kit = ReachTitleWithScriptedKit();
  // The answer about the device arrives when the account has already changed.
  Fire(RequestTapTapLoginEventArgs{});
  kit.Answer(kMayPlay);
  Step(3);
  EXPECT_THAT(PlayTime().MyData.CachedUserIDs, testing::ElementsAre(DeviceID()));
  EXPECT_FALSE(PlayTime().AntiAddictioned());
  EXPECT_THAT(kit.Started, testing::ElementsAre(DeviceID(), Account().UserID()));

  kit.Answer(kMinorMayNotPlay);
  EXPECT_FALSE(PlayTime().AllowGame());
  Game().Tap("LogOut");
  // Logging out drops the refusal along with the account it was given for.
  EXPECT_EQ(PlayTime().StatusCode, 0);
}

}  // namespace
}  // namespace qv
