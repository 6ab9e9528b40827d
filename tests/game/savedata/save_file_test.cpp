/*
 * Checks the save file at two levels. The format tests feed hand-written bytes to EncodeSaveFile,
 * DecodeSaveFile and IsSoundSaveFile; the fixture tests run whole games against m_dataFolder and
 * look at what each run leaves on disk and logs. Quitting saves, so a test that plants bytes must
 * quit first, then write the file, then launch; in another order the running game would write over
 * them. Errors gather in m_errors.Lines, which tests empty with std::exchange to count each launch
 * by itself. The full disk and the kill are staged with POSIX limits, signals and fork.
 */
#include "game/savedata/save_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <thread>

#include "engine/core/random.h"
#include "framework/base/base_component.h"
#include "game/data_fixture.h"
#include "game/events/progress_events.h"
#include "game/savedata/default_setting_helper.h"

namespace qv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The s suffix counts the closing zero, so the head is four bytes long. That fourth byte picks the
// reader: with 7 in its place, decoding fails with "callback '7'" below.
const std::string kHead = "\x47\x46\x53\x00"s;

// After the head come the number of entries and then, for each, name length, name, value length
// and value. Lengths count bytes, so "é" has length 2. Numbers are varints, seven bits to a byte
// with the low bits first: 128 has low bits 0, giving 80 with the continuation bit, then 01.
// Entries are written in byte order of their names, so "Z" precedes "b", and "é" comes last.
TEST(SaveFileFormat, IsExactToTheByte) {
  const std::string long128(128, 'x');
  const std::pair<SettingMap, std::string> cases[] = {
      {{}, kHead + "\x00"s},
      {{{"a", "1"}}, kHead + "\1\1a\1" + "1"},
      {{{"a", long128}}, kHead + "\1\1a\x80\x01" + long128},
      {{{"é", ""}, {"b", ""}, {"Z", ""}}, kHead + "\3\1Z\0\1b\0\2é\0"s},
  };
  for (const auto& [entries, bytes] : cases) {
    EXPECT_EQ(EncodeSaveFile(entries), bytes);
    // Starts with an entry that no case holds, so the comparison fails if decoding adds to the map
    // instead of replacing what is in it.
    SettingMap read{{"stale", "1"}};
    DecodeSaveFile(bytes, read);
    EXPECT_EQ(read, entries);
  }
  // The order is a habit of the writer, not a demand of the reader: "b" before "a" is still sound.
  EXPECT_TRUE(IsSoundSaveFile(kHead + "\2\1b\0\1a\0"s));
}

TEST(SaveFileFormat, RefusesDamage) {
  // The length cases sit on both sides of each limit. ff ff ff ff 0f is 4294967295, the largest
  // number allowed, so it fails only because the bytes run out, and must do so without room being
  // made for that many entries. 80 80 80 80 10 is 16 shifted left by 28 bits, or 4294967296, one
  // too many. Six bytes are refused even where their value is 0.
  const std::pair<std::string, const char*> cases[] = {
      {"XFS\0\0"s, "Header is invalid"},
      {"\x47\x46\x53\x07\0"s, "Deserialize callback '7' is not exist."},
      {"", "ends too early"},
      {kHead + "\xff\xff\xff\xff\x0f", "ends too early"},
      {kHead + "\x01\xff\xff\xff\xff\x0f" + "a", "ends too early"},
      {kHead + "\x80\x80\x80\x80\x80\x00"s, "five bytes"},
      {kHead + "\2\1a\0\1a\0"s, "twice"},
      {kHead + "\0\0"s, "follow the last entry"},
      {kHead + "\1\1a\1" + "1\xff", "follow the last entry"},
      {kHead + "\x80\x80\x80\x80\x10", "above 4294967295"},
      {kHead + "\1\1a\xff\xff\xff\xff\x7f" + "1", "above 4294967295"},
  };
  for (const auto& [bytes, reason] : cases) {
    SettingMap read;
    // The lambda uses this plain reference because capturing a structured binding is not allowed
    // before C++20.
    const std::string& damaged = bytes;
    EXPECT_THAT([&] { DecodeSaveFile(damaged, read); }, testing::ThrowsMessage<DataError>(HasSubstr(reason)));
  }
  // The container is well formed here, so the refusal must come from the game's own record: a word
  // where a number belongs, text cut short, and brackets nested 100000 deep, which must fail
  // cleanly rather than use up the stack.
  for (const std::string& record : {R"({"HP": "many"})"s, "{"s, std::string(100000, '[')}) {
    EXPECT_FALSE(IsSoundSaveFile(EncodeSaveFile({{"MyGameData", record}})));
  }
}

