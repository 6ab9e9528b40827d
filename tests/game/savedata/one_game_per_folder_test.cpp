// One running game writes a data folder: a second copy on it says so and writes nothing there, whatever it plays or
// however it ends, and a copy that was killed holds nothing.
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

  // Runs `copy` in a process of its own, which starts the game when it is told to. It ends there with `_exit`, so
  // that nothing of this process's own game is shut down twice.
  pid_t Fork(const std::function<void()>& copy) {
    const pid_t child = fork();
    if (child == 0) {
      copy();
      _exit(0);
    }
    EXPECT_GT(child, 0);
    return child;
  }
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
  int status = -1;
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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

}  // namespace
}  // namespace qv
