// Every file that the game keeps in its data folder, against every fault that a disk can put in its way: each ends,
// is told of once, as a warning, however often it is met, costs no save, and lets the game go on and write again once
// it clears.
#include <fmt/ranges.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/data_fixture.h"
#include "game/game_fixture.h"
#include "game/savedata/save_file.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"
#include "sdk/device/device.h"
#include "sdk/login/local_login.h"
#include "sdk/reports/analytics.h"
#include "sdk/storage/folder_storage.h"
#include "support/file_faults.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void EmptyFolder(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
}

bool SomeFileHolds(const fs::path& folder, std::string_view bytes) {
  return std::ranges::any_of(FilesBelow(folder),
                             [&](const fs::path& file) { return LookAt(file).IsFile() && ReadFile(file) == bytes; });
}

class DataFolderFaults : public DataFixture {
 protected:
  static constexpr const char* kName = "Quorvane.dat";
  // A preference that the game reads at each launch and at each opening of the settings.
  static constexpr const char* kPreference = "GameSreenResolutionIndex";

  static void Save() { Fire(RequestSaveGameDataFileEventArgs{}); }
  static void Earn(int gold) { Fire(AddGoldValueEventArgs{.GoldValue = gold}); }
  static void ReadPreference() { Settings().GetInt(kPreference, 0); }

  // The copies kept of the damaged save that hold these bytes.
  int CopiesHolding(std::string_view bytes) const {
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(m_dataFolder.Path()), [&](const auto& entry) {
      return entry.path().filename().string().starts_with("Quorvane.dat.damaged-") && LookAt(entry).IsFile() &&
             ReadFile(entry) == bytes;
    }));
  }
};

// The save, its draft and the copies of a damaged save. The save holds 70 gold, or, where the copies are met, it is
// damaged: wholly, or in one preference, whose file is then never set aside, and which is copied once whatever the
// fault and however often the game starts, and is read whole again once the fault has cleared. What stood in the
// save's place is set aside, never replaced.
TEST_F(DataFolderFaults, TheSaveItsDraftAndItsCopiesKeepEveryGameThroughEveryFault) {
  Launch();
  Earn(70);
  Quit();
  const std::string sound = m_dataFolder.Read(kName);
  SettingMap entries;
  DecodeSaveFile(sound, entries);
  entries[kPreference] = "x";
  const std::string badPreference = EncodeSaveFile(entries);
  const struct {
    const char* Target;
    const std::string& Original;
  } cases[] = {
      {kName, sound},
      {"Quorvane.dat.tmp", sound},
      {"Quorvane.dat.damaged-1", "rubbish"},
      {"Quorvane.dat.damaged-1", badPreference},
  };
  for (const auto& [target, original] : cases) {
    for (const Fault fault : kFaults) {
      const bool wholeBut = &original == &badPreference;
      SCOPED_TRACE(fmt::format("{}{}: {}", target, wholeBut ? " of a save damaged in one value" : "", NameOf(fault)));
      EmptyFolder(m_dataFolder.Path());
      m_dataFolder.Write(kName, original);
      const bool inPlace = target == std::string_view(kName) && StandsOnDisk(fault);
      {
        const auto faults = Put(fault, m_dataFolder / target);
        Launch();
        ReadPreference();
        const Told told;
        for (int save = 0; save < 5; ++save) {
          Earn(1);
          ReadPreference();
          Save();
        }
        Quit();
        EXPECT_LE(told.Lines().size(), 1u) << fmt::format("{}", fmt::join(told.Lines(), "\n"));
      }
      m_errors.Lines.clear();
      Launch();
      ReadPreference();
      if (wholeBut) {
        EXPECT_GE(Data().GoldValue(), fault == Fault::Unsearchable ? 0 : 70);
      }
      Save();
      Quit();
      m_errors.Lines.clear();
      EXPECT_TRUE(IsSoundSaveFile(m_dataFolder.Read(kName)));
      for (int launch = 0; launch < 3; ++launch) {
        Launch();
        ReadPreference();
        Quit();
      }
      if (wholeBut) {
        EXPECT_EQ(CopiesHolding(original), 1);
      }
      Launch();
      if (!inPlace) {
        EXPECT_TRUE(Data().GoldValue() >= 70 || SomeFileHolds(m_dataFolder.Path(), original)) << Data().GoldValue();
      } else {
        const auto setAside = [&](const fs::directory_entry& entry) {
          return entry.path().filename().string().starts_with("Quorvane.dat.damaged-") &&
                 entry.symlink_status().type() == TypeStanding(fault);
        };
        EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(m_dataFolder.Path()), setAside));
      }
      EXPECT_THAT(m_errors.Lines, testing::IsEmpty());
      Quit();
    }
  }
}

