// One running game writes a data folder: a second copy on it says so and writes nothing there, whatever it plays or
// however it ends, and a copy that was killed holds nothing.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "engine/core/files.h"
#include "game/data_fixture.h"
#include "game/events/progress_events.h"
#include "game/shell/startup_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Every file below the folder, with its bytes, and every folder.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    found[name] = entry.is_regular_file() ? ReadFile(entry.path()) : "(folder)";
  }
  return found;
}

// From here on this process meets the permissions of files and folders as a player does. Tests run as the machine's
// administrator, whom they do not stop: he only loses his leave to pass them by.
void ObeyPermissions() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, 2> capabilities{};
  ASSERT_EQ(syscall(SYS_capget, &header, capabilities.data()), 0);
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    capabilities[capability / 32].effective &= ~(1u << (capability % 32));
  }
  ASSERT_EQ(syscall(SYS_capset, &header, capabilities.data()), 0);
}

// Runs `copy` in a process of its own, which ends there with `_exit`, so that nothing of this process's own game is
// shut down twice; its status is 1 when one of its checks failed.
pid_t Fork(const std::function<void()>& copy) {
  const pid_t child = fork();
  if (child == 0) {
    copy();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  EXPECT_GT(child, 0);
  return child;
}

bool EndedWell(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One end of a pipe to another process, which reads or writes one byte at a time.
class Signal {
 public:
  Signal() { EXPECT_EQ(pipe(m_ends.data()), 0); }
  ~Signal() {
    close(m_ends[0]);
    close(m_ends[1]);
  }
  void Send(char byte) const { EXPECT_EQ(write(m_ends[1], &byte, 1), 1); }
  char Await() const {
    char byte = 0;
    return read(m_ends[0], &byte, 1) == 1 ? byte : '\0';
  }

 private:
  std::array<int, 2> m_ends{};
};

class OneGamePerFolder : public DataFixture {
 protected:
  static void Earn(int gold) { Fire(AddGoldValueEventArgs{.GoldValue = gold}); }
  static void Save() { Fire(RequestSaveGameDataFileEventArgs{}); }
};

// The second copy plays, earns, is asked to save, saves by itself every minute and quits: the folder stays as the
// first left it, to the byte, and the first's progress comes back.
TEST_F(OneGamePerFolder, ASecondCopyWritesNothingAndTheFirstKeepsItsProgress) {
  const Signal go;
  const Signal answer;
  const pid_t second = Fork([&] {
    go.Await();
    Launch();
    answer.Send(Framework::Get().DataFolderInUse() ? 'y' : 'n');
    Earn(99);
    Save();
    RunSeconds(2 * Tables().GameConfig->AutoSaveCDTime);
    Settings().Save();
    Quit();
    answer.Send('.');
  });
  Launch();
  EXPECT_FALSE(Framework::Get().DataFolderInUse());
  Earn(1234);
  Save();
  const auto before = Contents(m_dataFolder.Path());

  go.Send('!');
  EXPECT_EQ(answer.Await(), 'y');
  EXPECT_EQ(answer.Await(), '.');
  EXPECT_TRUE(EndedWell(second));
  EXPECT_EQ(Contents(m_dataFolder.Path()), before);

  Earn(1);
  Launch();
  EXPECT_EQ(Data().GoldValue(), 1235);
}

// A copy killed while it holds the folder holds nothing after: the next launch plays and saves as ever.
TEST_F(OneGamePerFolder, ACopyThatWasKilledLeavesNoLockBehind) {
  const Signal ready;
  const pid_t killed = Fork([&] {
    Launch();
    Earn(40);
    Save();
    ready.Send(Framework::Get().DataFolderInUse() ? 'n' : 'y');
    pause();
  });
  ASSERT_EQ(ready.Await(), 'y');
  EXPECT_TRUE(FolderLock(m_dataFolder.Path(), kDataFolderLockName).IsHeldElsewhere());
  kill(killed, SIGKILL);
  waitpid(killed, nullptr, 0);

  Launch();
  EXPECT_FALSE(Framework::Get().DataFolderInUse());
  EXPECT_EQ(Data().GoldValue(), 40);
  Earn(2);
  Launch();
  EXPECT_EQ(Data().GoldValue(), 42);
}

// Whatever has the lock file's name, and however little the player may write in the folder, the first copy holds it:
// the second finds it held and writes nothing, and the first keeps what it earned where anything can be kept. Both
// copies meet the permissions as a player does.
TEST_F(OneGamePerFolder, HoldsTheFolderWhateverStandsInTheLockFilesPlace) {
  const fs::path folder = m_dataFolder.Path();
  const fs::path lock = m_dataFolder / kDataFolderLockName;
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
  struct Case {
    const char* Name;
    std::function<void()> PutInTheWay;
    bool Keeps = true;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(lock / "inside"); }},
      {"a link to nothing", [&] { fs::create_symlink("nowhere", lock); }},
      {"a pipe", [&] { mkfifo(lock.c_str(), 0644); }},
      {"a lock file that may only be read", [&] { WriteFile(lock, ""), fs::permissions(lock, fs::perms::owner_read); }},
      {"a folder that may only be read", [&] { fs::permissions(folder, readOnly); }, false},
  };
  for (const auto& [name, putInTheWay, keeps] : cases) {
    SCOPED_TRACE(name);
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(lock);
    Launch();
    const int gold = Data().GoldValue();
    Quit();
    fs::remove(lock);
    putInTheWay();

    const Signal fromFirst, toFirst, toSecond, fromSecond;
    const pid_t first = Fork([&] {
      ObeyPermissions();
      Launch();
      fromFirst.Send(Framework::Get().DataFolderInUse() ? 'n' : 'y');
      Earn(1);
      Save();
      fromFirst.Send(CanWriteIn(folder) ? 'w' : 'r');
      toFirst.Await();
      Quit();
    });
    ASSERT_EQ(fromFirst.Await(), 'y') << "the first copy holds the folder";
    EXPECT_EQ(fromFirst.Await(), keeps ? 'w' : 'r') << "the first copy knows whether it can keep anything";
    const auto before = Contents(folder);
    const pid_t second = Fork([&] {
      toSecond.Await();
      ObeyPermissions();
      Launch();
      fromSecond.Send(Framework::Get().DataFolderInUse() ? 'y' : 'n');
      Earn(99);
      Save();
      Settings().Save();
      Quit();
    });
    toSecond.Send('!');
    EXPECT_EQ(fromSecond.Await(), 'y') << "the second copy finds the folder held";
    EXPECT_TRUE(EndedWell(second));
    EXPECT_EQ(Contents(folder), before);
    toFirst.Send('!');
    EXPECT_TRUE(EndedWell(first));

    fs::permissions(folder, fs::perms::owner_all);
    Launch();
    EXPECT_EQ(Data().GoldValue(), gold + (keeps ? 1 : 0));
    Quit();
  }
}

