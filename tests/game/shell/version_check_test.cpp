// The two roads that ask a server, against a real one on loopback.
#include "engine/input/desktop.h"
#include "framework/config/config_component.h"
#include "framework/net/web_request_component.h"
#include "framework/resource/resource_component.h"
#include "game/service_paths.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/startup_fixture.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kVersionPath = "/Android/VersionInfo/Version.txt";
constexpr const char* kPackageVersionPath = "/Android/VersionInfo/PackageVersion.txt";
constexpr const char* kConfigAsset = "Assets/GameMain/Configs/DefaultConfig.txt";
constexpr const char* kScriptAsset = "Assets/GameMain/HotFixDLL/HotFix_Project.dll.bytes";
// The folder is made of the game version 1.0.0, with underscores for dots, and the resource
// version 15. Both have to agree with what Publish announces, or the game would ask for other
// paths than those served.
const std::string kResourceFolder = "/resources/1_0_0_15/Android/";

class VersionCheck : public StartupTest {
 protected:
  // Members are constructed before this body runs, so Server can already be handed over, and the
  // options are set before a test starts a game with them.
  VersionCheck() { UseQuietService(Server, Options); }

  // Serves these resources, their list, and a version reply with `changes` laid over it.
  void Publish(const std::map<std::string, std::string>& resources, const Json& changes = Json::Object{}) {
    VersionList list{.InternalResourceVersion = 15};
    for (const auto& [name, bytes] : resources) {
      // Length and hash are taken from the very bytes that are served, so a download passes its
      // checks unless a test swaps the reply afterwards.
      list.Resources.push_back({.Name = name, .Length = std::ssize(bytes), .Hash = Sha256Hex(bytes)});
      Server.Serve(kResourceFolder + name, {.Body = bytes});
    }
    // The list is turned into text once. The reply below states the length and hash code of
    // exactly this text, so it must not be built a second time in another form.
    const std::string listText = ToJson(list).Dump();
    Server.Serve(kResourceFolder + "VersionList.json", {.Body = listText});
    Json reply = Json::Object{{"LatestGameVersion", "1.0.0"},
                              {"InternalResourceVersion", 15},
                              {"GameResourcesUpdateUrl", Server.Url("/resources")},
                              {"AppDownLoadUrl", "https://example.org/download"},
                              {"VersionListLength", listText.size()},
                              {"VersionListHashCode", VersionList::HashCodeOf(listText)}};
    // The changes are merged last and therefore win over the defaults. They touch the version
    // reply alone; the list and the resources stay as published.
    reply.Merge(changes);
    Server.Serve(kVersionPath, {.Body = reply.Dump()});
  }

  // Quits a game that may still be running, starts a new one and switches its mode after the first
  // frame, before the road is chosen.
  void LaunchUpdatable() {
    QuitGame();
    Game();
    MyGameEntry::Resource->Mode = ResourceMode::Updatable;
  }

  // Works like LaunchUpdatable, but leaves the resource mode alone and turns on the package check
  // instead.
  void LaunchPackage() {
    QuitGame();
    Game();
    MyGameEntry::MyGameManager->CheckPackageVersionInfo = true;
  }

  // Counts exact matches among all requests the server has recorded, not just those of the current
  // launch. A test with several launches has to compare with an earlier count or expect the
  // running total.
  std::ptrdiff_t RequestsFor(const std::string& path) const {
    return std::ranges::count(Server.Requests(), path, &TestServer::Request::Target);
  }

  TestServer Server;
};