// With every number that a copy could take held by something else, the damaged save has no copy, so no save replaces
// it; once a number is free, the copy is kept and the game saves.
TEST_F(DataFolderFaults, ADamagedSaveWithoutACopyIsNeverReplaced) {
  Launch();
  Earn(70);
  Settings().SetString(kPreference, "x");
  Quit();
  const std::string damaged = m_dataFolder.Read(kName);
  for (int number = 1; number <= 1000; ++number)
    fs::create_directory(m_dataFolder / fmt::format("{}.damaged-{}", kName, number));
  Launch();
  ReadPreference();
  for (int save = 0; save < 5; ++save) Save();
  Quit();
  EXPECT_THAT(std::exchange(m_errors.Lines, {}),
              testing::ElementsAre(HasSubstr(kPreference), HasSubstr("every number up to 1000 is taken")));
  EXPECT_EQ(m_dataFolder.Read(kName), damaged);

  fs::remove(m_dataFolder / "Quorvane.dat.damaged-1");
  Launch();
  ReadPreference();
  Save();
  EXPECT_EQ(m_dataFolder.Read("Quorvane.dat.damaged-1"), damaged);
  Launch();
  EXPECT_EQ(Data().GoldValue(), 70);
  EXPECT_FALSE(Settings().HasSetting(kPreference));
  m_errors.Lines.clear();
}

// The other files, each by the code that keeps it: how it is used in one run, and what a later run must find again.
struct FileUser {
  const char* Name;
  int UsesInARun;
  std::function<void(const fs::path& folder)> Begin;  // before the fault
  std::function<void(const fs::path& folder)> Use;
  std::function<std::string(const fs::path& folder)> Found;  // once it has cleared
};

// The first record and the last.
std::string EndsOf(const fs::path& records) {
  const std::string text = ReadFile(records);
  const std::vector<std::string_view> lines = Split(Trim(text), '\n');
  return Json::Parse(lines.front())["value"].AsString() + Json::Parse(lines.back())["value"].AsString();
}

TEST(DataFolderFiles, EveryOtherFileOfTheDataFolderMeetsEveryFaultWithoutLosingWhatItHeld) {
  std::optional<FileAnalytics> analytics;
  std::optional<LocalLogin> login;
  std::optional<FolderStorage> storage;
  std::string deviceId;
  const FileUser users[] = {
      {"device.key", 1, [&](const fs::path& folder) { deviceId = UniqueDeviceId(folder); },
       [&](const fs::path& folder) { EXPECT_FALSE(UniqueDeviceId(folder).empty()); },
       [&](const fs::path& folder) { return UniqueDeviceId(folder) == deviceId ? "the same id" : "another id"; }},
      // A new game's, which is still to be written.
      {"device.key", 1, [](const fs::path&) {},
       [&](const fs::path& folder) { EXPECT_FALSE(UniqueDeviceId(folder).empty()); },
       [&](const fs::path& folder) { return UniqueDeviceId(folder).empty() ? "no id" : "an id"; }},
      {"analytics.jsonl", 5,
       [&](const fs::path& folder) {
         analytics.emplace(folder / "analytics.jsonl");
         analytics->TrackEvent("Kept", "first ");
       },
       [&](const fs::path&) { analytics->TrackEvent("Dropped", "lost "); },
       [&](const fs::path& folder) {
         analytics->TrackEvent("Later", "later");
         return EndsOf(folder / "analytics.jsonl");
       }},
      {"logged-in", 5,
       [&](const fs::path& folder) {
         login.emplace(folder, "device");
         login->InitLogin({});
         login->Login().Get();
       },
       [&](const fs::path&) {
         login->FetchProfile();
         login->GetAccessToken();
       },
       [&](const fs::path&) { return login->FetchProfile().Get() ? "logged in" : "logged out"; }},
      {"Bucket/Quorvane_1.dat", 5,
       [&](const fs::path& folder) {
         storage.emplace(folder / "Bucket");
         WriteFile(folder / "upload", "archive");
         storage->Upload("Quorvane_1.dat", folder / "upload", {}).Get();
       },
       [&](const fs::path& folder) {
         storage->Exists("Quorvane_1.dat");
         storage->Download("Quorvane_1.dat", "");
         storage->Upload("Quorvane_1.dat", folder / "upload", {});
       },
       [&](const fs::path&) { return storage->Download("Quorvane_1.dat", "").Get(); }},
  };
  for (const FileUser& user : users) {
    const TempFolder clear;
    user.Begin(clear.Path());
    const std::string whenClear = user.Found(clear.Path());
    for (const Fault fault : kFaults) {
      SCOPED_TRACE(fmt::format("{}: {}", user.Name, NameOf(fault)));
      const TempFolder folder;
      user.Begin(folder.Path());
      const fs::path file = folder / user.Name;
      {
        const auto faults = Put(fault, file);
        const Told told;
        const Told errors({}, LogLevel::Error);
        for (int use = 0; use < user.UsesInARun; ++use) user.Use(folder.Path());
        EXPECT_LE(told.Lines().size(), 1u) << fmt::format("{}", fmt::join(told.Lines(), "\n"));
        EXPECT_THAT(errors.Lines(), testing::IsEmpty()) << "A file that cannot be kept is a warning.";
      }
      // What stands in the file's place stays, unless the file's own use is to replace it (an upload).
      if (StandsOnDisk(fault)) {
        if (fs::symlink_status(file).type() == TypeStanding(fault)) continue;
      }
      EXPECT_EQ(user.Found(folder.Path()), whenClear);
    }
  }
}