class SaveFile : public DataFixture {
 protected:
  static constexpr const char* kName = "Quorvane.dat";

  // Goes through the event as the game does, so the EnableSaveData switch applies. Tests that need
  // the result call Settings().Save() instead, which returns whether it worked.
  static void Save() { Fire(RequestSaveGameDataFileEventArgs{}); }
  static void Earn(int gold) { Fire(AddGoldValueEventArgs{.GoldValue = gold}); }
  bool Exists(std::string_view name) const { return std::filesystem::exists(m_dataFolder / name); }
};

TEST_F(SaveFile, QuittingKeepsProgressMadeSinceTheLastSave) {
  Launch();
  EXPECT_FALSE(Exists(kName));
  // No save is requested after this, so the 70 gold can reach the next launch only through the
  // save made as this run ends.
  Earn(70);
  Launch();
  EXPECT_EQ(Data().GoldValue(), 70);
  EXPECT_EQ(Data().StartGameCount(), 2);

  // A run that ends before it has read the record must not replace it.
  StartServices();
  Save();
  Launch();
  EXPECT_EQ(Data().GoldValue(), 70);
}

TEST_F(SaveFile, ADownloadSurvivesTheShutdownWhileSavingIsOff) {
  Launch();
  // Must be off before the file is written, and stay off through Quit: both the requested save and
  // the one at shutdown would otherwise replace the download.
  DefaultSettingHelper::EnableSaveData = false;
  m_dataFolder.Write(kName, "downloaded");
  Save();
  Quit();
  EXPECT_EQ(m_dataFolder.Read(kName), "downloaded");
}

TEST_F(SaveFile, LosingFocusSavesOnlyDuringPlayAndAlsoWhenPaused) {
  Launch();
  MyGameEntry::Base->OnApplicationFocus(false);
  Data().IsEnterGame = true;
  MyGameEntry::Base->OnApplicationFocus(true);
  // One check covers two calls: losing focus before IsEnterGame is set, and gaining focus after
  // it. Neither may save.
  EXPECT_FALSE(Exists(kName));
  MyGameEntry::Base->OnApplicationPause(true);
  MyGameEntry::Base->OnApplicationFocus(false);
  EXPECT_TRUE(Exists(kName));
}

