/*
 * Checks what the game writes down about events and errors, by reading the files back as one JSON
 * record per line, and that such a record file stays bounded.
 */
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/events/online_events.h"
#include "game/online/device_id_component.h"
#include "game/title_fixture.h"
#include "sdk/reports/crash_reporter.h"

namespace qv {
namespace {

std::vector<Json> RecordsIn(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  std::vector<Json> records;
  for (const std::string_view line : Split(Trim(text), '\n')) records.push_back(Json::Parse(line));
  return records;
}

using Reports = TitleScreenTest;

TEST_F(Reports, EventsAndErrorsAreFiledUnderTheDevice) {
  ReachTitle();
  const std::string deviceID = MyGameEntry::MyDeviceID->DeviceID;
  Fire(RequestCollectEventEventArgs{.EventKey = "HeroDead", .EventValue = "Forest"});
  const std::vector<Json> events = RecordsIn(DataFolder.Path() / "analytics.jsonl");
  // Two, because the launch files an event of its own before the one fired here.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"].AsString(), "InitAllData");
  EXPECT_EQ(events[1]["value"].AsString(), "Forest");
  EXPECT_EQ(events[1]["user"].AsString(), deviceID);

  Log::Warning("only a warning");
  // The warning must leave no report and the three equal errors just one. The byte \xff is not
  // valid UTF-8, yet the record must still parse.
  for (int frame = 0; frame < 3; ++frame) Log::Error("the same fault \xff");
  Game().TakeErrors();
  const std::vector<Json> reports = RecordsIn(DataFolder.Path() / "crash-reports.jsonl");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["extras"]["ScreenSolution"].AsString(), "1280x720");
  EXPECT_EQ(reports[0]["extras"]["DeviceID"].AsString(), deviceID);
}

TEST(RecordFile, StaysBoundedAndKeepsTheLatest) {
  const TempFolder folder;
  const std::filesystem::path path = folder.Path() / "records";
  constexpr int kRecords = 100;
  const std::string padding(RecordFile::kFullBytes / 10, 'x');
  // A new RecordFile for each record, so the bound must hold from what is on disk. Each record is
  // a little over a tenth of kFullBytes, so ten fill a file, and the file with its .old holds at
  // most 20 of the 100.
  for (int i = 1; i <= kRecords; ++i) RecordFile(path).Append(Json::Object{{"i", i}, {"padding", padding}});
  EXPECT_EQ(RecordsIn(path).back()["i"].AsInt(), kRecords);
  EXPECT_LE(RecordsIn(path).size() + RecordsIn(path.string() + ".old").size(), 20u);
}

}  // namespace
}  // namespace qv
