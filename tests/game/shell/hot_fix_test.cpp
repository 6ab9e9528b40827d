/*
 * Follows the script from loading to shutdown: how a bad one stops the start, which notices of the
 * game it hears, and how its routines, events and web requests run. Most tests first extend the
 * shipped script, then let the game reach the menu, which loads and starts it. The script leaves
 * its traces through Note(), and the test reads them back in order with Notes().
 */
#include "framework/base/base_component.h"
#include "framework/setting/setting_component.h"
#include "game/events/startup_events.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/startup_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kScript = "HotFixDLL/HotFix_Project.dll.bytes";

class HotFix : public StartupTest {
 protected:
  // The shipped script with these lines after it. `Note(text)` leaves a trace that outlasts a restart.
  void ExtendScript(const std::string& lines) {
    // The game has to be there before its assets can be read. Call this before ReachMenu(), since
    // the script is loaded on the way there and a later replacement would miss it. The lines go
    // last, so a function defined in them takes the place of the shipped one.
    Game();
    ReplaceAsset(kScript, Assets::Get().Read(kScript) + R"(
      function Note(text) MyGameEntry.Setting.SetString("Notes", MyGameEntry.Setting.GetString("Notes", "") .. text .. ";") end
    )" + lines);
  }
  static std::string Notes() { return MyGameEntry::Setting->GetString("Notes", ""); }
  static void Run(std::string_view source) { MyGameEntry::MyHotFix->AppDoMainInstance->Load(source, "test"); }
};

TEST_F(HotFix, AScriptThatCannotLeadTheStartEndsInABox) {
  struct Case {
    const char* Source;
    const char* Error;
  };
  // The cases fail at successive stages: an empty file that defines no type, a syntax error, the
  // signature of compiled Lua, a global that scripts are not given, an entry without a Start, and
  // a Start that raises an error.
  for (const Case& c :
       {Case{"", "has no type"}, Case{"function (", "热更新HotFix资源加载失败"}, Case{"\x1bLuaT", "binary chunk"},
        Case{"os.execute('true')", "global 'os'"}, Case{"HotFix_Project = {HotFixEntry_HotFix = {}}", "did not answer"},
        Case{"HotFix_Project = {HotFixEntry_HotFix = {Start = function(self) error('oops') end}}", "oops"}}) {
    SCOPED_TRACE(c.Source);
    ReplaceAsset(kScript, c.Source);
    ExpectQuitBox("Update failed", c.Error);
    // Ends this game so that the next case starts from the beginning with its own script.
    QuitGame();
  }
}

TEST_F(HotFix, TheScriptHearsOfFocusPauseAndTheRestart) {
  ExtendScript(R"(
    function HotFix_Project.TestHotFix.TestDebug() Note("test") end
    function Entry:OnApplicationFocus(focus) Note("focus " .. tostring(focus)) end
    function Entry:OnApplicationPause() Note("wrong number of parameters") end
    function Entry:Update(seconds, realSeconds) Note("update") end
    function Entry:ShutDown() Note("shut down") end)");
  Game().ReachMenu();
  MyGameEntry::Base->OnApplicationFocus(false);
  EXPECT_FALSE(MyGameEntry::MyHotFix->IsFocus);
  // OnApplicationPause and Update would leave notes of their own if they were called. The exact
  // beginning expected below shows that neither came between "focus false" and "shut down".
  MyGameEntry::Base->OnApplicationPause(true);
  MyGameEntry::Base->OnApplicationPause(false);

  Fire(RequestShutdownRestartEventArgs{});
  Step(2);
  EXPECT_EQ(RoadToMenu().front(), "Launch");
  // Only the beginning is compared, because the script starts again after the restart and adds
  // further notes.
  EXPECT_THAT(Notes(), testing::StartsWith("test;focus false;shut down;"));
}