// The player of the second copy is told, in the game's language, and the box quits it. The log says so too.
class SecondCopy : public StartupTest {};

TEST_F(SecondCopy, SaysSoInItsLanguageAndQuitsHavingWrittenNothing) {
  Game().Enter();
  QuitGame();
  const std::pair<const char*, const char*> languages[] = {
      {"en_US", "The game is already running"}, {"zh_CN", "游戏已在运行"}, {"zh_TW", "遊戲已在執行"}};
  for (const auto& [locale, title] : languages) {
    SCOPED_TRACE(locale);
    const FolderLock first(DataFolder.Path(), kDataFolderLockName);
    const auto before = Contents(DataFolder.Path());
    Options.Framework.Locale = locale;
    std::vector<std::string> warnings;
    const LogListener log([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const MeesageData& box = AwaitBox();
    EXPECT_EQ(box.Title, title);
    EXPECT_EQ(box.Mode, 1);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Another copy of the game is running")));
    EXPECT_EQ(Game().ProcedureName(), "GameMain.ProcedureLaunch");
    Game().Tap("Confirm");
    EXPECT_TRUE(Game().HasQuit());
    QuitGame();
    EXPECT_EQ(Contents(DataFolder.Path()), before);
  }
  Game().Enter();
  EXPECT_EQ(MyGameEntry::MyGameData->StartGameCount(), 2);
}

// Where nothing can be kept, the player is told so in his language before he plays, and he plays on. The save stays as
// it was.
class ReadOnlyFolder : public StartupTest {};

TEST_F(ReadOnlyFolder, TellsThePlayerThatNothingWillBeKeptAndLetsHimPlay) {
  Game().Enter();
  QuitGame();
  const std::string saved = DataFolder.Read("Quorvane.dat");
  fs::permissions(DataFolder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const pid_t player = Fork([&] {
    ObeyPermissions();
    const std::pair<const char*, const char*> languages[] = {
        {"en_US", "Progress will not be saved"}, {"zh_CN", "进度将无法保存"}, {"zh_TW", "進度將無法儲存"}};
    for (const auto& [locale, title] : languages) {
      SCOPED_TRACE(locale);
      Options.Framework.Locale = locale;
      const MeesageData& box = AwaitBox();
      EXPECT_EQ(box.Title, title);
      EXPECT_THAT(box.Message, testing::HasSubstr(DataFolder.Path().string()));
      EXPECT_EQ(box.Mode, 1);
      Game().Tap("Confirm");
      Game().Enter();
      EXPECT_EQ(Game().ProcedureName(), "GameMain.ProcedureMain");
      Fire(AddGoldValueEventArgs{.GoldValue = 5});
      QuitGame();
    }
  });
  EXPECT_TRUE(EndedWell(player));
  fs::permissions(DataFolder.Path(), fs::perms::owner_all);
  EXPECT_EQ(DataFolder.Read("Quorvane.dat"), saved);
  // Nor is the player told anything where his progress is kept.
  Game().Enter();
  EXPECT_EQ(Game().ProcedureName(), "GameMain.ProcedureMain");
}

}  // namespace
}  // namespace qv
