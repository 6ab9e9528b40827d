/*
 * Feeds Input with key, pointer, text and focus events, calls BeginFrame, and then asks what that
 * frame shows; edges such as a press hold until the next BeginFrame. Two tests let the events come
 * from outside, through SDL and a termination signal. The Desktop tests check which addresses it
 * opens and where it puts the data folder, with environment variables and folder faults that are
 * set by local objects and lifted when these go out of scope.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/desktop.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(Input, KeyEdgesLastOneFrameAndAQuickTapIsNotLost) {
  Input input;
  input.SendKey(Key::D, true);
  input.SendKey(Key::Space, true);
  input.SendKey(Key::Space, false);
  input.BeginFrame();
  EXPECT_TRUE(input.WasPressed(Key::D));
  // Space went down and up again before the frame began, yet the frame shows it both held and
  // released.
  EXPECT_TRUE(input.IsHeld(Key::Space));
  EXPECT_TRUE(input.WasReleased(Key::Space));

  input.SendKey(Key::Up, true);
  input.BeginFrame();
  EXPECT_FALSE(input.WasPressed(Key::D));
  EXPECT_FALSE(input.IsHeld(Key::Space));
  // D is still held from the frame before, though no longer newly pressed, and gives x = 1; Up
  // gives y = 1.
  EXPECT_EQ(input.DirectionKeys(), Vec2(1, 1));
}

TEST(Input, LosingFocusReleasesKeysAndCancelsFingers) {
  Input input;
  std::vector<bool> notices;
  input.FocusChanged.Add(&input, [&](bool focused) { notices.push_back(focused); });
  input.SendKey(Key::L, true);
  input.SendPointer(0, PointerPhase::Down, {1, 1});
  input.SendPointer(1, PointerPhase::Down, {2, 2});
  // Finger 0 has already been lifted when the focus goes, so finger 1 is the one left to cancel.
  input.SendPointer(0, PointerPhase::Up, {1, 1});
  input.BeginFrame();

  input.SendFocus(false);
  // Repeats a state that already holds, which must not bring a second notice.
  input.SendFocus(false);
  input.BeginFrame();
  EXPECT_FALSE(input.IsHeld(Key::L));
  EXPECT_TRUE(input.WasReleased(Key::L));
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].Id, 1);
  EXPECT_EQ(input.Pointers()[0].Phase, PointerPhase::Cancel);
  EXPECT_THAT(notices, ElementsAre(false));
}

TEST(Input, TypingDoesNotSteerTheHero) {
  Input input;
  input.SetTextEntry(true);
  input.SendKey(Key::A, true);
  input.SendText("a");
  // During text entry Return arrives as a Submit edit and not as a held key. The A key itself adds
  // nothing to what was typed; its letter comes from SendText.
  input.SendKey(Key::Return, true);
  input.BeginFrame();
  EXPECT_FALSE(input.IsHeld(Key::A));
  EXPECT_FALSE(input.IsHeld(Key::Return));
  ASSERT_EQ(input.Typed().size(), 2u);
  EXPECT_EQ(input.Typed()[0].Text, "a");
  EXPECT_EQ(input.Typed()[1].Edit, TextEdit::Submit);
}

TEST(Input, EveryKeyArrivesFromItsDeviceEvent) {
  Input input(true);
  for (const Key key : EnumValues<Key>()) {
    SDL_Event event{.type = SDL_KEYDOWN};
    // The enum's names have to be SDL's own key names. One that SDL does not know gives the
    // unknown scancode, and the check fails for that key.
    event.key.keysym.scancode = SDL_GetScancodeFromName(std::string(EnumName(key)).c_str());
    SDL_PushEvent(&event);
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(key)) << EnumName(key);
  }
}

TEST(Input, TerminationSignalBecomesAQuitNotice) {
  Input input(true);
  int notices = 0;
  input.QuitRequested.Add(&input, [&] { ++notices; });
  // Unhandled, SIGTERM would end the whole test run here.
  std::raise(SIGTERM);
  input.BeginFrame();
  EXPECT_EQ(notices, 1);
}

TEST(Desktop, OpensOnlyWebAddresses) {
  Desktop desktop({});
  for (const char* refused : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:go()", "https://a.test/ x"}) {
    EXPECT_FALSE(desktop.OpenAddress(refused)) << refused;
  }
  EXPECT_TRUE(desktop.OpenAddress("https://a.test/get?v=1&x=2"));
  EXPECT_THAT(desktop.OpenedAddresses(), ElementsAre("https://a.test/get?v=1&x=2"));
}

// Sets the variable for as long as it lives; nothing unsets it.
class Variable {
 public:
  Variable(const char* name, const char* value) : m_name(name) {
    // Copied into a string, because the setenv or unsetenv that follows may make getenv's pointer
    // invalid.
    if (const char* was = std::getenv(name)) m_was = was;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Variable() { m_was ? setenv(m_name, m_was->c_str(), 1) : unsetenv(m_name); }
  // A copy would put the old value back a second time, at the end of its own life.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object; string literals do.
  const char* m_name;
  std::optional<std::string> m_was;
};

// A home that the environment does not name, names relative to nothing, or names where no folder can be (a file, or
// a file on the folder's way) is the account's: the game never keeps its files wherever it happened to be started,
// nor where nothing could be kept. What the test made in that home goes with it.
TEST(Desktop, WithoutAHomeInTheEnvironmentTheDataFolderIsInTheAccountsHome) {
  const passwd* account = getpwuid(getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const std::filesystem::path home = account->pw_dir;
  std::vector<std::filesystem::path> made;
  for (const char* below : {".local", ".local/share", ".local/share/Quorvane"}) {
    // Inserting at the front puts the deepest folder first, so that the removal at the end empties
    // each folder before it comes to its parent. Folders that were there before are not listed and
    // stay.
    if (!std::filesystem::exists(home / below)) made.insert(made.begin(), home / below);
  }
  const TempFolder elsewhere;
  const std::string file = elsewhere / "file";
  WriteFile(file, "a file");
  MakeFolders(elsewhere / "home");
  WriteFile(elsewhere / "home/.local", "a file on the way");
  const std::string fileOnTheWay = elsewhere / "home";
  for (const char* named : {static_cast<const char*>(nullptr), "relative", file.c_str(), fileOnTheWay.c_str()}) {
    SCOPED_TRACE(named ? named : "none");
    // XDG_DATA_HOME names the data folder itself and not a home, so the last case needs the path
    // below the file that blocks it. The temporary path lives until the end of this declaration,
    // which is enough because setenv copies the value.
    const Variable noData("XDG_DATA_HOME",
                          named == fileOnTheWay.c_str() ? (elsewhere / "home/.local/share").c_str() : named);
    const Variable noHome("HOME", named);
    Desktop desktop({});
    const std::filesystem::path folder = desktop.DataFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.lexically_normal(), home / ".local/share/Quorvane/");
  }
  std::error_code ignored;
  // Removes empty folders only; one that holds something by now stays, and the error is ignored.
  for (const std::filesystem::path& folder : made) std::filesystem::remove(folder, ignored);
}

// A home where the data folder cannot be made (one that the player may not write) is passed over for the next, and the
// log says where the files go instead; with none left, they are kept for the run alone, and the log says that.
TEST(Desktop, AHomeWhereNoFolderCanBeMadeIsPassedOverAndTheLogSaysWhereTheFilesGo) {
  const passwd* account = getpwuid(getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const TempFolder homes;
  const std::filesystem::path closed = homes / "closed";
  const std::filesystem::path open = homes / "open";
  const Variable data("XDG_DATA_HOME", closed.c_str());
  const Variable home("HOME", open.c_str());
  std::vector<std::string> told;
  const LogListener log([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning || level == LogLevel::Error) told.emplace_back(line);
  });
  // Making folders fails below this path as it would without permission, even for root, whom real
  // permissions would not stop.
  const FileFault closedToo(closed, FileCall::MakeFolder, EACCES);
  {
    Desktop desktop({});
    const std::filesystem::path instead = open / ".local/share/Quorvane/";
    EXPECT_EQ(desktop.DataFolder(), instead);
    EXPECT_TRUE(std::filesystem::is_directory(instead));
    // One line has to name both the home that was passed over and the folder used in its place.
    EXPECT_THAT(told, ElementsAre(testing::AllOf(testing::HasSubstr(closed.string()),
                                                 testing::HasSubstr("so it is " + instead.string()))));
  }
  told.clear();
  // The fault on the first home still holds, so with this one and the next all three candidates
  // are closed.
  const FileFault openClosed(open, FileCall::MakeFolder, EACCES);
  const FileFault accountClosed(std::filesystem::path(account->pw_dir) / ".local/share/Quorvane", FileCall::MakeFolder,
                                EACCES);
  std::filesystem::path runOnly;
  {
    Desktop desktop({});
    runOnly = desktop.DataFolder();
    EXPECT_EQ(runOnly.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(std::filesystem::is_directory(runOnly));
    EXPECT_THAT(told, testing::Contains(testing::HasSubstr("nothing is kept after this run")));
  }
  // The folder goes with the Desktop that made it, which ended with the block above.
  EXPECT_FALSE(std::filesystem::exists(runOnly));
}

}  // namespace
}  // namespace qv