TEST_F(HotFix, DebugModeNamesTheSourceInErrorsAndSkipsTheSelfTest) {
  ExtendScript(R"(function HotFix_Project.TestHotFix.TestDebug() Note("test") end
                  function Entry:OnApplicationFocus(focus) error("oops") end)");
  // Set before the way to the menu, because the script is loaded there and its self-test would run
  // there too.
  MyGameEntry::MyHotFix->Mode = HotFixMode::Debug;
  Game().ReachMenu();
  MyGameEntry::Base->OnApplicationFocus(true);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("content/scripts/HotFix_Project.lua:")));
  // The handler raises an error and writes nothing, so an empty trace means that TestDebug was not
  // called.
  EXPECT_EQ(Notes(), "");
}

TEST_F(HotFix, RoutinesWaitAndCanBeStopped) {
  ExtendScript("");
  Game().ReachMenu();
  // The routine notes at 0 and 0.5 seconds, which makes two ticks by 0.7. It is stopped before the
  // third, due at 1.0. The lamp is to go after 1 second, so it is there at 0.7 and gone by 1.7.
  Run(R"(ticking = MyGameEntry.MyHotFix.DoStartCoroutine(Routine(function()
           while true do Note("tick"); coroutine.yield(0.5) end
         end))
         lamp = MyGameEntry.MyHotFix.DoInstantiate("UI/UIItems/Label.prefab")
         MyGameEntry.MyHotFix.DoDestroyObject(lamp, 1))");
  const Ref<SceneObject> made = MyGameEntry::MyHotFix->AppDoMainInstance->Find("lamp").FindObject<SceneObject>();
  Game().StepSeconds(0.7f);
  EXPECT_TRUE(made);
  Run("MyGameEntry.MyHotFix.DoStopCoroutime(ticking)");
  Game().StepSeconds(1);
  EXPECT_EQ(Notes(), "tick;tick;");
  EXPECT_FALSE(made);
}

TEST_F(HotFix, AFunctionStartedByNameRunsWithItsArgumentUntilStoppedByName) {
  ExtendScript(R"(function Blink(word) while true do Note(word); coroutine.yield(0.5) end end
                  function Count() for i = 1, 3 do Note(tostring(i)); coroutine.yield() end end)");
  Game().ReachMenu();
  // Two routines of the same name run side by side, each with its own word. Both note at 0 and 0.5
  // seconds, and the single stop by name below ends them both.
  Run(R"(MyGameEntry.MyHotFix.DoStartCoroutine("Blink", "on")
         MyGameEntry.MyHotFix.DoStartCoroutine("Blink", "off"))");
  Game().StepSeconds(0.7f);
  Run(R"(MyGameEntry.MyHotFix.DoStopCoroutine("Blink")
         MyGameEntry.MyHotFix.DoStartCoroutine("Count"))");
  // Count yields without a time and so goes on at the next step, which leaves room for all three
  // numbers in this second.
  Game().StepSeconds(1);
  EXPECT_EQ(Notes(), "on;off;on;off;1;2;3;");
}

TEST_F(HotFix, HandlersGetThePayloadsOfRequestsAndSceneLoads) {
  // These lines run while the script is loading, so the handler is in place before the menu scene
  // loads. Requests other than the script's own are told apart by serial id, and the pattern takes
  // the first run of letters from the body.
  ExtendScript(R"(
    Event.Subscribe(LoadSceneSuccessEventArgs.EventId, function(sender, e)
      local menu = AssetUtility.GetSceneAsset(MyGameEntry.DataTable.GetSceneRow(1).AssetName)
      Note(tostring(e.SceneAssetName == menu))
    end)
    local request = MyGameEntry.WebRequest.AddWebRequest("bundled://service/Pellory/GMList/GMList.txt")
    Event.Subscribe(WebRequestSuccessEventArgs.EventId, function(sender, e)
      if e.SerialId == request then Note(e.Body:match("%a+")) end
    end))");
  Game().ReachMenu();
  EXPECT_EQ(Notes(), "GMList;true;");
}

}  // namespace
}  // namespace qv