TEST_F(VersionCheck, AnUpdateIsDownloadedOnceAndTheGameRunsOnIt) {
  Game();
  // The patch is appended to the script that ships with the game, which therefore still works and
  // also defines Patched. Reading that script is why a game is started first.
  Publish({{kConfigAsset, "Game.Id\tPatched\n"}, {kScriptAsset, Assets::Get().Read(kScriptAsset) + "\nPatched = 7"}});

  for (const bool isFirstLaunch : {true, false}) {
    LaunchUpdatable();
    // The second launch passes through the same procedures, even though it has nothing left to
    // fetch.
    EXPECT_THAT(RoadToMenu(), ElementsAre("Launch", "Splash", "CheckVersion", "UpdateResource", "UpdateHotFix",
                                          "Preload", "InitGameData", "ChangeScene", "Menu"));
    EXPECT_EQ(MyGameEntry::Config->GetString("Game.Id"), "Patched");
    EXPECT_EQ(MyGameEntry::MyHotFix->AppDoMainInstance->Find("Patched").AsInt(), 7);
    // Two resources were published, so the first launch ends at 2/2.
    EXPECT_EQ(TextOf("UpdateResources", "Count"), isFirstLaunch ? "2/2" : "");
    EXPECT_EQ(TextOf("UpdateResources", "Percent"), isFirstLaunch ? "100.0 %" : "");
    EXPECT_FALSE(Panel("UpdateResources").IsActiveInHierarchy());
    // The requests add up over both launches, so a count of 1 in the second round means that
    // neither the list nor the resource was fetched again.
    EXPECT_EQ(RequestsFor(kResourceFolder + "VersionList.json"), 1);
    EXPECT_EQ(RequestsFor(kResourceFolder + kConfigAsset), 1);
  }
}

TEST_F(VersionCheck, AnotherVersionLeavesTheChoiceToThePlayer) {
  struct Case {
    const char* Latest;
    const char* Title;
    const char* Button;
    bool GoesOn;
  };
  // The button that goes on differs. With a newer version, Cancel declines the update and the game
  // continues; with an older or unreadable one, Confirm continues and Cancel quits.
  for (const Case& c : {Case{"1.0.10", "Need to update app", "Cancel", true},
                        Case{"0.9.9", "Ahead of current version!", "Confirm", true},
                        Case{"0.9.9", "Ahead of current version!", "Cancel", false},
                        Case{"1.2", "Cannot recognize version status", "Confirm", true},
                        Case{"1.2", "Cannot recognize version status", "Cancel", false}}) {
    SCOPED_TRACE(fmt::format("{} on {}", c.Button, c.Latest));
    Publish({}, Json::Object{{"LatestGameVersion", c.Latest}});
    LaunchUpdatable();
    EXPECT_EQ(AwaitBox().Title, c.Title);
    Game().Tap(c.Button);
    EXPECT_EQ(Game().HasQuit(), !c.GoesOn);
    if (c.GoesOn) Game().ReachMenu();
  }
}

TEST_F(VersionCheck, AForcedUpdateOpensOnlyAWebPageAndAsksAgain) {
  for (const std::string page : {"https://example.org/download", "file:///bin/sh"}) {
    Publish({}, Json::Object{{"ForceGameUpdate", true}, {"AppDownLoadUrl", page}});
    LaunchUpdatable();
    AwaitBox();
    Game().Tap("Confirm");
    // Confirm opens the page in the browser only if it is a web address; the file address must not
    // be handed to the desktop. Either way the box comes back, and it is Cancel that quits.
    EXPECT_EQ(std::ranges::count(Desktop::Get().OpenedAddresses(), page), page.starts_with("https") ? 1 : 0);
    EXPECT_EQ(AwaitBox().Title, "Force Update!");
    Game().Tap("Cancel");
    EXPECT_TRUE(Game().HasQuit());
  }
}