// The launch on a folder that cannot be searched ends, whether it is a loop of links or a folder that the player may
// not enter, and the save in it is there for the run that can reach it. Where nothing can be kept at all, the player
// is told so first.
class DataFolderLaunch : public GameTest {};

TEST_F(DataFolderLaunch, AFolderThatCannotBeSearchedHoldsNeitherTheLaunchNorTheSave) {
  const fs::path loop = DataFolder / "loop";
  fs::create_symlink("loop", loop);
  Options.Engine.DataFolder = loop;
  const auto expectEveryKeptThingToFail = [this](bool toldFirst) {
    if (toldFirst) {
      ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Confirm"); }));
      Game().Tap("Confirm");
    }
    Game().Enter();
    Game().StepSeconds(2);
    EXPECT_THAT(Game().TakeErrors(),
                testing::ElementsAre(HasSubstr("Cannot create the data folder"),
                                     HasSubstr("Keeping a copy of the damaged save file"), "Load settings failure."));
    QuitGame();
  };
  expectEveryKeptThingToFail(true);

  Options.Engine.DataFolder = DataFolder / "closed";
  Game().Enter();
  QuitGame();
  const std::string save = ReadFile(DataFolder / "closed" / "Quorvane.dat");
  {
    const FileFault closed(DataFolder / "closed", EACCES);
    expectEveryKeptThingToFail(false);
  }
  EXPECT_EQ(ReadFile(DataFolder / "closed" / "Quorvane.dat"), save);
  Game().Enter();
  EXPECT_EQ(MyGameEntry::MyGameData->StartGameCount(), 2);
}

// The game reads the screen's resolution at each launch and at each opening of the settings: a stored one that cannot
// be read is told of and copied once, at the first, and is gone from the save after it.
TEST_F(DataFolderLaunch, APreferenceThatCannotBeReadIsToldOfAndCopiedOnceInThreeLaunches) {
  Game().Enter();
  QuitGame();
  SettingMap entries;
  DecodeSaveFile(ReadFile(DataFolder / "Quorvane.dat"), entries);
  entries["GameSreenResolutionIndex"] = "x";
  WriteFile(DataFolder / "Quorvane.dat", EncodeSaveFile(entries));
  std::vector<std::string> errors;
  for (int launch = 0; launch < 3; ++launch) {
    Game().Enter();
    for (int opening = 0; opening < 2; ++opening) {
      UIExtension::OpenUIForm(UIFormId::SettingUIForm);
      ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::SettingUIForm); }));
      UIExtension::GetUIForm(UIFormId::SettingUIForm)->Close();
      ASSERT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::SettingUIForm); }));
    }
    std::ranges::move(Game().TakeErrors(), std::back_inserter(errors));
    QuitGame();
  }
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("GameSreenResolutionIndex")));
  const auto isCopy = [](const fs::path& file) {
    return file.filename().string().starts_with("Quorvane.dat.damaged-");
  };
  EXPECT_EQ(std::ranges::count_if(FilesBelow(DataFolder.Path()), isCopy), 1);
  entries.clear();
  DecodeSaveFile(ReadFile(DataFolder / "Quorvane.dat"), entries);
  EXPECT_TRUE(!entries.contains("GameSreenResolutionIndex") || ParseInt(entries["GameSreenResolutionIndex"]));
}

}  // namespace
}  // namespace qv