TEST_F(SaveFile, DamagedFilesAreKeptAsideEachOnce) {
  // A sound container around bad values: the record is cut off in the middle, "loud" is no number,
  // and "7" is fine. Only the bad ones may be lost.
  const std::string badRecord = EncodeSaveFile({{"MyGameData", "{\"HP\": "}, {"Volume", "loud"}, {"Other", "7"}});
  for (const std::string& bytes : {"rubbish"s, "rubbish"s, badRecord}) {
    Quit();
    m_dataFolder.Write(kName, bytes);
    Launch();
    // A count of 1 shows that the game began afresh, with nothing carried over from the round
    // before.
    EXPECT_EQ(Data().StartGameCount(), 1);
    EXPECT_THAT(std::exchange(m_errors.Lines, {}), testing::SizeIs(1));
  }
  EXPECT_EQ(Settings().GetInt("Other"), 7);
  // A value that cannot be read as a number gives the caller's default and logs one error that
  // names the setting.
  EXPECT_EQ(Settings().GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_THAT(std::exchange(m_errors.Lines, {}), ElementsAre(HasSubstr("Volume")));
  Save();
  EXPECT_TRUE(IsSoundSaveFile(m_dataFolder.Read(kName)));
  // Three damaged starts leave two copies, because the second "rubbish" matches a copy that is
  // already there. A new number is used only for new bytes.
  EXPECT_EQ(m_dataFolder.Read("Quorvane.dat.damaged-1"), "rubbish");
  EXPECT_EQ(m_dataFolder.Read("Quorvane.dat.damaged-2"), badRecord);
  EXPECT_FALSE(Exists("Quorvane.dat.damaged-3"));
}

// A folder where a copy or the file itself belongs is passed over or moved aside; it never holds a save back.
TEST_F(SaveFile, WhatStandsInTheWayOfTheDamagedFileIsSetAsideOnceAndTheGameSaves) {
  const struct {
    const char* InTheWay;
    const char* Folder;
    const char* Damaged;  // the file's bytes, where the folder leaves room for it
  } cases[] = {
      {"a folder named like the copy", "Quorvane.dat.damaged-1", "rubbish"},
      {"a folder in place of the file", kName, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.InTheWay);
    Quit();
    // Empties the folder so that copies are numbered from 1 again in each case. It comes after
    // Quit, whose save would otherwise put a file back.
    for (const auto& entry : std::filesystem::directory_iterator(m_dataFolder.Path()))
      std::filesystem::remove_all(entry);
    std::filesystem::create_directories(m_dataFolder / c.Folder / "inside");
    if (c.Damaged) m_dataFolder.Write(kName, c.Damaged);
    Launch();
    Earn(70);
    for (int save = 0; save < 5; ++save) Save();
    // One line for the launch and none for the five saves: the obstacle is dealt with once, and
    // later saves do not report it again.
    EXPECT_THAT(std::exchange(m_errors.Lines, {}), ElementsAre("Load settings failure."));
    Launch();
    EXPECT_EQ(Data().GoldValue(), 70);
    EXPECT_THAT(m_errors.Lines, testing::IsEmpty());
    EXPECT_TRUE(IsSoundSaveFile(m_dataFolder.Read(kName)));
    // Holds for both cases in different ways. In the first the folder already had this name and is
    // left alone, so the copy becomes damaged-2; in the second it is the folder that stood at the
    // file's own name, moved here with its contents.
    EXPECT_TRUE(std::filesystem::is_directory(m_dataFolder / "Quorvane.dat.damaged-1" / "inside"));
    if (c.Damaged) {
      EXPECT_EQ(m_dataFolder.Read("Quorvane.dat.damaged-2"), c.Damaged);
    }
  }
}

// Damage is set aside whole, and what was read before it is kept: here the progress, which comes before the damage.
TEST_F(SaveFile, DamageOfEveryKindIsSetAsideWholeAndWhatCameBeforeItIsKept) {
  Launch();
  Earn(70);
  Quit();
  const std::string sound = m_dataFolder.Read(kName);
  SettingMap entries;
  DecodeSaveFile(sound, entries);
  // "~" is 0x7e, above the letters and digits, so this entry sorts last and damage to it leaves
  // the progress in front untouched. The assertion below fails if a later name ever sorts behind
  // it.
  entries["~Last"] = "v";
  ASSERT_EQ(entries.rbegin()->first, "~Last");
  const std::string withLast = EncodeSaveFile(entries);
  // Drops the last two bytes, the value's length 01 and the "v", so that each case can put a
  // length of its own before the "v".
  const std::string_view front = std::string_view(withLast).substr(0, withLast.size() - 2);
  // Gold is 70 where the damage lies behind the record. It is 0 for the spoiled head, since
  // nothing after a bad head is read.
  const struct {
    std::string Bytes;
    const char* Reason;
    int Gold;
  } cases[] = {
      {sound + "\0"s, "follow the last entry", 70},
      {sound + sound, "follow the last entry", 70},
      {std::string(front) + "\xff\xff\xff\xff\x1f" + "v", "above 4294967295", 70},
      {std::string(front) + "\x05" + "v", "ends too early", 70},
      {"X" + sound.substr(1), "Header is invalid", 0},
      {std::string(front) + "\x81\x80\x80\x80\x80\x00" + "v", "five bytes", 70},
  };
  for (int i = 0; i < std::ssize(cases); ++i) {
    const auto& c = cases[i];
    Quit();
    m_dataFolder.Write(kName, c.Bytes);
    const LogListener log([this](LogLevel, std::string_view line) { Note(std::string(line)); });
    Launch();
    EXPECT_THAT(Heard(), HasSubstr(c.Reason)) << i;
    EXPECT_THAT(std::exchange(m_errors.Lines, {}), ElementsAre("Load settings failure.")) << i;
    EXPECT_EQ(Data().GoldValue(), c.Gold) << i;
    // Each case has different bytes, so each start adds one copy, and case i is found under number
    // i + 1.
    EXPECT_EQ(m_dataFolder.Read(fmt::format("Quorvane.dat.damaged-{}", i + 1)), c.Bytes) << i;
    Save();
    EXPECT_TRUE(IsSoundSaveFile(m_dataFolder.Read(kName))) << i;
  }
}

// Where each entry of a sound file ends, in the order that they stand.
std::vector<std::pair<std::string, std::size_t>> EntryEnds(const std::string& sound, const SettingMap& entries) {
  // Counts one byte for each seven bits: 127 takes one byte, 128 takes two.
  const auto varintSize = [](std::size_t value) {
    std::size_t bytes = 1;
    for (; value > 0x7f; value >>= 7) ++bytes;
    return bytes;
  };
  std::size_t at = kHead.size() + varintSize(entries.size());
  std::vector<std::pair<std::string, std::size_t>> ends;
  for (const auto& [name, value] : entries) {
    at += varintSize(name.size()) + name.size() + varintSize(value.size()) + value.size();
    ends.emplace_back(name, at);
  }
  // Checks the sums against the real file. If the format or the order of the map changed, the
  // offsets would no longer mark the entries, and the test that uses them would judge wrongly.
  EXPECT_EQ(at, sound.size());
  return ends;
}

// A file read out of step by a byte lost or added anywhere is found to be damaged only some entries later. What was
// read is kept only up to the fault: the entries before it whole, and the one it lies in by its name alone, whose
// value the game then reads as any other.
TEST_F(SaveFile, AFileOutOfStepByAByteKeepsNothingReadPastTheFault) {
  Launch();
  Earn(70);
  // Names on either side of the record, a number and a word among them.
  Settings().SetFloat("Audio.Volume", 0.25f);
  Settings().SetInt("GameSreenResolutionIndex", 2);
  Settings().SetString("ZoneOfThePlayer", "far");
  Quit();
  const std::string sound = m_dataFolder.Read(kName);
  SettingMap written;
  DecodeSaveFile(sound, written);
  const auto ends = EntryEnds(sound, written);
  std::vector<std::string> pastTheFault;
  // Starts behind the head and the one-byte count, so the damage falls on the entries themselves.
  // One byte is enough for the count while there are fewer than 128 entries.
  for (std::size_t at = kHead.size() + 1; at < sound.size(); ++at) {
    const std::string_view before = std::string_view(sound).substr(0, at);
    const std::string_view after = std::string_view(sound).substr(at);
    // Three kinds of damage at each place: the byte is lost, a 1 is put before it, or an "M" is.
    // Where a length is expected, the "M" reads as 77.
    for (const std::string& damaged : {fmt::format("{}{}", before, after.substr(1)),
                                       fmt::format("{}\x01{}", before, after), fmt::format("{}M{}", before, after)}) {
      SettingMap read;
      try {
        DecodeSaveFile(damaged, read);
        continue;  // damage that still reads as a whole file is a file of other values
      } catch (const DataError&) {
      }
      // Ends are exclusive, so the first end beyond the place belongs to the entry with the fault.
      // One is always found, because the last end is the file's size and the loop stops before it.
      const auto faulty = std::ranges::find_if(ends, [at](const auto& entry) { return at < entry.second; });
      for (const auto& [name, value] : read) {
        const auto kept = written.find(name);
        const bool isWritten = kept != written.end() && (kept->second == value || name == faulty->first);
        if (!isWritten) pastTheFault.push_back(fmt::format("at {}: '{}'", at, name));
      }
    }
  }
  EXPECT_THAT(pastTheFault, testing::IsEmpty()) << pastTheFault.size() << " kept of " << sound.size() * 3;
}

TEST_F(SaveFile, AFullDiskKeepsTheOldFile) {
  Launch();
  Save();
  const std::string before = m_dataFolder.Read(kName);
  Settings().SetString("Filler", std::string(1 << 20, 'x'));

  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Lowers only the soft limit, to half of what the filler needs. With the hard limit unchanged,
  // the process may raise it again afterwards.
  const rlimit nearlyFull{1 << 19, unlimited.rlim_max};
  // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead, much as on a full disk. It is set before the limit drops and
  // restored only after the limit is lifted.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const LogListener log([this](LogLevel, std::string_view line) { Note(std::string(line)); });
  const bool saved = Settings().Save();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_THAT(Heard(), HasSubstr("Save settings failure"));
  EXPECT_EQ(m_dataFolder.Read(kName), before);
}

// The saver does nothing but save, so most kills land inside a save, at a different point each time.
TEST_F(SaveFile, AKillDuringSavingLeavesAFileThatLoads) {
  const std::string filler(100000, 'x');
  Launch();
  Settings().SetString("Filler", filler);
  Save();
  RandomStream random(3);
  for (int round = 1; round <= 200; ++round) {
    // The saver says when its first save is done, so that every kill lands among the later ones.
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // Only the child, where fork returned 0, enters this loop, and it never leaves it. The parent
    // goes straight on to the read, which blocks until the child's first save is done.
    for (int saves = 1; saver == 0; ++saves) {
      Settings().SetInt("Saves", saves);
      Settings().Save();
      if (saves == 1) write(saved[1], "", 1);
    }
    char done = 0;
    ASSERT_EQ(read(saved[0], &done, 1), 1);
    close(saved[0]);
    close(saved[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
    // SIGKILL cannot be caught, so the saver has no chance to finish or tidy up. The wait below
    // makes sure that it is gone before the file is read.
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const std::string left = m_dataFolder.Read(kName);
    ASSERT_TRUE(IsSoundSaveFile(left)) << round;
    // Every round checks the bytes, but only each twentieth starts a game on them, ten starts in
    // all.
    if (round % 20 != 0) continue;
    // Quitting saves, so the file that the kill left is put back before the next start reads it.
    Quit();
    m_dataFolder.Write(kName, left);
    Launch();
    ASSERT_EQ(Settings().GetString("Filler"), filler) << round;
    ASSERT_GT(Settings().GetInt("Saves", 0), 0);
    ASSERT_FALSE(Exists("Quorvane.dat.damaged-1")) << round;
  }
}

TEST_F(SaveFile, MangledFilesStillStartAPlayableGame) {
  Launch();
  Quit();
  const std::string sound = m_dataFolder.Read(kName);
  RandomStream random(11);
  for (int round = 0; round < 60; ++round) {
    // Of every six rounds, one cuts the file short, one overwrites a single byte, and four put
    // extreme numbers into the record.
    std::string bytes = sound;
    const int place = random.Range(0, static_cast<int>(bytes.size()));
    if (round % 6 == 0) {
      bytes.resize(place);
    } else if (round % 6 == 1) {
      bytes[place] = static_cast<char>(random.Bits());
    } else {
      // These stay well-formed, so they reach the rules.
      SettingMap entries;
      DecodeSaveFile(bytes, entries);
      std::string& record = entries["MyGameData"];
      for (std::size_t at = record.find(":0"); at != record.npos; at = record.find(":0", at + 1)) {
        // A zero before a point is left alone: replacing it in ":0.5" would give 2147483647.5, a
        // different kind of damage.
        if (record[at + 2] == '.' || random.Range(0, 4) != 0) continue;
        record.replace(at + 1, 1, random.Range(0, 2) ? "2147483647" : "-2147483648");
      }
      bytes = EncodeSaveFile(entries);
    }
    m_dataFolder.Write(kName, bytes);
    Launch();
    // Complaints about the file are expected at launch and dropped here. Whatever is logged from
    // now on comes from play and fails the test.
    m_errors.Lines.clear();
    Earn(5);
    Data().AddBloodVialSurplus(5);
    RunSeconds(0.1f);
    // Whatever the file said, the game must end up with values that it can use: a living hero, and
    // a difficulty, weapon and map that the tables know.
    EXPECT_GT(Data().HP(), 0);
    EXPECT_TRUE(Tables().GetCurrentDifficultyLevelDataRow());
    EXPECT_TRUE(Tables().GetHeroWeaponAttack(Data().CurrentWeapon()));
    EXPECT_TRUE(Tables().IsMap(Data().CurrentHeroSceneID()));
    ASSERT_THAT(m_errors.Lines, testing::IsEmpty());
    Quit();
  }
}

}  // namespace
}  // namespace qv