TEST_F(VersionCheck, ADeadOrLyingServerEndsInABoxAndASilentOneCanBeQuit) {
  struct Request {
    std::string Path;
    const char* Title;
  };
  // The reply that is cut short holds a version that the package road could read, so it is the
  // broken transfer that has to make it fail.
  const std::vector<TestServer::Reply> replies{{.Status = 404},
                                               {.Body = ""},
                                               {.Body = "<html>Sign in</html>"},
                                               {.Body = "1.0.0", .CutShort = true},
                                               {.Hang = true}};

  for (const Request& request :
       {Request{kPackageVersionPath, "Network request failed"}, Request{kVersionPath, "Network request failed"},
        Request{kResourceFolder + "VersionList.json", "Failed to update resource list"},
        Request{kResourceFolder + kScriptAsset, "Update failed"}}) {
    for (const TestServer::Reply& reply : replies) {
      SCOPED_TRACE(fmt::format("{} answers {} '{}'", request.Path, reply.Status, reply.Body));
      // The script is exactly as long as the sign-in page above, 20 bytes, so for that reply the
      // length matches and only the hash reveals the wrong content.
      Publish({{kScriptAsset, "-- twenty bytes long"}});
      // The bad reply has to be served after Publish, which puts good ones back on its own paths
      // in every round.
      Server.Serve(request.Path, reply);
      request.Path == kPackageVersionPath ? LaunchPackage() : LaunchUpdatable();
      if (reply.Hang) {
        // Earlier rounds have asked for the same path, so the test waits for the count to rise.
        // Only then is the request pending, and quitting shows that it does not block the game.
        const std::ptrdiff_t before = RequestsFor(request.Path);
        StepUntil([&] { return RequestsFor(request.Path) > before; });
        // The player is never stuck with a window that does not answer.
        Game().Quit();
      } else {
        EXPECT_EQ(AwaitBox().Title, request.Title);
        Game().TakeErrors();
        Game().Tap("Confirm");
      }
      EXPECT_TRUE(Game().HasQuit());
      // A failed or abandoned download must not leave a file where the next start would look for
      // the resource.
      EXPECT_FALSE(std::filesystem::exists(DataFolder / "Resources" / kScriptAsset));
    }
  }
}

TEST_F(VersionCheck, ARequestThatTimesOutEndsInABox) {
  Server.Serve(kVersionPath, {.Hang = true});
  LaunchUpdatable();
  // Shortened after the first frame, when the component exists but the version has not been asked
  // for yet.
  MyGameEntry::WebRequest->Timeout = 0.1f;
  ExpectQuitBox("Network request failed", "");
}

TEST_F(VersionCheck, AResourceOutsideTheResourceFolderIsRefused) {
  // Taken below the Resources folder, the first ".." cancels Assets and the second leaves
  // Resources, so the path would end at Quorvane.dat directly in the data folder.
  Publish({{"Assets/../../Quorvane.dat", "overwritten"}});
  LaunchUpdatable();
  // The whole list is refused, so the title is that of the list step and not that of a failed
  // download.
  ExpectQuitBox("Failed to update resource list", "版本列表更新失败");
  EXPECT_NE(DataFolder.Read("Quorvane.dat"), "overwritten");
}

TEST_F(VersionCheck, NothingIsAskedWithoutAnAddressOrANetwork) {
  LaunchUpdatable();
  // Without build information there is no address to ask. The reset affects this run alone; the
  // next launch has the information again.
  MyGameEntry::BuiltinData->BuildInfo.reset();
  ExpectQuitBox("Network request failed", "no platform address");

  LaunchUpdatable();
  MyGameEntry::BuiltinData->BuildInfo->AndroidAppUpdateResourceUrl = "https://quorvane.invalid/version";
  // With an address set but no network, the player is told to check the connection instead of
  // being told that a request failed.
  Desktop::Get().SetHasNetwork(false);
  EXPECT_EQ(AwaitBox().Title, "Please check your network connection");
}

TEST_F(VersionCheck, ThePackageRoadTakesAnyReadableVersionAndADevelopmentRunAsksNobody) {
  // The version is older than 1.0.0 and ends in a line break, yet this road goes on without a box:
  // it needs a readable version, not a matching one.
  Server.Serve(kPackageVersionPath, {.Body = "0.0.1\n"});
  LaunchPackage();
  EXPECT_THAT(RoadToMenu(), testing::IsSupersetOf({"CheckVersionByPackage", "UpdateHotFix", "Menu"}));

  // The option is set before the launch and outweighs the updatable mode, so the version check is
  // missing from the road.
  Options.Framework.Development = true;
  LaunchUpdatable();
  EXPECT_THAT(RoadToMenu(), testing::AllOf(Contains("Menu"), Not(Contains("CheckVersion"))));
}

}  // namespace
}  // namespace qv
