#include "engine/core/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/core/error.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Files, ALookTellsWhatHasTheNameAndWhenItCannotBeTold) {
  const TempFolder folder;
  folder.Write("file", "bytes");
  fs::create_directories(folder / "folder");
  fs::create_symlink("nowhere", folder / "dangling");
  fs::create_symlink("loop", folder / "loop");
  fs::create_symlink("file", folder / "link");
  const struct {
    const char* Name;
    fs::file_type Type;
    std::uintmax_t Size;
    bool Told;
  } cases[] = {
      {"file", fs::file_type::regular, 5, true},         {"link", fs::file_type::regular, 5, true},
      {"folder", fs::file_type::directory, 0, true},     {"dangling", fs::file_type::symlink, 0, true},
      {"loop", fs::file_type::symlink, 0, true},         {"absent", fs::file_type::not_found, 0, true},
      {"file/below", fs::file_type::not_found, 0, true}, {"loop/below", fs::file_type::none, 0, false},
  };
  for (const auto& c : cases) {
    const FileLook look = LookAt(folder / c.Name);
    EXPECT_EQ(look.Type, c.Type) << c.Name;
    EXPECT_EQ(look.Size, c.Size) << c.Name;
    EXPECT_EQ(!look.Error, c.Told) << c.Name;
  }
}

// Each call fails as the system would fail it, only below the fault's path and only for its own call, and works again
// once the fault is lifted.
TEST(Files, EveryCallMeetsTheFaultPutInItsWay) {
  const TempFolder folder;
  const fs::path file = folder / "kept" / "file";
  const fs::path other = folder / "kept" / "other";
  WriteFile(file, "old");
  const struct {
    FileCall Call;
    std::function<void()> Run;
  } calls[] = {
      {FileCall::Read, [&] { ReadFile(file); }},
      {FileCall::Write, [&] { WriteFile(file, "new"); }},
      {FileCall::Write, [&] { AppendToFile(file, "+"); }},
      {FileCall::Move,
       [&] {
         MoveFile(file, other);
         MoveFile(other, file);
       }},
      {FileCall::Remove, [&] { EXPECT_FALSE(RemoveFile(other)); }},
      {FileCall::MakeFolder, [&] { MakeFolders(file.parent_path()); }},
      {FileCall::List, [&] { EXPECT_EQ(FilesBelow(file.parent_path()), std::vector{file}); }},
      {FileCall::Look, [&] { ASSERT_TRUE(LookAt(file).IsFile()); }},
  };
  for (const int error : {EACCES, ELOOP, ENOSPC, EISDIR}) {
    for (const auto& [call, run] : calls) {
      SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(call) << ", error " << error);
      {
        const FileFault fault(folder.Path(), call, error);
        const FileFault elsewhere(folder / "elsewhere", error);
        if (call == FileCall::Look) {
          EXPECT_EQ(LookAt(file).Error, std::error_code(error, std::generic_category()));
        } else {
          EXPECT_THAT(run, testing::ThrowsMessage<DataError>(HasSubstr(std::generic_category().message(error))));
        }
        for (const auto& [otherCall, otherRun] : calls) {
          if (otherCall != call) otherRun();
        }
      }
      run();
    }
  }
  const FileFault everything(folder.Path(), EACCES);
  EXPECT_TRUE(LookAt(file).Error);
  EXPECT_THROW(ReadFile(file), DataError);
  EXPECT_THROW(FilesBelow(folder.Path()), DataError);
}

// A killed save leaves its draft; anything else that stands there (a folder, a link) is not written through, and no
// write waits for it.
TEST(Files, WhatStandsInTheDraftsPlaceHoldsNoWriteBack) {
  const TempFolder folder;
  const TempFolder outside;
  outside.Write("target", "not ours");
  fs::create_directories(folder / "a.tmp" / "inside");
  fs::create_symlink(outside / "target", folder / "b.tmp");
  fs::create_symlink("c.tmp", folder / "c.tmp");
  folder.Write("d.tmp", "left by a kill");
  // Drafts of their own names that kills left while the folder stood in the way; and names like them that are not.
  folder.Write("a.tmp-k1LLed", "left by a kill");
  folder.Write("a.tmp-Killed", "left by another");
  folder.Write("a.tmp-longer-name", "kept");
  fs::create_directories(folder / "a.tmp-Folder");
  for (const char* name : {"a", "b", "c", "d"}) {
    WriteFile(folder / name, name, Durability::FlushedToDisk);
    EXPECT_EQ(folder.Read(name), name);
  }
  WriteFile(folder / "a", "again");
  EXPECT_TRUE(fs::is_directory(folder / "a.tmp" / "inside"));
  EXPECT_TRUE(fs::is_directory(folder / "a.tmp-Folder"));
  EXPECT_EQ(folder.Read("a.tmp-longer-name"), "kept");
  EXPECT_EQ(outside.Read("target"), "not ours");
  EXPECT_EQ(FilesBelow(folder.Path()).size(), 5u) << "no draft is left";

  WriteFile(folder / "key", "secret", Durability::Cached, Readers::OwnerOnly);
  EXPECT_EQ(fs::status(folder / "key").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Only a regular file is read or added to: what else has the name fails at once and is left as it is, where a pipe
// would wait for a writer for good and a device would give bytes without end.
TEST(Files, WhatIsNoRegularFileIsNeitherReadNorAddedTo) {
  const TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  fs::create_symlink("pipe", folder / "link to a pipe");
  fs::create_symlink("/dev/zero", folder / "device");
  fs::create_directories(folder / "folder");
  const std::pair<const char*, const char*> cases[] = {
      {"pipe", "no regular file"},
      {"link to a pipe", "no regular file"},
      {"device", "no regular file"},
      {"folder", "directory"},
  };
  for (const auto& [name, reason] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THAT([&] { ReadFile(folder / name); }, testing::ThrowsMessage<DataError>(HasSubstr(reason)));
    EXPECT_THAT([&] { AppendToFile(folder / name, "line\n"); }, testing::ThrowsMessage<DataError>(HasSubstr(reason)));
  }
  EXPECT_EQ(fs::symlink_status(folder / "pipe").type(), fs::file_type::fifo);
  folder.Write("file", "bytes");
  fs::create_symlink("file", folder / "link");
  EXPECT_EQ(ReadFile(folder / "link"), "bytes");
}

// A line that meets a full disk is taken back whole, so that the lines before it and after it stay lines.
TEST(Files, ALineIsAddedWholeOrNotAtAll) {
  const TempFolder folder;
  const fs::path file = folder / "records";
  AppendToFile(file, "first\n");
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  const rlimit nearlyFull{10, unlimited.rlim_max};
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const bool failed = [&] {
    try {
      AppendToFile(file, "a line too long for the disk\n");
    } catch (const DataError&) {
      return true;
    }
    return false;
  }();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(failed);
  AppendToFile(file, "later\n");
  EXPECT_EQ(ReadFile(file), "first\nlater\n");
}

}  // namespace
}  // namespace qv
